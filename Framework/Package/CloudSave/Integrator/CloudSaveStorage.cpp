/*
 * Carries snapshots to and from the file store, with both transfers held back until the store
 * reports ready. An upload turns the snapshot into bytes at the call, before that wait. A download
 * checks the bytes as UTF-8, then parses them, and ends as a snapshot, as none for a missing file,
 * or as a failure. An unreadable copy reports its failure only after the attempt to store its
 * bytes under a second path has ended.
 */
#include "Framework/Package/CloudSave/Integrator/CloudSaveStorage.h"

#include <cstdio>
#include <utility>

#include "Engine/Core/Log.h"
#include "Framework/Package/Core/CRC32.h"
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

// Steps from one lead byte to the next, so a stray continuation byte in lead position is rejected.
// Empty input passes.
bool IsWellFormedUtf8(const std::vector<std::uint8_t>& bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const std::uint8_t lead = bytes[i];
    int extra = 0;
    std::uint32_t point = 0;
    if (lead < 0x80) {
      ++i;
      continue;
    } else if ((lead & 0xE0) == 0xC0) {
      extra = 1;
      point = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2;
      point = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3;
      point = lead & 0x07;
    } else {
      return false;
    }
    // The last byte of the sequence is at i + extra and must exist before the loop reads it: E2 82
    // alone has extra 2 and size 2, so it fails here.
    if (i + static_cast<std::size_t>(extra) >= bytes.size()) return false;
    for (int n = 1; n <= extra; ++n) {
      if ((bytes[i + n] & 0xC0) != 0x80) return false;
      // Each continuation byte adds six bits: C3 A9 starts as 0x03 and becomes (0x03 << 6) | 0x29
      // = 0xE9.
      point = (point << 6) | (bytes[i + n] & 0x3F);
    }
    // Indexed by extra, the smallest code point that needs that length. C0 80 decodes to 0, below
    // 0x80, and is refused as overlong; ED A0 80 decodes to 0xD800, a surrogate.
    static constexpr std::uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    if (point < kSmallest[extra] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return false;
    i += static_cast<std::size_t>(extra) + 1;
  }
  return true;
}

}  // namespace

void CloudSaveStorage::Init() { QVR::Storage().Init(); }

bool CloudSaveStorage::IsStorageReady() const { return QVR::Storage().IsInitializedAndReady(); }

std::vector<std::uint8_t> CloudSaveStorage::ToWireBytes(std::string_view text) {
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

std::optional<std::string> CloudSaveStorage::FromWireBytes(const std::vector<std::uint8_t>& bytes) {
  if (!IsWellFormedUtf8(bytes)) return std::nullopt;
  return std::string(bytes.begin(), bytes.end());
}

std::string CloudSaveStorage::AsidePath(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  char hash[16];
  // Padded to eight digits, so 0x1A2B gives "00001A2B". The same bytes give the same path, so
  // downloading one bad copy again adds no further file.
  std::snprintf(hash, sizeof hash, "%08X", static_cast<unsigned>(Core::CRC32::Compute(bytes)));
  return path + ".unreadable-" + hash;
}

void CloudSaveStorage::Upload(const std::string& fileName, const CloudSaveData& data, std::function<void()> onSuccess,
                              std::function<void()> onFailure) {
  // Serialized now because `data` is only a reference and may be gone when the wait ends; the
  // lambda owns the bytes.
  std::vector<std::uint8_t> bytes = ToWireBytes(data.Serialize());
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
          std::string problem;
          // Both ways of being unreadable, bad UTF-8 and a parse error, set `problem` and fall
          // through to the code below; a good copy returns first.
          if (const std::optional<std::string> text = FromWireBytes(bytes)) {
            try {
              data.Deserialize(*text);
              if (onSuccess) onSuccess(data);
              return;
            } catch (const std::exception& error) {
              problem = error.what();
            }
          } else {
            problem = "the text is not UTF-8";
          }
          // A copy from outside that cannot be read is neither applied nor treated as missing,
          // which would let the next save replace it: the load fails, and a copy is kept aside.
          Engine::Log::Error("A cloud-save copy cannot be read; the local progress is kept and the copy is kept aside "
                             "in the cloud store: " +
                             problem);
          // Both outcomes call onFailure, since the load has failed whether or not the copy was
          // stored.
          QVR::Storage().UploadByte(
              bytes, AsidePath(path, bytes),
              [onFailure](const StorageMetadata&) {
                if (onFailure) onFailure();
              },
              [onFailure](const StorageException&) {
                if (onFailure) onFailure();
              });
        },
        [onSuccess, onFailure](const StorageException& error) {
          // A missing file is a normal answer, not an error. Every other code goes to onFailure,
          // so the caller cannot take an outage for an absent copy.
          if (error.code() == StorageExceptionCode::FileNotFound) {
            if (onSuccess) onSuccess(std::nullopt);
          } else if (onFailure) {
            onFailure();
          }
        });
  });
}

}  // namespace Halvex::Framework::CloudSave::Integrator
