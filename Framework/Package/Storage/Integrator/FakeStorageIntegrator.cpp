/*
 * Plays a cloud file store with plain files on disk, each upload paired with a JSON record. An
 * operation sets its first states at once, then does its remaining work in a GeneralCoroutine wait
 * that leads to Completed or Failed. Byte transfers go on to WriteSidecar or ReadSidecar, which
 * the metadata-only operations enter directly and which set the final state. Paths are built from
 * storage_ref, which is empty until InitSDK's wait has run.
 */
#include "Framework/Package/Storage/Integrator/FakeStorageIntegrator.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "Engine/Storage/AtomicFile.h"
#include "Engine/Storage/DataFolder.h"
#include "Framework/Package/Core/GeneralCoroutine.h"

namespace Halvex::Framework::Storage::Integrator {

namespace {

namespace fs = std::filesystem;
using Core::GeneralCoroutine;

// False for a missing file, a folder or a file that cannot be opened; an empty file succeeds with
// empty content. The error_code overload keeps the file check from throwing.
bool ReadAll(const std::string& file, std::string& content) {
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return false;
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// Creates the parent folders first, since a target such as "a/b.txt" may name a folder that does
// not exist yet. Folder errors are thrown, so callers need a try block around it.
void WriteAll(const std::string& file, std::string_view content) {
  fs::create_directories(fs::path(file).parent_path());
  Engine::WriteFileAtomic(file, content);
}

StorageException NotFound() { return StorageException(StorageExceptionCode::FileNotFound, "Unknown Vendor Error"); }

StorageException DiskError(const std::exception& error) {
  return StorageException(StorageExceptionCode::IntegratorVendorError, error.what());
}

}  // namespace

StorageMetadata FakeStorageIntegrator::Dummy() {
  return StorageMetadata("dummy", 0, "dummy/type", Core::DateTime{}, Core::DateTime{}, "DUMMY123");
}

std::string FakeStorageIntegrator::ToSidecarText(const StorageMetadata& metadata) {
  // The ordered type keeps keys as inserted; the plain json type would sort them.
  nlohmann::ordered_json json;
  json["rawMetadata"] = metadata.rawMetadata;
  json["fileName"] = metadata.fileName();
  json["fileSize"] = metadata.fileSize();
  json["contentType"] = metadata.contentType();
  json["createTime"] = StorageMetadata::IsoText(metadata.createTime());
  json["lastModifiedTime"] = StorageMetadata::IsoText(metadata.lastModifiedTime());
  json["md5hash"] = metadata.md5hash();
  // Text that is not valid UTF-8 makes dump throw, which WriteSidecar catches and turns into
  // Failed.
  return json.dump(-1, ' ', true);
}

StorageMetadata FakeStorageIntegrator::FromSidecarText(const std::string& text) {
  StorageMetadata metadata;
  // With exceptions turned off, broken text gives a discarded value. That is no object, so the
  // check below returns the default record.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) return metadata;
  if (const auto raw = json.find("rawMetadata"); raw != json.end() && raw->is_object()) {
    for (const auto& [key, value] : raw->items()) {
      if (value.is_string()) metadata.rawMetadata[key] = value.get<std::string>();
    }
  }
  // The six values are set after the raw entries, so their mirrors always match them.
  if (json.contains("fileName") && json["fileName"].is_string()) metadata.SetFileName(json["fileName"]);
  // A size stored as 12.5 or as a string is no integer and is skipped, as are the other fields
  // when their type does not fit.
  if (json.contains("fileSize") && json["fileSize"].is_number_integer()) metadata.SetFileSize(json["fileSize"]);
  if (json.contains("contentType") && json["contentType"].is_string()) metadata.SetContentType(json["contentType"]);
  if (json.contains("createTime") && json["createTime"].is_string()) {
    metadata.SetCreateTime(StorageMetadata::ParseIso(json["createTime"]));
  }
  if (json.contains("lastModifiedTime") && json["lastModifiedTime"].is_string()) {
    metadata.SetLastModifiedTime(StorageMetadata::ParseIso(json["lastModifiedTime"]));
  }
  if (json.contains("md5hash") && json["md5hash"].is_string()) metadata.SetMd5hash(json["md5hash"]);
  return metadata;
}

void FakeStorageIntegrator::InitSDK() {
  GeneralCoroutine::WaitForSeconds(
      kInitSeconds,
      [this] {
        storage_ref = Engine::DataFolder::Path() + "/" + FAKE_STORAGE_PATH;
        std::error_code error;
        // An error here does not stop the start-up: WriteAll creates missing folders again before
        // a write.
        fs::create_directories(storage_ref, error);
        InitializeSuccess();
      },
      true);
}

void FakeStorageIntegrator::UploadByteProcess(const Bytes& data, const std::string& targetPath, CustomMetadata& meta) {
  RunProcessState(StorageProcess::Preparing);
  RunProcessState(StorageProcess::Processing);
  // The lambda runs after this call has returned, so it holds its own copies of the bytes, path
  // and metadata. It is mutable because WriteSidecar takes the metadata by non-const reference.
  GeneralCoroutine::WaitForSeconds(
      kTransferSeconds,
      [this, data, targetPath, meta]() mutable {
        try {
          WriteAll(FilePath(targetPath), std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
        } catch (const std::exception& error) {
          RunProcessState(StorageProcess::Failed, DiskError(error));
          return;
        }
        // Reports 1 of 1, a finished transfer, rather than the real byte count.
        SetProgress(1, 1);
        WriteSidecar(targetPath, meta);
      },
      true);
}

void FakeStorageIntegrator::UploadMetadataProcess(const std::string& targetPath, CustomMetadata& meta) {
  RunProcessState(StorageProcess::Preparing);
  WriteSidecar(targetPath, meta);
}

void FakeStorageIntegrator::WriteSidecar(const std::string& targetPath, CustomMetadata& meta) {
  // Without a map the sidecar describes no one's leftovers: it is the plain dummy record.
  StorageMetadata record = Dummy();
  // A custom entry replaces a raw entry of the dummy record that has the same key.
  if (meta) {
    for (const auto& [key, value] : *meta) record.rawMetadata[key] = value;
  }
  _metadata = record;
  try {
    WriteAll(SidecarPath(FilePath(targetPath)), ToSidecarText(_metadata));
  } catch (const std::exception& error) {
    RunProcessState(StorageProcess::Failed, DiskError(error));
    return;
  }
  // Reads the record back after the wait, so the result normally shows what the disk holds. If the
  // sidecar cannot be read, the record set above stays and the operation still completes.
  GeneralCoroutine::WaitForSeconds(
      kMetadataSeconds,
      [this, targetPath] {
        std::string text;
        if (ReadAll(SidecarPath(FilePath(targetPath)), text)) _metadata = FromSidecarText(text);
        RunProcessState(StorageProcess::Completed);
      },
      true);
}

void FakeStorageIntegrator::DownloadByteProcess(const std::string& targetPath) {
  RunProcessState(StorageProcess::Preparing);
  RunProcessState(StorageProcess::Processing);
  GeneralCoroutine::WaitForSeconds(
      kTransferSeconds,
      [this, targetPath] {
        std::string content;
        // A file that cannot be read ends the download here, before its sidecar is looked at.
        if (!ReadAll(FilePath(targetPath), content)) {
          RunProcessState(StorageProcess::Failed, NotFound());
          return;
        }
        // The data must be in place before ReadSidecar, because that step sets Completed.
        SetResultData(Bytes(content.begin(), content.end()));
        SetProgress(1, 1);
        ReadSidecar(targetPath);
      },
      true);
}

void FakeStorageIntegrator::DownloadMetadataProcess(const std::string& targetPath) {
  RunProcessState(StorageProcess::Preparing);
  ReadSidecar(targetPath);
}

void FakeStorageIntegrator::ReadSidecar(const std::string& targetPath) {
  // A metadata download enters Processing here; a byte download is already in it.
  RunProcessState(StorageProcess::Processing);
  GeneralCoroutine::WaitForSeconds(
      kMetadataSeconds,
      [this, targetPath] {
        std::string text;
        if (ReadAll(SidecarPath(FilePath(targetPath)), text)) {
          _metadata = FromSidecarText(text);
        } else {
          std::error_code error;
          // A file without its sidecar is still there; only both missing is "not found".
          if (!fs::is_regular_file(FilePath(targetPath), error)) {
            RunProcessState(StorageProcess::Failed, NotFound());
            return;
          }
          // A file of 300 bytes without a sidecar is therefore described as "dummy" with size 0.
          _metadata = Dummy();
        }
        RunProcessState(StorageProcess::Completed);
      },
      true);
}

void FakeStorageIntegrator::DeleteFileProcess(const std::string& targetPath) {
  RunProcessState(StorageProcess::Preparing);
  RunProcessState(StorageProcess::Processing);
  GeneralCoroutine::WaitForSeconds(
      kTransferSeconds,
      [this, targetPath] {
        SetProgress(1, 1);
        std::error_code error;
        // With an error_code, removing a missing file is no error and does not throw, so deleting
        // a path that holds nothing still ends in Completed.
        fs::remove(FilePath(targetPath), error);
        fs::remove(SidecarPath(FilePath(targetPath)), error);
        RunProcessState(StorageProcess::Completed);
      },
      true);
}

}  // namespace Halvex::Framework::Storage::Integrator
