/*
 * Moves news data between the cloud file store and its callers, with results arriving through
 * callbacks. Each transfer first goes through WhenReady, so a call made before the store is up is
 * held back, not lost. A missing file counts as a normal answer, "none", and is kept apart from a
 * failed transfer. Picture downloads are retried a limited number of times, while the header and
 * uploads get one try.
 */
#include "Framework/Package/News/NewsStorage.h"

#include <utility>

#include "Engine/Core/Log.h"
#include "Framework/Package/Core/GeneralCoroutine.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Storage/StorageManager.h"
#include "Sdk/MobileBackend/Storage.h"

namespace Halvex::Framework::News {

using Storage::StorageException;
using Storage::StorageExceptionCode;
using Storage::StorageMetadata;

void NewsStorage::Init() { Core::QVR::Storage().Init(); }

bool NewsStorage::IsStorageReady() const { return Core::QVR::Storage().IsInitializedAndReady(); }

// The readiness check captures this object, so it must stay alive while a wait is pending.
void NewsStorage::WhenReady(std::function<void()> action) const {
  Core::GeneralCoroutine::WaitUntilReady([this] { return IsStorageReady(); }, std::move(action));
}

// Both callbacks are copied into the success and the error handler, because either can end up
// reporting: a download that succeeds but does not parse still ends in `onFailure`.
void NewsStorage::FetchHeader(std::function<void(std::optional<NewsData>)> onSuccess, std::function<void()> onFailure) {
  WhenReady([onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)] {
    Core::QVR::Storage().DownloadByte(
        std::string(PATH) + HEADER_FILE,
        [onSuccess, onFailure](const StorageMetadata&, const Bytes& bytes) {
          std::string text(bytes.begin(), bytes.end());
          for (char& c : text) {
            if (static_cast<unsigned char>(c) > 0x7F) c = '?';
          }
          NewsData data;
          if (!data.Deserialize(text)) {
            Engine::Log::Warning("The news header cannot be read; no news this launch.");
            if (onFailure) onFailure();
            return;
          }
          if (onSuccess) onSuccess(std::move(data));
        },
        [onSuccess, onFailure](const StorageException& error) {
          // A store without a header means there is no news, which is a success with no value;
          // other errors count as failures.
          if (error.code() == StorageExceptionCode::FileNotFound) {
            if (onSuccess) onSuccess(std::nullopt);
          } else if (onFailure) {
            onFailure();
          }
        });
  });
}

// Has no failure callback: whatever goes wrong, `onSuccess` is called with none, so a caller
// waiting for several pictures is not left hanging by one of them.
void NewsStorage::DownloadImage(const std::string& fileName, std::function<void(std::optional<Bytes>)> onSuccess) {
  const std::string path = IMAGEPATH + fileName;
  // The name comes from the published header: one that is no store path is never asked for.
  std::string reason;
  // The empty name is tested separately, since the joined path would then be just the folder
  // "News/img/". In that case `reason` stays empty in the warning.
  if (fileName.empty() || !::Sdk::MobileBackend::Storage::IsValidPath(path, &reason)) {
    Engine::Log::Warning("A news picture has an unusable path and is skipped: " + reason);
    if (onSuccess) onSuccess(std::nullopt);
    return;
  }
  // Attempts count from 1, which the comparison with MAX_DOWNLOAD_ATTEMPTS relies on.
  DownloadImageAttempt(path, 1, std::move(onSuccess));
}

// Makes one try and calls itself with the next number after a failure. With a limit of 3, failures
// of tries 1 and 2 start another, and the failure of try 3 reports none. Each try waits for
// readiness again, and `path` is captured by value because the caller's string may be gone by
// then.
void NewsStorage::DownloadImageAttempt(const std::string& path, int attempt,
                                       std::function<void(std::optional<Bytes>)> onSuccess) {
  WhenReady([this, path, attempt, onSuccess = std::move(onSuccess)] {
    Core::QVR::Storage().DownloadByte(
        path, [onSuccess](const StorageMetadata&, const Bytes& bytes) { if (onSuccess) onSuccess(bytes); },
        [this, path, attempt, onSuccess](const StorageException& error) {
          // A missing file ends the attempts at once, as asking again would not make it appear.
          if (error.code() == StorageExceptionCode::FileNotFound) {
            if (onSuccess) onSuccess(std::nullopt);
          } else if (attempt >= MAX_DOWNLOAD_ATTEMPTS) {
            Engine::Log::Warning("A news picture could not be downloaded after " + std::to_string(attempt) +
                                 " tries and is shown without its picture: " + error.message());
            if (onSuccess) onSuccess(std::nullopt);
          } else {
            DownloadImageAttempt(path, attempt + 1, onSuccess);
          }
        });
  });
}

// The data is serialized before the wait, so later changes to `data` do not reach the upload and
// the reference need not outlive this call.
void NewsStorage::Upload(const std::string& fileName, const NewsData& data, std::function<void()> onSuccess,
                         std::function<void()> onFailure) {
  const std::string text = data.Serialize();
  Bytes bytes(text.begin(), text.end());
  // The same replacement as in FetchHeader, so the published file holds ASCII bytes only.
  for (std::uint8_t& b : bytes) {
    if (b > 0x7F) b = '?';
  }
  WhenReady([fileName, bytes = std::move(bytes), onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)] {
    Core::QVR::Storage().UploadByte(
        bytes, std::string(PATH) + fileName, [onSuccess](const StorageMetadata&) { if (onSuccess) onSuccess(); },
        [onFailure](const StorageException&) { if (onFailure) onFailure(); });
  });
}

}  // namespace Halvex::Framework::News
