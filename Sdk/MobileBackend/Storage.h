#pragma once
// The mobile back end's cloud file store, standing in with a folder of the persistent data
// folder: objects are files under RootFolder(), addressed by slash-separated relative paths.
// Paths that could leave that folder are refused. Writes are atomic. Each operation answers
// after the scripted latency; scripted offline, every operation fails as a phone's would.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Sdk/MobileBackend/Future.h"

namespace Sdk::MobileBackend {

struct ObjectMetadata {
  std::string Name;  // the last path segment
  std::string Path;
  std::int64_t SizeBytes = 0;
};

class Storage {
 public:
  using Bytes = std::vector<std::uint8_t>;

  static constexpr int kErrorUnknown = -13000;
  static constexpr int kErrorObjectNotFound = -13010;
  static constexpr int kErrorRetryLimitExceeded = -13030;
  static constexpr int kErrorInvalidPath = -13050;
  static constexpr int kErrorDownloadSizeExceeded = -13051;
  static constexpr const char* kFolderName = "cloud_store";
  static constexpr std::size_t kMaxPathLength = 1024;

  /// The folder that holds the objects (the persistent data folder + "/cloud_store").
  static std::string RootFolder();
  /// True for a relative path of printable ASCII segments, none empty, "." or "..", without
  /// backslashes; otherwise false, with the reason when asked.
  static bool IsValidPath(std::string_view path, std::string* reason = nullptr);

  static Future<ObjectMetadata> PutBytesAsync(const std::string& path, const Bytes& bytes);
  /// Fails with kErrorDownloadSizeExceeded, reading nothing, when the object is larger than
  /// `maxDownloadSizeBytes`.
  static Future<Bytes> GetBytesAsync(const std::string& path, std::int64_t maxDownloadSizeBytes);
  static Future<bool> DeleteAsync(const std::string& path);

  // Scripting.
  static void SetLatency(float seconds);
  static void SetOffline(bool offline);
  /// Operations started so far (uploads, downloads, deletes).
  static int OperationCount();
  /// Back to an online store that answers at once; stored objects stay.
  static void Reset();
};

}  // namespace Sdk::MobileBackend
