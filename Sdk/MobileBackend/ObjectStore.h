#pragma once
// Where the cloud file store keeps its objects: the local folder or an S3-compatible bucket.
// The store facade has already checked the path and the scripted state; an implementation
// completes each task on the main thread, at once or later.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Sdk/MobileBackend/Future.h"
#include "Sdk/MobileBackend/ObjectMetadata.h"

namespace Sdk::MobileBackend {

class ObjectStore {
 public:
  using Bytes = std::vector<std::uint8_t>;
  using Metadata = std::map<std::string, std::string>;

  virtual ~ObjectStore() = default;

  virtual void Put(const std::string& path, const Bytes& bytes, const TransferProgressHandler& progress,
                   const Future<ObjectMetadata>& task) = 0;
  virtual void Get(const std::string& path, std::int64_t maxBytes, const TransferProgressHandler& progress,
                   const Future<Bytes>& task) = 0;
  virtual void Delete(const std::string& path, const Future<bool>& task) = 0;
  virtual void Head(const std::string& path, const Future<ObjectMetadata>& task) = 0;
  virtual void UpdateMetadata(const std::string& path, const Metadata& custom, const Future<ObjectMetadata>& task) = 0;

  /// Lower-case hexadecimal MD5 of `bytes`, as stores report an object's hash.
  static std::string Md5Hex(const Bytes& bytes);
  static std::string Sha256Hex(const std::string& bytes);
  static std::string LastSegment(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }
};

}  // namespace Sdk::MobileBackend
