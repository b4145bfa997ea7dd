/*
 * Carries requests through the queue as objects that own their input and callbacks. Each concrete
 * constructor fixes the mode, by which code holding only a base pointer can tell the real type.
 * Bulk tasks fill their list of single tasks during construction, and Add can extend it
 * afterwards. Callbacks are public members and may be empty, so they have to be tested before
 * being called.
 */
#pragma once
// The queue's task records: single uploads, downloads and deletes, and bulk tasks that hold
// single ones (bulk tasks do not nest).
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Framework/Package/Storage/StorageCallbacks.h"

namespace Halvex::Framework::Storage {

class StorageTask {
 public:
  StorageTask(StorageAction mode, OnStorageFailed onFailed) : OnFailed(std::move(onFailed)), _mode(mode) {}
  // Virtual, so that deleting a task through a base pointer also destroys the derived class's data
  // and callbacks.
  virtual ~StorageTask() = default;

  StorageAction Mode() const { return _mode; }

  OnStorageFailed OnFailed;

 private:
  // Has no setter: the manager casts on this value, so it must match the concrete class for the
  // task's whole life.
  StorageAction _mode;
};

// Adds no members. As the element type of a bulk task's list it makes the compiler reject a bulk
// task inside another.
class SingleStorageTask : public StorageTask {
 public:
  using StorageTask::StorageTask;
};

class UploadTask : public SingleStorageTask {
 public:
  UploadTask(Bytes data, std::string path, std::optional<std::map<std::string, std::string>> customMetadata,
             OnStorageComplete onUploadByteComplete, OnStorageFailed onUploadByteFailed,
             OnStorageProcess onUploadByteProcess)
      : SingleStorageTask(StorageAction::UploadByte, std::move(onUploadByteFailed)),
        Data(std::move(data)),
        Path(std::move(path)),
        CustomMetadata(std::move(customMetadata)),
        OnComplete(std::move(onUploadByteComplete)),
        OnProcess(std::move(onUploadByteProcess)) {}

  // Owned by the task, because the upload runs after the requesting call has returned.
  Bytes Data;
  std::string Path;
  /// None when the caller gave no map.
  std::optional<std::map<std::string, std::string>> CustomMetadata;
  OnStorageComplete OnComplete;
  OnStorageProcess OnProcess;
};

class DownloadTask : public SingleStorageTask {
 public:
  DownloadTask(std::string path, OnByteComplete onDownloadByteComplete, OnStorageFailed onDownloadByteFailed,
               OnStorageProcess onDownloadByteProcess)
      : SingleStorageTask(StorageAction::DownloadByte, std::move(onDownloadByteFailed)),
        Path(std::move(path)),
        OnByteComplete(std::move(onDownloadByteComplete)),
        OnProcess(std::move(onDownloadByteProcess)) {}

  std::string Path;
  // Qualified with the namespace because the member has the same name as its type, which it hides
  // inside the class.
  Storage::OnByteComplete OnByteComplete;
  // No constructor parameter fills this; it stays empty unless assigned on the finished task.
  OnStorageComplete OnMetadataComplete;
  OnStorageProcess OnProcess;
};

class DeleteTask : public SingleStorageTask {
 public:
  DeleteTask(std::string path, OnStorageCallback onDeleteComplete, OnStorageFailed onDeleteFailed)
      : SingleStorageTask(StorageAction::DeleteFile, std::move(onDeleteFailed)),
        Path(std::move(path)),
        OnComplete(std::move(onDeleteComplete)) {}

  std::string Path;
  OnStorageCallback OnComplete;
};

class BulkStorageTask : public StorageTask {
 public:
  BulkStorageTask(StorageAction mode, OnStorageCallback onComplete, OnStorageFailed onFailed,
                  OnStorageCallback onPartialCompletion)
      : StorageTask(mode, std::move(onFailed)),
        OnComplete(std::move(onComplete)),
        OnPartialCompletion(std::move(onPartialCompletion)) {}

  void Add(std::shared_ptr<SingleStorageTask> task) {
    // Null pointers are skipped, so entries that come in through Add can be used without a test.
    if (task) Tasks.push_back(std::move(task));
  }

  std::deque<std::shared_ptr<SingleStorageTask>> Tasks;
  OnStorageCallback OnComplete;
  OnStorageCallback OnPartialCompletion;

 protected:
  // A template because a deque of UploadTask pointers does not convert to a deque of base
  // pointers, though each pointer does; hence the copy one by one, in order.
  template <class T>
  void CopyTasks(const std::deque<std::shared_ptr<T>>* tasks) {
    // A null queue simply leaves the bulk task empty.
    if (tasks == nullptr) return;
    // Shares ownership and leaves the source queue unchanged. A queue of first, null, second ends
    // up as first, second.
    for (const auto& task : *tasks) Add(task);
  }
};

class UploadBulkTask : public BulkStorageTask {
 public:
  UploadBulkTask(const std::deque<std::shared_ptr<UploadTask>>* tasks, OnStorageCallback onUploadComplete,
                 OnStorageFailed onUploadFailed, OnStorageCallback onPartialCompletion)
      : BulkStorageTask(StorageAction::BulkUpload, std::move(onUploadComplete), std::move(onUploadFailed),
                        std::move(onPartialCompletion)) {
    // Runs in the body, when the base class and its Tasks list are already constructed.
    CopyTasks(tasks);
  }
};

class DownloadBulkTask : public BulkStorageTask {
 public:
  DownloadBulkTask(const std::deque<std::shared_ptr<DownloadTask>>* tasks, OnStorageCallback onDownloadComplete,
                   OnStorageFailed onDownloadFailed, OnStorageCallback onPartialCompletion)
      : BulkStorageTask(StorageAction::BulkDownload, std::move(onDownloadComplete), std::move(onDownloadFailed),
                        std::move(onPartialCompletion)) {
    CopyTasks(tasks);
  }
};

class DeleteBulkTask : public BulkStorageTask {
 public:
  DeleteBulkTask(const std::deque<std::shared_ptr<DeleteTask>>* tasks, OnStorageCallback onDeleteComplete,
                 OnStorageFailed onDeleteFailed, OnStorageCallback onPartialCompletion)
      : BulkStorageTask(StorageAction::BulkDelete, std::move(onDeleteComplete), std::move(onDeleteFailed),
                        std::move(onPartialCompletion)) {
    // The parameter type admits only delete tasks here, whereas Add takes any single task, so the
    // mode does not prove the kind of entries added later.
    CopyTasks(tasks);
  }
};

}  // namespace Halvex::Framework::Storage
