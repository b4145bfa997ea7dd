#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "Framework/Package/Core/SettingsAsset.h"
#include "Framework/Package/Storage/Integrator/StorageVendor.h"

namespace Halvex::Framework::Storage::Config {

/// The cloud file store's own settings.
struct FirebaseStorageConfig {
  static constexpr std::int64_t DEFAULT_MAX_BYTE_DOWNLOAD = 5 * 1024 * 1024;

  bool isEnabled = true;
  /// The store's bucket address: empty for the store's embedded default, or the address of an
  /// S3-compatible bucket, "http(s)://host:port/bucket".
  std::string bucketURL;
  /// The largest download accepted, in bytes; uploads are held to the same limit.
  std::int64_t maxByteDownload = DEFAULT_MAX_BYTE_DOWNLOAD;

  template <class V>
  void Reflect(V& v) {
    v("isEnabled", isEnabled);
    v("bucketURL", bucketURL);
    v("maxByteDownload", maxByteDownload);
  }
};

/// The file-store package's settings asset.
struct StorageConfig {
  static constexpr std::string_view CUSTOM = "Storage/StorageConfig";
  static constexpr std::string_view DEFAULT = "_Storage_/StorageConfig";
  static constexpr float DEFAULT_READY_TIMEOUT = 60.0f;

  Integrator::Vendor vendorUsed = Integrator::Vendor::Firebase;
  /// Runs every operation against the simulated store on the local disk instead of the vendor.
  bool useSimulatedStore = false;
  /// Real seconds that queued tasks wait for a store that is not ready before they fail.
  float readyTimeout = DEFAULT_READY_TIMEOUT;
  FirebaseStorageConfig firebaseConfig;

  static const StorageConfig* Instance() { return Core::SettingsAsset<StorageConfig>::Instance(); }

  template <class V>
  void Reflect(V& v) {
    v("vendorUsed", vendorUsed);
    v("useSimulatedStore", useSimulatedStore);
    v("readyTimeout", readyTimeout);
    v("firebaseConfig", firebaseConfig);
  }
};

}  // namespace Halvex::Framework::Storage::Config
