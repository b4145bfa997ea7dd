#pragma once
// Turns snapshots into file-store uploads and downloads under "CloudSave/". On the wire a
// snapshot is its JSON text as ASCII: each character outside ASCII becomes '?'.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Framework/Package/CloudSave/CloudSaveData.h"

namespace Halvex::Framework::CloudSave::Integrator {

class CloudSaveStorage {
 public:
  static constexpr const char* PATH = "CloudSave/";

  /// Starts the file store.
  void Init();
  bool IsStorageReady() const;
  /// Uploads `data` to PATH + `fileName` once the store is ready.
  void Upload(const std::string& fileName, const CloudSaveData& data, std::function<void()> onSuccess,
              std::function<void()> onFailure);
  /// Downloads the snapshot at PATH + `fileName` once the store is ready. onSuccess gets none
  /// when no copy exists. A copy that cannot be read is kept aside in the store next to its
  /// place and reported as none, so that the next save does not destroy it.
  void Download(const std::string& fileName, std::function<void(const std::optional<CloudSaveData>&)> onSuccess,
                std::function<void()> onFailure);

  /// One byte per character: ASCII as it is, every other code point (or stray byte) as '?'.
  static std::vector<std::uint8_t> EncodeAscii(std::string_view text);
  /// Bytes outside ASCII read as '?'.
  static std::string DecodeAscii(const std::vector<std::uint8_t>& bytes);
};

}  // namespace Halvex::Framework::CloudSave::Integrator
