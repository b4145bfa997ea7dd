#include "Framework/Package/CloudSave/Integrator/CloudSaveStorage.h"

#include <utility>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Framework/Package/Core/GeneralCoroutine.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Storage/StorageManager.h"

namespace Halvex::Framework::CloudSave::Integrator {

namespace {

using Core::GeneralCoroutine;
using Core::QVR;
using Storage::StorageException;
using Storage::StorageExceptionCode;
using Storage::StorageMetadata;

// The continuation bytes that follow a UTF-8 lead byte; 0 for a byte that leads nothing.
int ContinuationCount(std::uint8_t lead) {
  if ((lead & 0xE0) == 0xC0) return 1;
  if ((lead & 0xF0) == 0xE0) return 2;
  if ((lead & 0xF8) == 0xF0) return 3;
  return 0;
}

}  // namespace

void CloudSaveStorage::Init() { QVR::Storage().Init(); }

bool CloudSaveStorage::IsStorageReady() const { return QVR::Storage().IsInitializedAndReady(); }

std::vector<std::uint8_t> CloudSaveStorage::EncodeAscii(std::string_view text) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<std::uint8_t>(text[i++]);
    if (byte < 0x80) {
      bytes.push_back(byte);
      continue;
    }
    for (int n = ContinuationCount(byte); n > 0 && i < text.size() && (static_cast<std::uint8_t>(text[i]) & 0xC0) == 0x80;
         --n) {
      ++i;
    }
    bytes.push_back('?');
  }
  return bytes;
}

std::string CloudSaveStorage::DecodeAscii(const std::vector<std::uint8_t>& bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (const std::uint8_t byte : bytes) text.push_back(byte < 0x80 ? static_cast<char>(byte) : '?');
  return text;
}

void CloudSaveStorage::Upload(const std::string& fileName, const CloudSaveData& data, std::function<void()> onSuccess,
                              std::function<void()> onFailure) {
  std::vector<std::uint8_t> bytes = EncodeAscii(data.Serialize());
  GeneralCoroutine::WaitUntilReady(
      [this] { return IsStorageReady(); },
      [path = std::string(PATH) + fileName, bytes = std::move(bytes), onSuccess = std::move(onSuccess),
       onFailure = std::move(onFailure)] {
        QVR::Storage().UploadByte(
            bytes, path,
            [onSuccess](const StorageMetadata&) {
              if (onSuccess) onSuccess();
            },
            [onFailure](const StorageException&) {
              if (onFailure) onFailure();
            });
      });
}

void CloudSaveStorage::Download(const std::string& fileName,
                                std::function<void(const std::optional<CloudSaveData>&)> onSuccess,
                                std::function<void()> onFailure) {
  GeneralCoroutine::WaitUntilReady([this] { return IsStorageReady(); }, [path = std::string(PATH) + fileName, onSuccess,
                                                                         onFailure] {
    QVR::Storage().DownloadByte(
        path,
        [path, onSuccess, onFailure](const StorageMetadata&, const std::vector<std::uint8_t>& bytes) {
          CloudSaveData data;
          try {
            data.Deserialize(DecodeAscii(bytes));
          } catch (const std::exception& error) {
            // A copy from outside that cannot be read is neither applied nor left where the
            // next save would replace it: it moves aside and the account counts as having none.
            const std::string aside = path + ".unreadable-" + std::to_string(Engine::DeviceClock::UtcNowMilliseconds());
            Engine::Log::Error(std::string("A cloud-save copy cannot be read; it is kept aside in the cloud store and the "
                                           "local progress is kept: ") +
                               error.what());
            QVR::Storage().UploadByte(
                bytes, aside,
                [onSuccess](const StorageMetadata&) {
                  if (onSuccess) onSuccess(std::nullopt);
                },
                [onFailure](const StorageException&) {
                  if (onFailure) onFailure();
                });
            return;
          }
          if (onSuccess) onSuccess(data);
        },
        [onSuccess, onFailure](const StorageException& error) {
          if (error.code() == StorageExceptionCode::FileNotFound) {
            if (onSuccess) onSuccess(std::nullopt);
          } else if (onFailure) {
            onFailure();
          }
        });
  });
}

}  // namespace Halvex::Framework::CloudSave::Integrator
