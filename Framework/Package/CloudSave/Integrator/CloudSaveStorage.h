#pragma once
// Turns snapshots into file-store uploads and downloads under "CloudSave/". On the wire a
// snapshot is its JSON text as UTF-8.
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
  /// when no copy exists. A copy that cannot be read is a failure: it is kept aside in the
  /// store, next to its place, under a name fixed by its bytes, and stays where it is.
  void Download(const std::string& fileName, std::function<void(const std::optional<CloudSaveData>&)> onSuccess,
                std::function<void()> onFailure);

  /// The text's bytes as they are (the snapshot text is UTF-8).
  static std::vector<std::uint8_t> ToWireBytes(std::string_view text);
  /// The text of wire bytes; none when they are not well-formed UTF-8.
  static std::optional<std::string> FromWireBytes(const std::vector<std::uint8_t>& bytes);
  /// Where an unreadable copy at `path` is kept: its path + ".unreadable-" + its bytes' CRC-32.
  static std::string AsidePath(const std::string& path, const std::vector<std::uint8_t>& bytes);
};

}  // namespace Halvex::Framework::CloudSave::Integrator
