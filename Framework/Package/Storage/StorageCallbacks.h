#pragma once
// The file store's callback types; an absent callback is skipped.
#include <cstdint>
#include <functional>
#include <vector>

#include "Framework/Package/Storage/StorageAction.h"
#include "Framework/Package/Storage/StorageException.h"
#include "Framework/Package/Storage/StorageMetadata.h"
#include "Framework/Package/Storage/StorageState.h"

namespace Halvex::Framework::Storage {

using Bytes = std::vector<std::uint8_t>;
/// An upload (or a metadata transfer) finished.
using OnStorageComplete = std::function<void(const StorageMetadata& metadata)>;
/// A download finished: the file's metadata and its bytes.
using OnByteComplete = std::function<void(const StorageMetadata& metadata, const Bytes& data)>;
/// A delete finished; a bulk task completed or partly completed.
using OnStorageCallback = std::function<void()>;
using OnStorageFailed = std::function<void(const StorageException& exceptionCode)>;
/// Bytes done and in all. The cloud store may call it off the main thread: it must not touch
/// engine objects.
using OnStorageProcess = std::function<void(std::int64_t dataProgress, std::int64_t dataSize)>;
using OnStorageStateChanged = std::function<void(StorageState state)>;
/// The back end finished the current task (back end to queue).
using OnStorageTaskProcessed = std::function<void(TaskCompletion status)>;

}  // namespace Halvex::Framework::Storage
