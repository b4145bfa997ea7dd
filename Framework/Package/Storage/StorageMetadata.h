#pragma once
#include <cstdint>
#include <string>
#include <utility>

namespace Halvex::Framework::Storage {

/// What the store reports about one stored file.
class StorageMetadata {
 public:
  StorageMetadata() = default;
  StorageMetadata(std::string fileName, std::int64_t fileSize) : _fileName(std::move(fileName)), _fileSize(fileSize) {}

  const std::string& fileName() const { return _fileName; }
  /// Bytes.
  std::int64_t fileSize() const { return _fileSize; }

 private:
  std::string _fileName = "undefined";
  std::int64_t _fileSize = 0;
};

}  // namespace Halvex::Framework::Storage
