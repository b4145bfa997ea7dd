/*
 * Names the kinds of storage work and the ways a task can end, and pairs each enum with a table of
 * its names. The EnumMembers overloads ignore the value passed: its type alone selects the table.
 */
#pragma once
#include <array>
#include <span>

#include "Framework/Package/Core/EnumMember.h"

namespace Halvex::Framework::Storage {

// In the queue, StorageHelper::ProcessTask casts every mode except UploadByte, DownloadByte and
// DeleteFile to a bulk task, so a queued task must not carry one of the metadata modes.
enum class StorageAction {
  UploadByte = 0,
  BulkUpload = 1,
  UploadMetadata = 2,
  DownloadByte = 3,
  BulkDownload = 4,
  DownloadMetadata = 5,
  DeleteFile = 6,
  BulkDelete = 7,
};

// The size is written out, so a new action needs an entry here and a larger count.
inline constexpr std::array<Core::EnumMember<StorageAction>, 8> kStorageActionMembers = {{
    {"UploadByte", StorageAction::UploadByte},
    {"BulkUpload", StorageAction::BulkUpload},
    {"UploadMetadata", StorageAction::UploadMetadata},
    {"DownloadByte", StorageAction::DownloadByte},
    {"BulkDownload", StorageAction::BulkDownload},
    {"DownloadMetadata", StorageAction::DownloadMetadata},
    {"DeleteFile", StorageAction::DeleteFile},
    {"BulkDelete", StorageAction::BulkDelete},
}};

constexpr std::span<const Core::EnumMember<StorageAction>> EnumMembers(StorageAction) { return kStorageActionMembers; }

/// How a task (or a whole bulk task) ended.
enum class TaskCompletion {
  Completed = 0,
  // The result of a bulk run whose tasks neither all completed nor all failed.
  Partial = 1,
  Failed = 2,
};

inline constexpr std::array<Core::EnumMember<TaskCompletion>, 3> kTaskCompletionMembers = {{
    {"Completed", TaskCompletion::Completed},
    {"Partial", TaskCompletion::Partial},
    {"Failed", TaskCompletion::Failed},
}};

constexpr std::span<const Core::EnumMember<TaskCompletion>> EnumMembers(TaskCompletion) { return kTaskCompletionMembers; }

}  // namespace Halvex::Framework::Storage
