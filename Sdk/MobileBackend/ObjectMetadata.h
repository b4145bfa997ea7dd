#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace Sdk::MobileBackend {

/// What the cloud file store keeps about one object.
struct ObjectMetadata {
  std::string Name;  // the last path segment
  std::string Path;
  std::int64_t SizeBytes = 0;
  std::string ContentType;
  std::string Md5Hash;  // lower-case hexadecimal
  /// Epoch milliseconds; 0 when the store does not know.
  std::int64_t CreationTimeMs = 0;
  std::int64_t UpdatedTimeMs = 0;
  /// The caller's own entries.
  std::map<std::string, std::string> CustomMetadata;
};

/// Bytes transferred so far and in all.
using TransferProgressHandler = std::function<void(std::int64_t transferred, std::int64_t total)>;

}  // namespace Sdk::MobileBackend
