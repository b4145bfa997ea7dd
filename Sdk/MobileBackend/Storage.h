#pragma once
// The mobile back end's cloud file store. Objects are addressed by slash-separated relative
// paths; paths that could leave the store are refused. By default the store stands in with a
// folder of the persistent data folder (RootFolder()); a bucket address of the form
// "http(s)://host:port/bucket" sends every operation to that S3-compatible object store
// instead, signed with the key pair from the environment (S3ObjectStore). Scripted latency and
// offline apply to both; each operation answers on the main thread.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Sdk/MobileBackend/Future.h"
#include "Sdk/MobileBackend/ObjectMetadata.h"

namespace Sdk::MobileBackend {

class Storage {
 public:
  using Bytes = std::vector<std::uint8_t>;
  using Metadata = std::map<std::string, std::string>;

  static constexpr int kErrorUnknown = -13000;
  static constexpr int kErrorObjectNotFound = -13010;
  static constexpr int kErrorUnauthenticated = -13020;
  static constexpr int kErrorUnauthorized = -13021;
  static constexpr int kErrorRetryLimitExceeded = -13030;
  static constexpr int kErrorInvalidPath = -13050;
  static constexpr int kErrorDownloadSizeExceeded = -13051;
  static constexpr const char* kFolderName = "cloud_store";
  static constexpr std::size_t kMaxPathLength = 1024;

  /// The folder that holds the local stand-in's objects (the persistent data folder +
  /// "/cloud_store").
  static std::string RootFolder();
  /// True for a relative path of printable ASCII segments, none empty, "." or "..", without
  /// backslashes; otherwise false, with the reason when asked.
  static bool IsValidPath(std::string_view path, std::string* reason = nullptr);

  /// Chooses where objects live: empty for the local folder, an S3 bucket address otherwise.
  /// False, with the reason, for an address that is neither; the store is then left as it was.
  static bool UseBucket(const std::string& bucketUrl, std::string* reason = nullptr);
  /// True while an S3 bucket is in use.
  static bool IsRemote();

  /// Stores `bytes` at `path` (replacing the object and its custom metadata).
  static Future<ObjectMetadata> PutBytesAsync(const std::string& path, const Bytes& bytes,
                                              TransferProgressHandler progress = {});
  /// Fails with kErrorDownloadSizeExceeded when the object is larger than `maxDownloadSizeBytes`.
  static Future<Bytes> GetBytesAsync(const std::string& path, std::int64_t maxDownloadSizeBytes,
                                     TransferProgressHandler progress = {});
  static Future<bool> DeleteAsync(const std::string& path);
  static Future<ObjectMetadata> GetMetadataAsync(const std::string& path);
  /// Replaces the object's custom metadata with `custom`; the bytes stay.
  static Future<ObjectMetadata> UpdateMetadataAsync(const std::string& path, const Metadata& custom);

  // Scripting.
  static void SetLatency(float seconds);
  static void SetOffline(bool offline);
  /// Transfers started so far (uploads, downloads, deletes; metadata reads and updates are not counted).
  static int OperationCount();
  /// Back to an online local store that answers at once; stored objects stay.
  static void Reset();
};

}  // namespace Sdk::MobileBackend
