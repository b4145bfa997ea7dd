#pragma once
// The mobile back end's cloud file store as the file store's back end. Each SDK call's
// completion is polled once per frame and handled one frame after it arrived. An upload is
// complete only once its metadata update is; a download only once its metadata read is.
#include "Framework/Package/Storage/Integrator/StorageIntegrator.h"
#include "Sdk/MobileBackend/ObjectMetadata.h"

namespace Halvex::Framework::Storage::Integrator {

class FirebaseStorageIntegrator : public StorageIntegrator {
 public:
  /// The mirrored keys that never travel as custom metadata.
  static constexpr const char* kMirroredKeys[] = {"md5hash", "fileName", "fileSize", "contentType", "createTime",
                                                  "lastModifiedTime"};

  /// The package's record of an SDK record (its custom entries added to rawMetadata).
  static StorageMetadata FromSdk(const Sdk::MobileBackend::ObjectMetadata& record);

 protected:
  void InitSDK() override;
  void UploadByteProcess(const Bytes& data, const std::string& targetPath, CustomMetadata& meta) override;
  void DownloadByteProcess(const std::string& targetPath) override;
  void UploadMetadataProcess(const std::string& targetPath, CustomMetadata& meta) override;
  void DownloadMetadataProcess(const std::string& targetPath) override;
  void DeleteFileProcess(const std::string& targetPath) override;

 private:
  void UpdateMetadata(const std::string& targetPath, CustomMetadata& meta);
  void ReadMetadata(const std::string& targetPath);
  /// Reports progress from the SDK's reporter.
  Sdk::MobileBackend::TransferProgressHandler Reporter();

  Sdk::MobileBackend::ObjectMetadata metadata_orig;
};

}  // namespace Halvex::Framework::Storage::Integrator
