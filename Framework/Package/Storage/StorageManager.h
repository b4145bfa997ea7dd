#pragma once
// The file-store package: puts bytes into, gets bytes out of and deletes files in the cloud
// file store, by slash-separated path. Every request becomes a task in one queue that runs one
// task at a time, in submission order, each starting once the store is Ready again; bulk
// requests run their tasks as one queued task. Results arrive only through the callbacks,
// never inside the requesting call once queued; nothing is thrown.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Framework/Package/Core/BaseManager.h"
#include "Framework/Package/Storage/StorageCallbacks.h"
#include "Framework/Package/Storage/StorageTask.h"

namespace Halvex::Framework::Storage {

class StorageHelper;

class StorageManager : public Core::BaseManager<StorageManager> {
 public:
  using Bytes = Storage::Bytes;
  using CustomMetadata = std::optional<std::map<std::string, std::string>>;

  StorageManager();
  ~StorageManager();

  /// Starts the store once: Initializing until the back end is set up, then Ready.
  void Init();
  bool IsInitialized() const { return _isInitialized; }
  StorageState State() const;
  bool IsReady() const { return State() == StorageState::Ready; }
  bool IsInitializedAndReady() const { return _isInitialized && IsReady(); }
  /// Raised on every state the store takes.
  Engine::Event<StorageState>& OnStateChanged() { return onStateChanged_; }

  /// Queues an upload of `data` to `path`, replacing what is there; `customMetadata` (may be
  /// none) is stored with it. onComplete receives the stored file's metadata.
  void UploadByte(Bytes data, const std::string& path, CustomMetadata customMetadata, OnStorageComplete onComplete,
                  OnStorageFailed onFailed, OnStorageProcess onProcess);
  void UploadByte(Bytes data, const std::string& path, OnStorageComplete onComplete, OnStorageFailed onFailed);
  /// Queues a download of the file at `path`; a missing file fails with FileNotFound.
  void DownloadByte(const std::string& path, OnByteComplete onComplete, OnStorageFailed onFailed,
                    OnStorageProcess onProcess = {});
  /// Queues a delete of the file at `path`.
  void DeleteFile(const std::string& path, OnStorageCallback onComplete, OnStorageFailed onFailed);
  /// Queues the tasks as one bulk task; of the three bulk callbacks exactly one is called
  /// (none for no tasks), after each task's own.
  void UploadBulk(OnStorageCallback onBulkComplete, OnStorageFailed onBulkFailed, OnStorageCallback onBulkPartialCompletion,
                  std::vector<std::shared_ptr<UploadTask>> tasks);
  void DownloadBulk(OnStorageCallback onBulkComplete, OnStorageFailed onBulkFailed,
                    OnStorageCallback onBulkPartialCompletion, std::vector<std::shared_ptr<DownloadTask>> tasks);
  void DeleteBulk(OnStorageCallback onBulkComplete, OnStorageFailed onBulkFailed, OnStorageCallback onBulkPartialCompletion,
                  std::vector<std::shared_ptr<DeleteTask>> tasks);

  /// The submission step: queued and started when initialised, failed at once otherwise.
  void StartProcessing(std::shared_ptr<StorageTask> task);
  /// Enqueues in the main queue without starting it.
  void LoadTasktoHelper(std::shared_ptr<StorageTask> task);
  /// The main queue; null before Init.
  StorageHelper* Helper() { return _helper.get(); }

 private:
  /// Fails tasks still queued when the store has not become ready within the time limit.
  void WatchReadiness();

  Engine::Event<StorageState> onStateChanged_;
  std::unique_ptr<StorageHelper> _helper;
  float _readyTimeout = 0.0f;
  bool _isWatchingReadiness = false;
  bool _isInitialized = false;
  std::vector<Engine::Subscription> subscriptions_;
};

}  // namespace Halvex::Framework::Storage
