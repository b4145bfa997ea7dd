/*
 * Carries out object store requests on local files and ends each task before the call returns. An
 * object's bytes and its JSON record are separate files: Put writes both, Delete removes both, and
 * UpdateMetadata rewrites the record alone. Head and UpdateMetadata read through Describe, which
 * combines the two. File errors reach the caller as faults on the task, with the codes of Storage.
 */
#include "Sdk/MobileBackend/LocalObjectStore.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "Engine/Core/Clock.h"
#include "Engine/Storage/AtomicFile.h"
#include "Sdk/MobileBackend/Storage.h"

namespace Sdk::MobileBackend {

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes and their count unchanged on platforms that translate line ends. On
// false, the content may be partly filled.
bool ReadAll(const std::string& file, std::string& content) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

void WriteAll(const std::string& file, std::string_view content) {
  // An object path may have several segments, so its folders are made on demand. This overload
  // throws on failure, which is why the callers write inside a try block.
  fs::create_directories(fs::path(file).parent_path());
  Engine::WriteFileAtomic(file, content);
}

}  // namespace

bool LocalObjectStore::Describe(const std::string& path, ObjectMetadata& metadata, std::string& error) const {
  std::string content;
  std::error_code code;
  if (!fs::is_regular_file(ObjectFile(path), code) || !ReadAll(ObjectFile(path), content)) {
    error = "Object does not exist at location.";
    return false;
  }
  metadata = ObjectMetadata{};
  metadata.Name = LastSegment(path);
  metadata.Path = path;
  metadata.SizeBytes = static_cast<std::int64_t>(content.size());
  // Size and hash come from the bytes just read, not from the record, so they stay right even if
  // the object file was changed by hand.
  metadata.Md5Hash = Md5Hex(Bytes(content.begin(), content.end()));
  metadata.ContentType = "application/octet-stream";
  std::string record;
  // An object without a record is still described, with the default content type, times of 0 and
  // no custom entries.
  if (ReadAll(RecordFile(path), record)) {
    // The record is the store's own; one damaged by hand only loses what it described.
    const nlohmann::json json = nlohmann::json::parse(record, nullptr, false);
    if (json.is_object()) {
      metadata.ContentType = json.value("contentType", metadata.ContentType);
      metadata.CreationTimeMs = json.value("created", std::int64_t{0});
      metadata.UpdatedTimeMs = json.value("updated", std::int64_t{0});
      if (const auto custom = json.find("custom"); custom != json.end() && custom->is_object()) {
        for (const auto& [key, value] : custom->items()) {
          // Entries that are not text are skipped, since get<std::string>() would throw on them.
          if (value.is_string()) metadata.CustomMetadata[key] = value.get<std::string>();
        }
      }
    }
  }
  return true;
}

void LocalObjectStore::WriteRecord(const std::string& path, const ObjectMetadata& metadata) const {
  nlohmann::json json = {{"contentType", metadata.ContentType},
                         {"created", metadata.CreationTimeMs},
                         {"updated", metadata.UpdatedTimeMs},
                         {"custom", metadata.CustomMetadata}};
  WriteAll(RecordFile(path), json.dump());
}

void LocalObjectStore::Put(const std::string& path, const Bytes& bytes, const TransferProgressHandler& progress,
                           const Future<ObjectMetadata>& task) {
  const auto total = static_cast<std::int64_t>(bytes.size());
  // A successful upload of 10 bytes reports (0, 10) and then (10, 10); a failed one stops after
  // the first report.
  if (progress) progress(0, total);
  ObjectMetadata metadata;
  try {
    WriteAll(ObjectFile(path), std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    metadata.Name = LastSegment(path);
    metadata.Path = path;
    metadata.SizeBytes = total;
    metadata.ContentType = "application/octet-stream";
    metadata.Md5Hash = Md5Hex(bytes);
    // Putting to an existing path starts a fresh record: both times become now and earlier custom
    // entries are gone.
    metadata.CreationTimeMs = metadata.UpdatedTimeMs = Engine::DeviceClock::UtcNowMilliseconds();
    WriteRecord(path, metadata);
  } catch (const std::exception& error) {
    task.Fault(Storage::kErrorUnknown, std::string("An unknown error occurred: ") + error.what());
    return;
  }
  if (progress) progress(total, total);
  task.Complete(std::move(metadata));
}

void LocalObjectStore::Get(const std::string& path, std::int64_t maxBytes, const TransferProgressHandler& progress,
                           const Future<Bytes>& task) {
  std::error_code error;
  const fs::path file = ObjectFile(path);
  if (!fs::is_regular_file(file, error)) {
    task.Fault(Storage::kErrorObjectNotFound, "Object does not exist at location.");
    return;
  }
  // The size is checked before reading, so an object over the limit is not loaded into memory. The
  // limit itself is allowed: with maxBytes 10, 10 bytes pass and 11 fault.
  const auto size = fs::file_size(file, error);
  if (error) {
    task.Fault(Storage::kErrorUnknown, "An unknown error occurred: " + error.message());
    return;
  }
  if (static_cast<std::int64_t>(size) > maxBytes) {
    task.Fault(Storage::kErrorDownloadSizeExceeded, "The object is larger than the download limit.");
    return;
  }
  std::string content;
  if (!ReadAll(file.string(), content)) {
    task.Fault(Storage::kErrorUnknown, "An unknown error occurred while reading the object.");
    return;
  }
  if (progress) progress(static_cast<std::int64_t>(content.size()), static_cast<std::int64_t>(content.size()));
  task.Complete(Bytes(content.begin(), content.end()));
}

void LocalObjectStore::Delete(const std::string& path, const Future<bool>& task) {
  std::error_code error;
  const bool removed = fs::remove(ObjectFile(path), error);
  // The error is tested first because remove returns false both when it fails and when the file
  // was not there; only the second means the object was not found.
  if (error) {
    task.Fault(Storage::kErrorUnknown, "An unknown error occurred: " + error.message());
  } else if (!removed) {
    task.Fault(Storage::kErrorObjectNotFound, "Object does not exist at location.");
  } else {
    // The object is already gone by now, so the result of removing its record does not change the
    // answer.
    fs::remove(RecordFile(path), error);
    task.Complete(true);
  }
}

void LocalObjectStore::Head(const std::string& path, const Future<ObjectMetadata>& task) {
  ObjectMetadata metadata;
  std::string error;
  if (!Describe(path, metadata, error)) {
    task.Fault(Storage::kErrorObjectNotFound, error);
    return;
  }
  task.Complete(std::move(metadata));
}

void LocalObjectStore::UpdateMetadata(const std::string& path, const Metadata& custom,
                                      const Future<ObjectMetadata>& task) {
  ObjectMetadata metadata;
  std::string error;
  if (!Describe(path, metadata, error)) {
    task.Fault(Storage::kErrorObjectNotFound, error);
    return;
  }
  // The caller's map replaces the old one whole: storing {b} over {a} leaves just b. Content type
  // and creation time carry over from Describe.
  metadata.CustomMetadata = custom;
  metadata.UpdatedTimeMs = Engine::DeviceClock::UtcNowMilliseconds();
  try {
    WriteRecord(path, metadata);
  } catch (const std::exception& failure) {
    task.Fault(Storage::kErrorUnknown, std::string("An unknown error occurred: ") + failure.what());
    return;
  }
  task.Complete(std::move(metadata));
}

}  // namespace Sdk::MobileBackend
