#pragma once
// The simulated file store on the local disk, for editor and test runs: files under
// "fake_storage" in the persistent data folder, each with a JSON sidecar named after the
// whole file name plus ".metadata". It answers after fixed real-time delays: ready 0.2 s after
// Init, uploads and downloads after 2 s plus 0.5 s for the sidecar, deletes after 2 s.
#include <string>

#include "Framework/Package/Storage/Integrator/StorageIntegrator.h"

namespace Halvex::Framework::Storage::Integrator {

class FakeStorageIntegrator : public StorageIntegrator {
 public:
  static constexpr const char* FAKE_STORAGE_PATH = "fake_storage";
  static constexpr const char* METADATA_EXTENSION = ".metadata";
  static constexpr float kInitSeconds = 0.2f;
  static constexpr float kTransferSeconds = 2.0f;
  static constexpr float kMetadataSeconds = 0.5f;

  /// The store's root folder (set once the store is ready).
  const std::string& Root() const { return storage_ref; }
  /// The sidecar of the file at `filePath`.
  static std::string SidecarPath(const std::string& filePath) { return filePath + METADATA_EXTENSION; }
  /// The record with file name "dummy", size 0, content type "dummy/type", the zero times and
  /// hash "DUMMY123".
  static StorageMetadata Dummy();
  /// The sidecar's JSON text: compact ASCII, keys in the stored order.
  static std::string ToSidecarText(const StorageMetadata& metadata);
  /// The record a sidecar's text describes, over the parameterless defaults.
  static StorageMetadata FromSidecarText(const std::string& text);

 protected:
  void InitSDK() override;
  void UploadByteProcess(const Bytes& data, const std::string& targetPath, CustomMetadata& meta) override;
  void DownloadByteProcess(const std::string& targetPath) override;
  void UploadMetadataProcess(const std::string& targetPath, CustomMetadata& meta) override;
  void DownloadMetadataProcess(const std::string& targetPath) override;
  void DeleteFileProcess(const std::string& targetPath) override;

 private:
  std::string FilePath(const std::string& targetPath) const { return storage_ref + "/" + targetPath; }
  void WriteSidecar(const std::string& targetPath, CustomMetadata& meta);
  void ReadSidecar(const std::string& targetPath);

  std::string storage_ref;
};

}  // namespace Halvex::Framework::Storage::Integrator
