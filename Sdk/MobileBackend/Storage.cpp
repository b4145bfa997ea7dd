#include "Sdk/MobileBackend/Storage.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "Engine/Storage/AtomicFile.h"
#include "Engine/Storage/DataFolder.h"
#include "Sdk/MobileBackend/Latency.h"

namespace Sdk::MobileBackend {

namespace {

namespace fs = std::filesystem;

struct StorageScript {
  float latency = 0.0f;
  bool offline = false;
  int operations = 0;
};

StorageScript& Script() {
  static StorageScript script;
  return script;
}

fs::path ObjectFile(const std::string& path) { return fs::path(Storage::RootFolder()) / path; }

std::string LastSegment(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

/// Faults `task` and returns true when the operation cannot even start.
template <class T>
bool RefuseBeforeStart(const Future<T>& task, const std::string& path) {
  std::string reason;
  if (!Storage::IsValidPath(path, &reason)) {
    task.Fault(Storage::kErrorInvalidPath, "Invalid object path: " + reason + ".");
    return true;
  }
  if (Script().offline) {
    task.Fault(Storage::kErrorRetryLimitExceeded, "Max retry time for operation exceeded, please try again.");
    return true;
  }
  return false;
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
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string_view segment = path.substr(start, end - start);
    if (segment.empty()) return refuse("the path has an empty segment");
    if (segment == "." || segment == "..") return refuse("the path has a relative segment");
    start = end + 1;
  }
  return true;
}

Future<ObjectMetadata> Storage::PutBytesAsync(const std::string& path, const Bytes& bytes) {
  ++Script().operations;
  Future<ObjectMetadata> task;
  if (RefuseBeforeStart(task, path)) return task;
  Latency::After(Script().latency, [task, path, bytes] {
    const fs::path file = ObjectFile(path);
    try {
      fs::create_directories(file.parent_path());
      Engine::WriteFileAtomic(file.string(), std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    } catch (const std::exception& error) {
      task.Fault(kErrorUnknown, std::string("An unknown error occurred: ") + error.what());
      return;
    }
    task.Complete(ObjectMetadata{LastSegment(path), path, static_cast<std::int64_t>(bytes.size())});
  });
  return task;
}

Future<Storage::Bytes> Storage::GetBytesAsync(const std::string& path, std::int64_t maxDownloadSizeBytes) {
  ++Script().operations;
  Future<Bytes> task;
  if (RefuseBeforeStart(task, path)) return task;
  Latency::After(Script().latency, [task, path, maxDownloadSizeBytes] {
    const fs::path file = ObjectFile(path);
    std::error_code error;
    if (!fs::is_regular_file(file, error)) {
      task.Fault(kErrorObjectNotFound, "Object does not exist at location.");
      return;
    }
    const auto size = fs::file_size(file, error);
    if (error) {
      task.Fault(kErrorUnknown, "An unknown error occurred: " + error.message());
      return;
    }
    if (static_cast<std::int64_t>(size) > maxDownloadSizeBytes) {
      task.Fault(kErrorDownloadSizeExceeded, "The object is larger than the download limit.");
      return;
    }
    std::ifstream in(file, std::ios::binary);
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
      task.Fault(kErrorUnknown, "An unknown error occurred while reading the object.");
      return;
    }
    task.Complete(std::move(bytes));
  });
  return task;
}

Future<bool> Storage::DeleteAsync(const std::string& path) {
  ++Script().operations;
  Future<bool> task;
  if (RefuseBeforeStart(task, path)) return task;
  Latency::After(Script().latency, [task, path] {
    std::error_code error;
    const bool removed = fs::remove(ObjectFile(path), error);
    if (error) {
      task.Fault(kErrorUnknown, "An unknown error occurred: " + error.message());
    } else if (!removed) {
      task.Fault(kErrorObjectNotFound, "Object does not exist at location.");
    } else {
      task.Complete(true);
    }
  });
  return task;
}

void Storage::SetLatency(float seconds) { Script().latency = seconds; }
void Storage::SetOffline(bool offline) { Script().offline = offline; }
int Storage::OperationCount() { return Script().operations; }
void Storage::Reset() { Script() = StorageScript{}; }

}  // namespace Sdk::MobileBackend
