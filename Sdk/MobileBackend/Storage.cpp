/*
 * Validates and schedules file store operations, then hands them to either the local folder store
 * or a bucket store. Each public operation wraps one ObjectStore call in a lambda and passes it to
 * Start, which counts transfers, checks the path and the offline switch, picks the store and runs
 * the lambda after the scripted latency. The choice of store and the scripting live in one
 * process-wide state that an operation reads when it starts.
 */
#include "Sdk/MobileBackend/Storage.h"

#include <algorithm>
#include <memory>

#include "Engine/Storage/DataFolder.h"
#include "Sdk/MobileBackend/Latency.h"
#include "Sdk/MobileBackend/LocalObjectStore.h"
#include "Sdk/MobileBackend/S3ObjectStore.h"

namespace Sdk::MobileBackend {

namespace {

struct StorageScript {
  float latency = 0.0f;
  bool offline = false;
  int operations = 0;
  /// None while the local folder is used.
  std::shared_ptr<S3ObjectStore> bucket;
};

StorageScript& Script() {
  static StorageScript script;
  return script;
}

/// The store that serves the next operation; an operation keeps the one it started with.
std::shared_ptr<ObjectStore> CurrentStore() {
  if (Script().bucket) return Script().bucket;
  // The data folder may change between operations (tests, a second device), so it is read each time.
  return std::make_shared<LocalObjectStore>(Storage::RootFolder());
}

/// Counts the operation, refuses it when it cannot even start, and otherwise runs `operation`
/// on the current store after the scripted latency.
template <class T>
Future<T> Start(const std::string& path, bool transfer, std::function<void(ObjectStore&, const Future<T>&)> operation) {
  // Counted before the checks, so a transfer refused for its path or for being offline is
  // included.
  if (transfer) ++Script().operations;
  Future<T> task;
  std::string reason;
  if (!Storage::IsValidPath(path, &reason)) {
    task.Fault(Storage::kErrorInvalidPath, "Invalid object path: " + reason + ".");
    return task;
  }
  if (Script().offline) {
    task.Fault(Storage::kErrorRetryLimitExceeded, "Max retry time for operation exceeded, please try again.");
    return task;
  }
  // CurrentStore is called here, not when the latency ends, so a UseBucket in the meantime leaves
  // this operation on its store. The shared pointer keeps that store alive until the lambda is
  // gone.
  Latency::After(Script().latency, [store = CurrentStore(), task, operation = std::move(operation)] { operation(*store, task); });
  return task;
}

}  // namespace

std::string Storage::RootFolder() { return Engine::DataFolder::Path() + "/" + kFolderName; }

bool Storage::IsValidPath(std::string_view path, std::string* reason) {
  auto refuse = [reason](const char* why) {
    if (reason != nullptr) *reason = why;
    return false;
  };
  if (path.empty()) return refuse("the path is empty");
  if (path.size() > kMaxPathLength) return refuse("the path is too long");
  if (path.front() == '/') return refuse("the path is absolute");
  for (const char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte > 0x7E) return refuse("the path holds a control or non-ASCII character");
    if (c == '\\') return refuse("the path holds a backslash");
  }
  std::size_t start = 0;
  // `<=` lets the loop run once more when the path ends in a slash: for "a/" the second pass has
  // start 2 and end 2, an empty segment, and is refused. For "a/b" start goes 0, 2, 4 and the loop
  // ends.
  while (start <= path.size()) {
    // find gives npos for the last segment; min turns that into the end of the path.
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string_view segment = path.substr(start, end - start);
    if (segment.empty()) return refuse("the path has an empty segment");
    if (segment == "." || segment == "..") return refuse("the path has a relative segment");
    start = end + 1;
  }
  return true;
}

bool Storage::UseBucket(const std::string& bucketUrl, std::string* reason) {
  if (bucketUrl.empty()) {
    // Operations already started hold their own pointer to the bucket store and finish on it.
    Script().bucket.reset();
    return true;
  }
  std::optional<S3ObjectStore> store = S3ObjectStore::FromBucketUrl(bucketUrl, reason);
  if (!store) return false;
  Script().bucket = std::make_shared<S3ObjectStore>(std::move(*store));
  return true;
}

bool Storage::IsRemote() { return Script().bucket != nullptr; }

Future<ObjectMetadata> Storage::PutBytesAsync(const std::string& path, const Bytes& bytes,
                                              TransferProgressHandler progress) {
  // Path and bytes are captured by value because the lambda may run after the caller's references
  // have ended.
  return Start<ObjectMetadata>(path, true, [path, bytes, progress](ObjectStore& store, const Future<ObjectMetadata>& task) {
    store.Put(path, bytes, progress, task);
  });
}

Future<Storage::Bytes> Storage::GetBytesAsync(const std::string& path, std::int64_t maxDownloadSizeBytes,
                                              TransferProgressHandler progress) {
  return Start<Bytes>(path, true, [path, maxDownloadSizeBytes, progress](ObjectStore& store, const Future<Bytes>& task) {
    store.Get(path, maxDownloadSizeBytes, progress, task);
  });
}

Future<bool> Storage::DeleteAsync(const std::string& path) {
  return Start<bool>(path, true, [path](ObjectStore& store, const Future<bool>& task) { store.Delete(path, task); });
}

Future<ObjectMetadata> Storage::GetMetadataAsync(const std::string& path) {
  return Start<ObjectMetadata>(path, false, [path](ObjectStore& store, const Future<ObjectMetadata>& task) { store.Head(path, task); });
}

Future<ObjectMetadata> Storage::UpdateMetadataAsync(const std::string& path, const Metadata& custom) {
  return Start<ObjectMetadata>(path, false, [path, custom](ObjectStore& store, const Future<ObjectMetadata>& task) {
    store.UpdateMetadata(path, custom, task);
  });
}

void Storage::SetLatency(float seconds) { Script().latency = seconds; }
void Storage::SetOffline(bool offline) { Script().offline = offline; }
int Storage::OperationCount() { return Script().operations; }
// The operation count returns to 0 too; operations waiting on their latency are not cancelled
// here.
void Storage::Reset() { Script() = StorageScript{}; }

}  // namespace Sdk::MobileBackend
