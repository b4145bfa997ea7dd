#include "Framework/Package/Storage/StorageManager.h"

#include <utility>

#include "Engine/Core/Log.h"
#include "Framework/Integrator/Firebase/FirebaseIntegrator.h"
#include "Framework/Package/Core/GeneralCoroutine.h"
#include "Framework/Package/Core/StringFormat.h"
#include "Framework/Package/Storage/Config/StorageConfig.h"
#include "Framework/Package/Storage/StorageDebug.h"
#include "Sdk/MobileBackend/Storage.h"

namespace Halvex::Framework::Storage {

namespace {

namespace Backend = ::Sdk::MobileBackend;
using Core::GeneralCoroutine;
using Core::PackageType;
using Integrator::Firebase::FirebaseIntegrator;

template <class T>
StorageException ConvertError(const Backend::Future<T>& task) {
  if (task.IsFaulted() && task.ErrorCode() == Backend::Storage::kErrorObjectNotFound) {
    return StorageException(StorageExceptionCode::FileNotFound, "Unknown Vendor Error");
  }
  if (task.IsCanceled()) return StorageException(StorageExceptionCode::IntegratorVendorError, "The operation was cancelled");
  return StorageException(StorageExceptionCode::IntegratorVendorError,
                          task.ErrorMessage() + " (" + std::to_string(task.ErrorCode()) + ")");
}

const char* ActionName(bool upload) { return upload ? "UploadByte" : "DownloadByte"; }

}  // namespace

void StorageManager::Init() {
  if (_isInitialized) return;
  _isInitialized = true;
  const Config::StorageConfig* config = Config::StorageConfig::Instance();
  _maxByteDownload = config != nullptr ? config->firebaseConfig.maxByteDownload
                                       : Config::FirebaseStorageConfig::DEFAULT_MAX_BYTE_DOWNLOAD;
  ChangeState(StorageState::Initializing);
  StorageDebug().Init();
  FirebaseIntegrator& backend = FirebaseIntegrator::Instance();
  backend.Init();
  GeneralCoroutine::WaitUntilReady([&backend] { return backend.IsReady(); }, [this] {
    ChangeState(StorageState::Ready);
    ProcessNext();
  });
}

void StorageManager::UploadByte(Bytes data, const std::string& path, OnStorageComplete onComplete,
                                OnStorageFailed onFailed) {
  StartProcessing(Task{StorageAction::UploadByte, path, std::move(data), std::move(onComplete), {}, std::move(onFailed)});
}

void StorageManager::DownloadByte(const std::string& path, OnByteComplete onComplete, OnStorageFailed onFailed) {
  StartProcessing(Task{StorageAction::DownloadByte, path, {}, {}, std::move(onComplete), std::move(onFailed)});
}

void StorageManager::StartProcessing(Task task) {
  const char* action = ActionName(task.mode == StorageAction::UploadByte);
  if (!_isInitialized) {
    LogWarning(PackageType::Storage, std::string("Failed to ") + action + " because Storage is not Initialized");
    if (task.onFailed) task.onFailed(StorageException(StorageExceptionCode::PackageNotInitialized, "Unknown Vendor Error"));
    return;
  }
  // Paths are built from account ids and news headers that come from outside; one that could
  // leave the store's folder is refused here rather than handed to the store.
  std::string reason;
  if (!Backend::Storage::IsValidPath(task.path, &reason)) {
    Engine::Log::Error(std::string("File store refused to ") + action + ": " + reason + ".");
    if (task.onFailed) task.onFailed(StorageException(StorageExceptionCode::IntegratorVendorError, "Invalid path: " + reason));
    return;
  }
  _taskQueue.push_back(std::move(task));
  ProcessNext();
}

void StorageManager::ProcessNext() {
  if (_isDoingTask || _state != StorageState::Ready || _taskQueue.empty()) return;
  Task task = std::move(_taskQueue.front());
  _taskQueue.pop_front();
  _isDoingTask = true;
  Log(PackageType::Storage, std::string("Processing ") + ActionName(task.mode == StorageAction::UploadByte));
  ChangeState(StorageState::ProcessingData);
  if (task.mode == StorageAction::UploadByte) {
    RunUpload(std::move(task));
  } else {
    RunDownload(std::move(task));
  }
}

void StorageManager::RunUpload(Task task) {
  Log(PackageType::Storage, "Uploading Byte to " + task.path);
  const Backend::Future<Backend::ObjectMetadata> upload = Backend::Storage::PutBytesAsync(task.path, task.data);
  GeneralCoroutine::WaitUntilReady([upload] { return upload.IsCompleted(); }, [this, upload, task = std::move(task)] {
    FinishTask();
    if (upload.Status() == Backend::TaskStatus::Completed) {
      Log(PackageType::Storage, "Process UploadByte complete");
      if (task.onComplete) task.onComplete(StorageMetadata(upload.Result().Name, upload.Result().SizeBytes));
      return;
    }
    const StorageException error = ConvertError(upload);
    Log(PackageType::Storage, "Process failed with exception " + Core::StringFormat::ToText(error.code()) +
                                  " (message: " + error.message() + ")");
    if (task.onFailed) task.onFailed(error);
  });
}

void StorageManager::RunDownload(Task task) {
  Log(PackageType::Storage, "Downloading Byte from " + task.path);
  const Backend::Future<Backend::Storage::Bytes> download = Backend::Storage::GetBytesAsync(task.path, _maxByteDownload);
  GeneralCoroutine::WaitUntilReady([download] { return download.IsCompleted(); }, [this, download, task = std::move(task)] {
    FinishTask();
    if (download.Status() == Backend::TaskStatus::Completed) {
      Log(PackageType::Storage, "Process DownloadByte complete");
      const std::string name = task.path.substr(task.path.find_last_of('/') + 1);
      const Bytes& bytes = download.Result();
      if (task.onByteComplete) task.onByteComplete(StorageMetadata(name, static_cast<std::int64_t>(bytes.size())), bytes);
      return;
    }
    const StorageException error = ConvertError(download);
    Log(PackageType::Storage, "Process failed with exception " + Core::StringFormat::ToText(error.code()) +
                                  " (message: " + error.message() + ")");
    if (task.onFailed) task.onFailed(error);
  });
}

void StorageManager::FinishTask() {
  // Scheduled before the caller's callback runs, so that a callback that throws cannot leave
  // the store busy for good.
  GeneralCoroutine::CallNextFrame([this] {
    _isDoingTask = false;
    ChangeState(StorageState::Ready);
    ProcessNext();
  });
}

void StorageManager::ChangeState(StorageState state) {
  Log(PackageType::Storage, "State changed to " + Core::StringFormat::ToText(state));
  _state = state;
  onStateChanged_.Invoke(state);
}

}  // namespace Halvex::Framework::Storage
