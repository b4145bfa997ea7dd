#pragma once
// What the store reports about one stored file: six values, each mirrored as text into
// rawMetadata when set, beside the file's custom entries.
#include <cstdint>
#include <map>
#include <string>

#include "Framework/Package/Core/DateTime.h"

namespace Halvex::Framework::Storage {

class StorageMetadata {
 public:
  /// fileName and contentType "undefined", size 0, both times the zero date-time, md5hash
  /// empty: rawMetadata already holds all six keys.
  StorageMetadata();
  StorageMetadata(std::string fileName, std::int64_t fileSize, std::string contentType, Core::DateTime createTime,
                  Core::DateTime lastModifiedTime, std::string md5hash);
  /// The older two-value form: the rest as the parameterless constructor leaves it.
  StorageMetadata(std::string fileName, std::int64_t fileSize);

  const std::string& fileName() const { return _fileName; }
  /// Bytes.
  std::int64_t fileSize() const { return _fileSize; }
  const std::string& contentType() const { return _contentType; }
  const Core::DateTime& createTime() const { return _createTime; }
  const Core::DateTime& lastModifiedTime() const { return _lastModifiedTime; }
  const std::string& md5hash() const { return _md5hash; }

  void SetFileName(std::string value);
  void SetFileSize(std::int64_t value);
  void SetContentType(std::string value);
  void SetCreateTime(const Core::DateTime& value);
  void SetLastModifiedTime(const Core::DateTime& value);
  void SetMd5hash(std::string value);

  /// The date-time's default text form, "MM/dd/yyyy HH:mm:ss".
  static std::string DateText(const Core::DateTime& value);
  /// ISO 8601 to the second, "yyyy-MM-ddTHH:mm:ss".
  static std::string IsoText(const Core::DateTime& value);
  /// The ISO form read back; the zero date-time for text that is not one.
  static Core::DateTime ParseIso(const std::string& text);
  /// UTC calendar date of epoch milliseconds; the zero date-time for 0.
  static Core::DateTime FromUnixMilliseconds(std::int64_t milliseconds);

  std::map<std::string, std::string> rawMetadata;

 private:
  std::string _fileName;
  std::int64_t _fileSize = 0;
  std::string _contentType;
  Core::DateTime _createTime;
  Core::DateTime _lastModifiedTime;
  std::string _md5hash;
};

}  // namespace Halvex::Framework::Storage
