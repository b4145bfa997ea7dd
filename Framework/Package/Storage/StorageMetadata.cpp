/*
 * Keeps each metadata value twice, typed in a member and as text in rawMetadata, by routing the
 * constructors through the same setters callers use. The copy goes one way: editing rawMetadata
 * directly leaves the typed members as they were. The static functions convert date-times to and
 * from text and from epoch milliseconds, giving the default DateTime for input they do not accept.
 */
#include "Framework/Package/Storage/StorageMetadata.h"

#include <cstdio>
#include <utility>

namespace Halvex::Framework::Storage {

StorageMetadata::StorageMetadata() {
  SetFileName("undefined");
  SetFileSize(0);
  SetContentType("undefined");
  SetCreateTime(Core::DateTime{});
  SetLastModifiedTime(Core::DateTime{});
  SetMd5hash("");
}

StorageMetadata::StorageMetadata(std::string fileName, std::int64_t fileSize, std::string contentType,
                                 Core::DateTime createTime, Core::DateTime lastModifiedTime, std::string md5hash) {
  SetFileName(std::move(fileName));
  SetFileSize(fileSize);
  SetContentType(std::move(contentType));
  SetCreateTime(createTime);
  SetLastModifiedTime(lastModifiedTime);
  SetMd5hash(std::move(md5hash));
}

// Delegates first, so all six keys exist before the two given values overwrite their defaults.
StorageMetadata::StorageMetadata(std::string fileName, std::int64_t fileSize) : StorageMetadata() {
  SetFileName(std::move(fileName));
  SetFileSize(fileSize);
}

void StorageMetadata::SetFileName(std::string value) {
  // The member takes the string first and the map copies from the member, because value is
  // moved-from after this line.
  _fileName = std::move(value);
  rawMetadata["fileName"] = _fileName;
}

void StorageMetadata::SetFileSize(std::int64_t value) {
  _fileSize = value;
  rawMetadata["fileSize"] = std::to_string(value);
}

void StorageMetadata::SetContentType(std::string value) {
  _contentType = std::move(value);
  rawMetadata["contentType"] = _contentType;
}

void StorageMetadata::SetCreateTime(const Core::DateTime& value) {
  _createTime = value;
  rawMetadata["createTime"] = DateText(value);
}

void StorageMetadata::SetLastModifiedTime(const Core::DateTime& value) {
  _lastModifiedTime = value;
  rawMetadata["lastModifiedTime"] = DateText(value);
}

void StorageMetadata::SetMd5hash(std::string value) {
  _md5hash = std::move(value);
  rawMetadata["md5hash"] = _md5hash;
}

std::string StorageMetadata::DateText(const Core::DateTime& value) {
  char text[40];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", value.month, value.day, value.year, value.hour,
                value.minute, value.second);
  return text;
}

std::string StorageMetadata::IsoText(const Core::DateTime& value) {
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", value.year, value.month, value.day, value.hour,
                value.minute, value.second);
  return text;
}

Core::DateTime StorageMetadata::ParseIso(const std::string& text) {
  Core::DateTime value;
  char separator = 0;
  // %c accepts whatever stands between date and time, to be checked below, which makes seven
  // conversions. Text after the seconds is not read: "2024-03-01T12:30:45.678Z" yields 12:30:45
  // and drops the fraction.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d", &value.year, &value.month, &value.day, &separator,
                  &value.hour, &value.minute, &value.second) != 7 ||
      separator != 'T' || !value.IsValid()) {
    // Returns a fresh object because sscanf may already have filled some fields of value.
    return Core::DateTime{};
  }
  if (text.ends_with("Z")) value.kind = Core::DateTimeKind::Utc;
  return value;
}

Core::DateTime StorageMetadata::FromUnixMilliseconds(std::int64_t milliseconds) {
  // Times before 1970 are treated like 0, so the divisions below see only positive numbers.
  if (milliseconds <= 0) return Core::DateTime{};
  // Days since 1970-01-01 to a civil date (proleptic Gregorian).
  std::int64_t days = milliseconds / 86'400'000;
  std::int64_t rest = milliseconds % 86'400'000;
  // Moves the origin to 0000-03-01. With years starting in March the leap day comes last, and
  // 146'097 days make one 400-year era.
  days += 719'468;
  const std::int64_t era = days / 146'097;
  const std::int64_t dayOfEra = days - era * 146'097;
  // Takes out leap days before dividing by 365. For 2000-02-29, 11'016 days become 730'484, giving
  // era 4, dayOfEra 146'096 and yearOfEra 399.
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // Months count from March as 0. The same date has dayOfYear 365, so monthIndex is 11, the day
  // 365 - 337 + 1 = 29 and the month 2.
  const std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;
  Core::DateTime value;
  value.day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
  value.month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
  // January and February close the March-based year, so they belong to the next calendar year: 399
  // + 1600 + 1 = 2000.
  value.year = static_cast<int>(yearOfEra + era * 400 + (value.month <= 2 ? 1 : 0));
  value.hour = static_cast<int>(rest / 3'600'000);
  rest %= 3'600'000;
  value.minute = static_cast<int>(rest / 60'000);
  rest %= 60'000;
  value.second = static_cast<int>(rest / 1000);
  value.millisecond = static_cast<int>(rest % 1000);
  value.kind = Core::DateTimeKind::Utc;
  return value;
}

}  // namespace Halvex::Framework::Storage
