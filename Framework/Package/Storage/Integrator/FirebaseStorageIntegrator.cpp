/*
 * Runs the storage operations on the mobile backend SDK, whose calls return futures. WhenDone
 * waits for a future and then runs the next step, so a byte upload goes on to UpdateMetadata and a
 * byte download to ReadMetadata; these set _metadata and Completed. A step that fails ends the
 * chain with Failed and a converted error. InitializeSuccess is called only after InitSDK has
 * settled the bucket.
 */
#include "Framework/Package/Storage/Integrator/FirebaseStorageIntegrator.h"

#include <algorithm>
#include <string>

#include "Engine/Core/Log.h"
#include "Framework/Integrator/Firebase/FirebaseIntegrator.h"
#include "Framework/Package/Core/GeneralCoroutine.h"
#include "Sdk/MobileBackend/Storage.h"

namespace Halvex::Framework::Storage::Integrator {

namespace {

namespace Backend = ::Sdk::MobileBackend;
using Core::GeneralCoroutine;

// Meant for a task that did not succeed. A missing object gets its own code so that callers can
// tell it from other failures. The rest share the vendor code, with the SDK's error number in the
// text: message "Timeout" with code 7 becomes "Timeout (7)".
template <class T>
StorageException ConvertError(const Backend::Future<T>& task) {
  if (task.IsFaulted() && task.ErrorCode() == Backend::Storage::kErrorObjectNotFound) {
    return StorageException(StorageExceptionCode::FileNotFound, "Unknown Vendor Error");
  }
  if (task.IsCanceled()) return StorageException(StorageExceptionCode::IntegratorVendorError, "The operation was cancelled (0)");
  return StorageException(StorageExceptionCode::IntegratorVendorError,
                          task.ErrorMessage() + " (" + std::to_string(task.ErrorCode()) + ")");
}

/// Runs `then` one frame after `task` ended.
template <class T, class F>
void WhenDone(const Backend::Future<T>& task, F then) {
  // Both lambdas hold a copy of the future, as they run after this function has returned. The
  // second is mutable because `then` may be a mutable lambda itself, as in UploadByteProcess.
  GeneralCoroutine::WaitUntilReady([task] { return task.IsCompleted(); }, [task, then = std::move(then)]() mutable { then(task); });
}

}  // namespace

StorageMetadata FirebaseStorageIntegrator::FromSdk(const Backend::ObjectMetadata& record) {
  StorageMetadata metadata;
  // The setters must come before the custom entries: try_emplace leaves a key that is already
  // present alone, so the mirrored values have to be there first.
  metadata.SetMd5hash(record.Md5Hash);
  metadata.SetFileName(record.Name);
  metadata.SetFileSize(record.SizeBytes);
  metadata.SetContentType(record.ContentType);
  metadata.SetCreateTime(StorageMetadata::FromUnixMilliseconds(record.CreationTimeMs));
  metadata.SetLastModifiedTime(StorageMetadata::FromUnixMilliseconds(record.UpdatedTimeMs));
  // A custom entry never hides one of the six mirrored values.
  for (const auto& [key, value] : record.CustomMetadata) metadata.rawMetadata.try_emplace(key, value);
  return metadata;
}

void FirebaseStorageIntegrator::InitSDK() {
  auto& backend = ::Halvex::Framework::Integrator::Firebase::FirebaseIntegrator::Instance();
  backend.Init();
  GeneralCoroutine::WaitUntilReady([&backend] { return backend.IsReady(); }, [this] {
    std::string reason;
    if (!Backend::Storage::UseBucket(_config.firebaseConfig.bucketURL, &reason)) {
      // An address of another kind (a vendor bucket name) keeps the store's embedded default.
      Engine::Log::Warning("The file store's bucket address is not an S3 address (" + reason +
                           "); the embedded store is used.");
      Backend::Storage::UseBucket("");
    }
    // Reached with either bucket: a rejected address costs a warning, not the start-up.
    InitializeSuccess();
  });
}

// Stores the numbers before setting the state, so that whatever reacts to Processing can read the
// new progress. The handler holds `this`, so the integrator must outlive the transfer.
Backend::TransferProgressHandler FirebaseStorageIntegrator::Reporter() {
  return [this](std::int64_t transferred, std::int64_t total) {
    SetProgress(transferred, total);
    RunProcessState(StorageProcess::Processing);
  };
}

void FirebaseStorageIntegrator::UploadByteProcess(const Bytes& data, const std::string& targetPath, CustomMetadata& meta) {
  RunProcessState(StorageProcess::Preparing);
  WhenDone(Backend::Storage::PutBytesAsync(targetPath, data, Reporter()),
           [this, targetPath, meta](const Backend::Future<Backend::ObjectMetadata>& upload) mutable {
             if (upload.Status() != Backend::TaskStatus::Completed) {
               RunProcessState(StorageProcess::Failed, ConvertError(upload));
               return;
             }
             CompleteProgress();
             metadata_orig = upload.Result();
             // The upload is not complete yet: UpdateMetadata sets the final state, so a failed
             // metadata update fails the whole operation although the bytes were stored.
             UpdateMetadata(targetPath, meta);
           });
}

void FirebaseStorageIntegrator::UploadMetadataProcess(const std::string& targetPath, CustomMetadata& meta) {
  RunProcessState(StorageProcess::Preparing);
  UpdateMetadata(targetPath, meta);
}

void FirebaseStorageIntegrator::UpdateMetadata(const std::string& targetPath, CustomMetadata& meta) {
  std::map<std::string, std::string> custom;
  if (meta) {
    // Erases from the map itself, so a metadata-only upload also changes the map its caller passed
    // in. Without a map, an empty set of custom entries is sent.
    for (const char* key : kMirroredKeys) meta->erase(key);
    custom = *meta;
  }
  WhenDone(Backend::Storage::UpdateMetadataAsync(targetPath, custom),
           [this](const Backend::Future<Backend::ObjectMetadata>& update) {
             if (update.Status() != Backend::TaskStatus::Completed) {
               RunProcessState(StorageProcess::Failed, ConvertError(update));
               return;
             }
             // Keeps the SDK's own record beside the converted one.
             metadata_orig = update.Result();
             _metadata = FromSdk(metadata_orig);
             RunProcessState(StorageProcess::Completed);
           });
}

void FirebaseStorageIntegrator::DownloadByteProcess(const std::string& targetPath) {
  RunProcessState(StorageProcess::Preparing);
  WhenDone(Backend::Storage::GetBytesAsync(targetPath, _config.firebaseConfig.maxByteDownload, Reporter()),
           [this, targetPath](const Backend::Future<Backend::Storage::Bytes>& download) {
             if (download.Status() != Backend::TaskStatus::Completed) {
               RunProcessState(StorageProcess::Failed, ConvertError(download));
               return;
             }
             CompleteProgress();
             // Set before the metadata is read, because ReadMetadata sets Completed. If that read
             // fails, the download ends in Failed even though the bytes have arrived.
             SetResultData(download.Result());
             ReadMetadata(targetPath);
           });
}

// No progress handler is passed on this path, so the state goes from Preparing straight to
// Completed or Failed.
void FirebaseStorageIntegrator::DownloadMetadataProcess(const std::string& targetPath) {
  RunProcessState(StorageProcess::Preparing);
  ReadMetadata(targetPath);
}

void FirebaseStorageIntegrator::ReadMetadata(const std::string& targetPath) {
  WhenDone(Backend::Storage::GetMetadataAsync(targetPath), [this](const Backend::Future<Backend::ObjectMetadata>& read) {
    if (read.Status() != Backend::TaskStatus::Completed) {
      RunProcessState(StorageProcess::Failed, ConvertError(read));
      return;
    }
    metadata_orig = read.Result();
    _metadata = FromSdk(metadata_orig);
    RunProcessState(StorageProcess::Completed);
  });
}

void FirebaseStorageIntegrator::DeleteFileProcess(const std::string& targetPath) {
  RunProcessState(StorageProcess::Preparing);
  WhenDone(Backend::Storage::DeleteAsync(targetPath), [this](const Backend::Future<bool>& removal) {
    // The future's bool is not consulted; a fault or a cancellation decides. A missing object that
    // the SDK reports as a fault ends in FileNotFound, whereas the simulated store completes such
    // a delete.
    if (removal.IsFaulted() || removal.IsCanceled()) {
      RunProcessState(StorageProcess::Failed, ConvertError(removal));
      return;
    }
    RunProcessState(StorageProcess::Completed);
  });
}

}  // namespace Halvex::Framework::Storage::Integrator
