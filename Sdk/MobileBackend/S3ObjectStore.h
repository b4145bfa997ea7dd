#pragma once
// The cloud file store on an S3-compatible object store: objects are keys of one bucket,
// custom metadata is the objects' user metadata ("x-amz-meta-*"), and every request is signed
// by curl (AWS Signature Version 4) with the key pair from the environment:
// PYREL_S3_ACCESS_KEY_ID and PYREL_S3_SECRET_ACCESS_KEY (else AWS_ACCESS_KEY_ID and
// AWS_SECRET_ACCESS_KEY), and the region from PYREL_S3_REGION (else AWS_REGION, else
// "us-east-1"). Answers arrive through the engine's web client, on the main thread.
#include <optional>
#include <string>

#include "Sdk/MobileBackend/ObjectStore.h"

namespace Sdk::MobileBackend {

class S3ObjectStore : public ObjectStore {
 public:
  static constexpr double kRequestTimeoutSeconds = 30.0;

  /// The store of a bucket address "http(s)://host[:port]/bucket"; none, with the reason, for
  /// any other text.
  static std::optional<S3ObjectStore> FromBucketUrl(const std::string& bucketUrl, std::string* reason);

  void Put(const std::string& path, const Bytes& bytes, const TransferProgressHandler& progress,
           const Future<ObjectMetadata>& task) override;
  void Get(const std::string& path, std::int64_t maxBytes, const TransferProgressHandler& progress,
           const Future<Bytes>& task) override;
  void Delete(const std::string& path, const Future<bool>& task) override;
  void Head(const std::string& path, const Future<ObjectMetadata>& task) override;
  void UpdateMetadata(const std::string& path, const Metadata& custom, const Future<ObjectMetadata>& task) override;

  const std::string& endpoint() const { return endpoint_; }
  const std::string& bucket() const { return bucket_; }

 private:
  S3ObjectStore(std::string endpoint, std::string bucket) : endpoint_(std::move(endpoint)), bucket_(std::move(bucket)) {}
  std::string ObjectUrl(const std::string& path) const;

  std::string endpoint_;  // scheme, host and port
  std::string bucket_;
};

}  // namespace Sdk::MobileBackend
