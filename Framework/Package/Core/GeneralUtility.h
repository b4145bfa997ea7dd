#pragma once
// Small shared operations: device time, days, dates, hashes, folders and files, enumeration
// names and the screen's orientation.
//
// Dates are DateTime values. Parsing uses fixed, culture-free rules (ASCII digits, "/" and ":"
// as separators), which is what the invariant culture gives.
#include <array>
#include <chrono>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Framework/Package/Core/DateTime.h"
#include "Framework/Package/Core/EnumMember.h"
#include "Framework/Package/Core/Orientation.h"

namespace Halvex::Framework::Core {

class GeneralUtility {
 public:
  static constexpr DateTime EPOCH{1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc};
  /// Tried in this order by ConvertStringToDateTime.
  static constexpr std::array<std::string_view, 4> formats = {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm",
                                                               "dd/MM/yyyy", "dd/MM/yy"};

  GeneralUtility() = delete;

  /// The device's UTC clock in whole milliseconds since EPOCH.
  static std::int64_t GetCurrentDeviceTime();
  /// Same UTC day number (milliseconds / 86400000).
  static bool IsSameDay(std::int64_t time1, std::int64_t time2);
  /// The text parsed exactly against `formats` (day first); the default date when none fits.
  static DateTime ConvertStringToDateTime(std::string_view s);
  /// Milliseconds since EPOCH of the date taken as universal time (a Local or Unspecified date
  /// is converted from the device's time zone first). Throws std::invalid_argument for a date
  /// whose fields are out of range.
  static std::int64_t ConvertToUnixTimeStamp(const DateTime& date);
  /// Whole seconds, halves going to the even second.
  static std::chrono::seconds ConvertMillisecondToTimeSpan(std::int64_t date);
  /// CRC-32 of the text's ASCII bytes (each non-ASCII character becomes "?") as 8 hex digits.
  static std::string GetHash(std::string_view stringToHash);
  /// CRC-32 of the bytes as 8 upper-case hex digits.
  static std::string GetHash(std::span<const std::uint8_t> byteTohash);
  static std::string GetDirectoryHash(const std::string& path);
  /// Creates the folder (and its parents) when it does not exist.
  static void CreateDirectory(const std::string& dirPath);
  /// Creates an empty file when none exists; an existing file is left as it is. Throws
  /// std::runtime_error when the file cannot be created.
  static void CreateFile(const std::string& filePath);

  /// The member named exactly `name`; throws std::invalid_argument when there is none.
  template <NamedEnum T>
  static T ToEnum(std::string_view name) {
    if (std::optional<T> value = FindEnumValue<T>(name)) return *value;
    throw std::invalid_argument("Requested value '" + std::string(name) + "' was not found.");
  }

  /// Portrait when the screen is narrower than it is tall; a square screen is landscape.
  static Orientation GetDeviceCurrentOrientation();
};

}  // namespace Halvex::Framework::Core
