#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "Framework/Package/Core/SettingsAsset.h"

namespace Halvex::Framework::Storage::Config {

/// The cloud file store's own settings.
struct FirebaseStorageConfig {
  static constexpr std::int64_t DEFAULT_MAX_BYTE_DOWNLOAD = 5 * 1024 * 1024;

  /// The store's bucket address.
  std::string bucketURL;
  /// The largest download accepted, in bytes.
  std::int64_t maxByteDownload = DEFAULT_MAX_BYTE_DOWNLOAD;

  template <class V>
  void Reflect(V& v) {
    v("bucketURL", bucketURL);
    v("maxByteDownload", maxByteDownload);
  }
};

/// The file-store package's settings asset.
struct StorageConfig {
  static constexpr std::string_view CUSTOM = "Storage/StorageConfig";
  static constexpr std::string_view DEFAULT = "_Storage_/StorageConfig";

  FirebaseStorageConfig firebaseConfig;

  static const StorageConfig* Instance() { return Core::SettingsAsset<StorageConfig>::Instance(); }

  template <class V>
  void Reflect(V& v) {
    v("firebaseConfig", firebaseConfig);
  }
};

}  // namespace Halvex::Framework::Storage::Config
