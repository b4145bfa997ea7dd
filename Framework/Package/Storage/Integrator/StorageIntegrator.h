#pragma once
// The base of the file store's back ends. It owns the store state, the caller's callbacks for
// the one operation in progress and the fixed steps through which every operation reports:
// Preparing, Processing (progress), then Completed or Failed, which tell the queue first and
// the caller second, and Idle, which makes the store Ready again one frame later.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "Engine/Core/Event.h"
#include "Framework/Package/Storage/Config/StorageConfig.h"
#include "Framework/Package/Storage/StorageCallbacks.h"

namespace Halvex::Framework::Storage::Integrator {

enum class StorageProcess {
  Preparing = 0,
  Processing = 1,
  Completed = 2,
  Failed = 3,
  Idle = 4,
};

class StorageIntegrator {
 public:
  using CustomMetadata = std::optional<std::map<std::string, std::string>>;

  virtual ~StorageIntegrator() = default;

  /// Keeps the settings, reports Initializing and starts the back end's own set-up.
  void Init(const Config::StorageConfig& config);
  StorageState State() const { return _state; }
  /// Raised on every SetState.
  Engine::Event<StorageState>& OnStateChanged() { return onStateChanged_; }
  /// The queue's completion slot: one receiver, told of every operation's outcome.
  OnStorageTaskProcessed OnTaskProcessed;

  virtual void InitializeSuccess() { SetState(StorageState::Ready); }
  virtual void SetState(StorageState state);
  virtual void RunProcessState(StorageProcess step, const std::optional<StorageException>& exception = std::nullopt);
  virtual void UploadByte(Bytes data, const std::string& targetPath, CustomMetadata customMetadata,
                          OnStorageComplete onComplete, OnStorageFailed onFailed, OnStorageProcess onProcess);
  virtual void DownloadByte(const std::string& targetPath, OnByteComplete onComplete, OnStorageFailed onFailed,
                            OnStorageProcess onProcess);
  virtual void DeleteFile(const std::string& targetPath, OnStorageCallback onComplete, OnStorageFailed onFailed);
  virtual void UploadMetadata(const std::string& targetPath, CustomMetadata meta, OnStorageComplete onComplete,
                              OnStorageFailed onFailed);
  virtual void DownloadMetadata(const std::string& targetPath, OnStorageComplete onComplete, OnStorageFailed onFailed);

  std::int64_t ProcessedDataBytes() const { return _processedDataBytes; }
  std::int64_t TotalDataBytes() const { return _totalDataBytes; }

 protected:
  virtual void InitSDK() = 0;
  virtual void UploadByteProcess(const Bytes& data, const std::string& targetPath, CustomMetadata& meta) = 0;
  virtual void DownloadByteProcess(const std::string& targetPath) = 0;
  virtual void UploadMetadataProcess(const std::string& targetPath, CustomMetadata& meta) = 0;
  virtual void DownloadMetadataProcess(const std::string& targetPath) = 0;
  virtual void DeleteFileProcess(const std::string& targetPath) = 0;

  /// Calls the running action's completion callback.
  void CompleteProcess();
  void SetProgress(std::int64_t processedByte, std::int64_t totalByte);
  void CompleteProgress() { _processedDataBytes = _totalDataBytes; }
  void SetResultData(Bytes data) { _data = std::move(data); }
  /// False, after failing the operation, for a path that could leave the store.
  bool CheckPath(const std::string& targetPath);

  Config::StorageConfig _config;
  StorageAction _actionMode = StorageAction::UploadByte;
  Bytes _data;
  StorageMetadata _metadata;
  std::int64_t _processedDataBytes = 0;
  std::int64_t _totalDataBytes = 1;

 private:
  Engine::Event<StorageState> onStateChanged_;
  StorageState _state = StorageState::NotInitialized;
  OnByteComplete _onDownloadByteComplete;
  OnStorageComplete _onDownloadMetadataComplete;
  OnStorageComplete _onUploadComplete;
  OnStorageCallback _onDeleteComplete;
  OnStorageFailed _onFailed;
  OnStorageProcess _onProcess;
};

}  // namespace Halvex::Framework::Storage::Integrator
