#pragma once
// The cloud file store standing in with a folder: each object is a file under the store's
// folder, and what a real store keeps beside it (content type, times, custom metadata) is a
// JSON record under a parallel folder, so that no object path can collide with a record.
#include <string>

#include "Sdk/MobileBackend/ObjectStore.h"

namespace Sdk::MobileBackend {

class LocalObjectStore : public ObjectStore {
 public:
  /// `root` holds the objects, `root` + "_meta" their records.
  explicit LocalObjectStore(std::string root) : root_(std::move(root)) {}

  void Put(const std::string& path, const Bytes& bytes, const TransferProgressHandler& progress,
           const Future<ObjectMetadata>& task) override;
  void Get(const std::string& path, std::int64_t maxBytes, const TransferProgressHandler& progress,
           const Future<Bytes>& task) override;
  void Delete(const std::string& path, const Future<bool>& task) override;
  void Head(const std::string& path, const Future<ObjectMetadata>& task) override;
  void UpdateMetadata(const std::string& path, const Metadata& custom, const Future<ObjectMetadata>& task) override;

 private:
  std::string ObjectFile(const std::string& path) const { return root_ + "/" + path; }
  std::string RecordFile(const std::string& path) const { return root_ + "_meta/" + path + ".json"; }
  /// The object's metadata; false when the object is missing or unreadable.
  bool Describe(const std::string& path, ObjectMetadata& metadata, std::string& error) const;
  void WriteRecord(const std::string& path, const ObjectMetadata& metadata) const;

  std::string root_;
};

}  // namespace Sdk::MobileBackend
