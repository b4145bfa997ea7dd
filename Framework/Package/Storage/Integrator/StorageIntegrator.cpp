/*
 * Runs one storage operation at a time from request to report. Each public operation records its
 * action and the caller's callbacks, has CheckPath examine the path, then hands over to the back
 * end's own ...Process method. That method is expected to answer through RunProcessState, which
 * moves the state, signals the queue and calls back using the recorded fields. Those fields have a
 * single slot each, so a second operation begun before the first has finished would overwrite its
 * action and callbacks.
 */
#include "Framework/Package/Storage/Integrator/StorageIntegrator.h"

#include <utility>

#include "Framework/Package/Core/FrameworkLog.h"
#include "Framework/Package/Core/GeneralCoroutine.h"
#include "Framework/Package/Core/StringFormat.h"
#include "Sdk/MobileBackend/Storage.h"

namespace Halvex::Framework::Storage::Integrator {

namespace {

void StorageLog(std::string_view message) { Core::FrameworkLog(Engine::LogType::Log, Core::PackageType::Storage, message); }

}  // namespace

// The settings are stored before InitSDK, so the back end can read them there. Ready is not
// reported here: it comes from InitializeSuccess, which may run later.
void StorageIntegrator::Init(const Config::StorageConfig& config) {
  _config = config;
  _metadata = StorageMetadata();
  SetState(StorageState::Initializing);
  InitSDK();
}

void StorageIntegrator::SetState(StorageState state) {
  // Stored before the event is raised, so a handler that calls State() already sees the new value.
  _state = state;
  onStateChanged_.Invoke(state);
}

void StorageIntegrator::RunProcessState(StorageProcess step, const std::optional<StorageException>& exception) {
  switch (step) {
    case StorageProcess::Preparing:
      SetState(StorageState::ProcessingData);
      // The total starts at 1, not 0, so done over total reads 0/1 before the first progress
      // report, and CompleteProgress on its own gives 1/1.
      _processedDataBytes = 0;
      _totalDataBytes = 1;
      break;
    case StorageProcess::Processing:
      if (_onProcess) _onProcess(_processedDataBytes, _totalDataBytes);
      break;
    case StorageProcess::Completed:
      // The queue is told while the state is still unchanged; Ready follows only with the Idle
      // step. The queue waits for both, so the next task cannot start inside this call.
      if (OnTaskProcessed) OnTaskProcessed(TaskCompletion::Completed);
      StorageLog("Process " + Core::StringFormat::ToText(_actionMode) + " complete");
      // Scheduled before the caller's callback, so that one that throws cannot keep the store busy.
      Core::GeneralCoroutine::CallNextFrame([this] { RunProcessState(StorageProcess::Idle); });
      CompleteProcess();
      break;
    case StorageProcess::Failed: {
      if (OnTaskProcessed) OnTaskProcessed(TaskCompletion::Failed);
      // Scheduled before the failure callback for the same reason as on completion. The lambda
      // holds this, so the integrator must still exist one frame later.
      Core::GeneralCoroutine::CallNextFrame([this] { RunProcessState(StorageProcess::Idle); });
      // A failure reported without details still gives the caller an exception: a vendor error
      // with a general text.
      const StorageException error =
          exception.value_or(StorageException(StorageExceptionCode::IntegratorVendorError, "Unknown Vendor Error"));
      StorageLog("Process failed with exception " + Core::StringFormat::ToText(error.code()) +
                 " (message: " + error.message() + ")");
      if (_onFailed) _onFailed(error);
      break;
    }
    case StorageProcess::Idle: SetState(StorageState::Ready); break;
  }
}

// Returns true without touching the state. For an invalid path it plays a whole failed operation,
// so the caller's callbacks must already be stored and the caller must simply return.
bool StorageIntegrator::CheckPath(const std::string& targetPath) {
  std::string reason;
  if (Sdk::MobileBackend::Storage::IsValidPath(targetPath, &reason)) return true;
  // Preparing comes first so that the state leaves Ready and the counters are reset; the Idle step
  // that Failed schedules then brings Ready back, just as after a real transfer.
  RunProcessState(StorageProcess::Preparing);
  RunProcessState(StorageProcess::Failed,
                  StorageException(StorageExceptionCode::IntegratorVendorError, "Invalid path: " + reason));
  return false;
}

void StorageIntegrator::UploadByte(Bytes data, const std::string& targetPath, CustomMetadata customMetadata,
                                   OnStorageComplete onComplete, OnStorageFailed onFailed, OnStorageProcess onProcess) {
  StorageLog("Uploading Byte to " + targetPath);
  _actionMode = StorageAction::UploadByte;
  // Stored ahead of the checks below, because a refused path or size is reported through
  // _onFailed.
  _onFailed = std::move(onFailed);
  _onProcess = std::move(onProcess);
  _onUploadComplete = std::move(onComplete);
  if (!CheckPath(targetPath)) return;
  // The store takes no more than it would hand back.
  const std::int64_t limit = _config.firebaseConfig.maxByteDownload;
  // The limit itself is allowed: with a limit of 100, 100 bytes pass and 101 fail. The size is
  // cast to signed so that both sides compare as the same type.
  if (static_cast<std::int64_t>(data.size()) > limit) {
    RunProcessState(StorageProcess::Preparing);
    RunProcessState(StorageProcess::Failed,
                    StorageException(StorageExceptionCode::IntegratorVendorError,
                                     "The data is larger than the limit of " + std::to_string(limit) + " bytes"));
    return;
  }
  // Data and customMetadata live only until this method returns, so a back end that goes on
  // working afterwards must keep its own copy.
  UploadByteProcess(data, targetPath, customMetadata);
}

void StorageIntegrator::DownloadByte(const std::string& targetPath, OnByteComplete onComplete, OnStorageFailed onFailed,
                                     OnStorageProcess onProcess) {
  StorageLog("Downloading Byte from " + targetPath);
  _actionMode = StorageAction::DownloadByte;
  _onFailed = std::move(onFailed);
  _onProcess = std::move(onProcess);
  _onDownloadByteComplete = std::move(onComplete);
  if (CheckPath(targetPath)) DownloadByteProcess(targetPath);
}

void StorageIntegrator::DeleteFile(const std::string& targetPath, OnStorageCallback onComplete, OnStorageFailed onFailed) {
  StorageLog("Deleting Data from " + targetPath);
  _actionMode = StorageAction::DeleteFile;
  _onFailed = std::move(onFailed);
  // Cleared so that the progress callback of an earlier transfer cannot be called for this
  // operation, which reports none.
  _onProcess = nullptr;
  _onDeleteComplete = std::move(onComplete);
  if (CheckPath(targetPath)) DeleteFileProcess(targetPath);
}

void StorageIntegrator::UploadMetadata(const std::string& targetPath, CustomMetadata meta, OnStorageComplete onComplete,
                                       OnStorageFailed onFailed) {
  StorageLog("Uploading metadata to " + targetPath);
  _actionMode = StorageAction::UploadMetadata;
  _onFailed = std::move(onFailed);
  _onProcess = nullptr;
  // Shares its slot with UploadByte; CompleteProcess serves both actions from the same case.
  _onUploadComplete = std::move(onComplete);
  if (CheckPath(targetPath)) UploadMetadataProcess(targetPath, meta);
}

void StorageIntegrator::DownloadMetadata(const std::string& targetPath, OnStorageComplete onComplete,
                                         OnStorageFailed onFailed) {
  StorageLog("Downloading metadata from " + targetPath);
  _actionMode = StorageAction::DownloadMetadata;
  _onFailed = std::move(onFailed);
  _onProcess = nullptr;
  _onDownloadMetadataComplete = std::move(onComplete);
  if (CheckPath(targetPath)) DownloadMetadataProcess(targetPath);
}

// Picks the callback by _actionMode, so the mode must still be that of the operation that
// finished. Callbacks of other actions may linger in their slots but are not called. The bulk
// modes have no callback here, since a bulk task is reported by its own helper.
void StorageIntegrator::CompleteProcess() {
  switch (_actionMode) {
    case StorageAction::UploadByte:
    case StorageAction::UploadMetadata:
      if (_onUploadComplete) _onUploadComplete(_metadata);
      break;
    case StorageAction::DownloadByte:
      if (_onDownloadByteComplete) _onDownloadByteComplete(_metadata, _data);
      break;
    case StorageAction::DownloadMetadata:
      if (_onDownloadMetadataComplete) _onDownloadMetadataComplete(_metadata);
      break;
    case StorageAction::DeleteFile:
      if (_onDeleteComplete) _onDeleteComplete();
      break;
    default: break;
  }
}

// Only records the numbers; the caller's progress callback sees them at the next Processing step.
void StorageIntegrator::SetProgress(std::int64_t processedByte, std::int64_t totalByte) {
  _processedDataBytes = processedByte;
  _totalDataBytes = totalByte;
}

}  // namespace Halvex::Framework::Storage::Integrator
