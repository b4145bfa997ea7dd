#pragma once
// The file-store package: puts bytes into and gets bytes out of the cloud file store, by
// slash-separated path. Requests wait in one queue and run one at a time, in submission
// order, each starting once the store is ready again. Results arrive only through the
// callbacks, never inside the requesting call's own frame once queued; nothing is thrown.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Framework/Package/Core/BaseManager.h"
#include "Framework/Package/Storage/StorageException.h"
#include "Framework/Package/Storage/StorageMetadata.h"
#include "Framework/Package/Storage/StorageState.h"

namespace Halvex::Framework::Storage {

using OnStorageComplete = std::function<void(const StorageMetadata& metadata)>;
using OnByteComplete = std::function<void(const StorageMetadata& metadata, const std::vector<std::uint8_t>& data)>;
using OnStorageFailed = std::function<void(const StorageException& exceptionCode)>;

class StorageManager : public Core::BaseManager<StorageManager> {
 public:
  using Bytes = std::vector<std::uint8_t>;

  StorageManager() = default;

  /// Starts the store once: it is Initializing until the mobile back end is ready, then Ready.
  void Init();
  bool IsInitialized() const { return _isInitialized; }
  StorageState State() const { return _state; }
  bool IsReady() const { return _state == StorageState::Ready; }
  bool IsInitializedAndReady() const { return _isInitialized && IsReady(); }
  /// Raised on every state the store takes.
  Engine::Event<StorageState>& OnStateChanged() { return onStateChanged_; }

  /// Queues an upload of `data` to `path`, replacing what is there.
  void UploadByte(Bytes data, const std::string& path, OnStorageComplete onComplete, OnStorageFailed onFailed);
  /// Queues a download of the file at `path`; a missing file fails with FileNotFound.
  void DownloadByte(const std::string& path, OnByteComplete onComplete, OnStorageFailed onFailed);

 private:
  enum class StorageAction { UploadByte, DownloadByte };
  struct Task {
    StorageAction mode;
    std::string path;
    Bytes data;
    OnStorageComplete onComplete;
    OnByteComplete onByteComplete;
    OnStorageFailed onFailed;
  };

  void StartProcessing(Task task);
  void ProcessNext();
  void RunUpload(Task task);
  void RunDownload(Task task);
  /// Ready again one frame after a task ended, then the next task.
  void FinishTask();
  void ChangeState(StorageState state);

  Engine::Event<StorageState> onStateChanged_;
  std::deque<Task> _taskQueue;
  StorageState _state = StorageState::NotInitialized;
  std::int64_t _maxByteDownload = 0;
  bool _isDoingTask = false;
  bool _isInitialized = false;
};

}  // namespace Halvex::Framework::Storage
