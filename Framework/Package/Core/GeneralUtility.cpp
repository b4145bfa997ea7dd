/*
 * Gathers stateless helpers for time, hashing, files and screen orientation. Date text is matched
 * against a list of patterns to fill a DateTime, which can then become Unix milliseconds, read as
 * UTC or as device time according to its kind. Unreadable date text quietly gives the default
 * date, whereas invalid fields, failed local conversions and failed file creation throw.
 */
#include "Framework/Package/Core/GeneralUtility.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <vector>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Screen.h"
#include "Framework/Package/Core/CRC32.h"
#include "Framework/Package/Core/CheckSum.h"

namespace Halvex::Framework::Core {

namespace {

constexpr std::int64_t kMillisecondsPerDay = 86400000;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads exactly `count` ASCII digits at `pos`.
bool ReadDigits(std::string_view text, std::size_t& pos, std::size_t count, int& value) {
  // `pos` moves only on success, but `value` may already hold some of the digits when a later
  // character fails.
  if (pos + count > text.size()) return false;
  value = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const char c = text[pos + i];
    if (!IsDigit(c)) return false;
    value = value * 10 + (c - '0');
  }
  pos += count;
  return true;
}

// An exact parse of `text` against one pattern of dd, MM, yyyy, yy, HH, mm, ss and literals.
bool ParseExact(std::string_view text, std::string_view pattern, DateTime& date) {
  // Filled separately so that `date` stays untouched when the match fails. Its kind remains
  // Unspecified, so a parsed date later converts as local time.
  DateTime parsed;
  std::size_t pos = 0;
  std::size_t p = 0;
  while (p < pattern.size()) {
    const char token = pattern[p];
    // Equal neighbouring characters form one token: "dd/MM/yyyy" splits into runs of 2, 1, 2, 1
    // and 4. Only the year's digit count follows the run length; the other fields read two digits.
    std::size_t run = 1;
    while (p + run < pattern.size() && pattern[p + run] == token) ++run;
    int value = 0;
    switch (token) {
      case 'd':
        if (!ReadDigits(text, pos, 2, parsed.day)) return false;
        break;
      case 'M':
        if (!ReadDigits(text, pos, 2, parsed.month)) return false;
        break;
      case 'y':
        if (!ReadDigits(text, pos, run, value)) return false;
        // Two-digit years fall in 1950..2049.
        parsed.year = run == 2 ? (value > 49 ? 1900 + value : 2000 + value) : value;
        break;
      case 'H':
        if (!ReadDigits(text, pos, 2, parsed.hour)) return false;
        break;
      case 'm':
        if (!ReadDigits(text, pos, 2, parsed.minute)) return false;
        break;
      case 's':
        if (!ReadDigits(text, pos, 2, parsed.second)) return false;
        break;
      default:
        for (std::size_t i = 0; i < run; ++i) {
          if (pos >= text.size() || text[pos] != token) return false;
          ++pos;
        }
        break;
    }
    p += run;
  }
  // Leftover text fails the match, and the calendar check refuses well-formed but impossible dates
  // such as 31 February.
  if (pos != text.size() || !parsed.IsValid()) return false;
  date = parsed;
  return true;
}

// Counts from 1970-01-01, which is 0; earlier dates are negative.
std::int64_t DaysSinceEpoch(int year, int month, int day) {
  const std::chrono::sys_days days{std::chrono::year(year) / std::chrono::month(static_cast<unsigned>(month)) /
                                   std::chrono::day(static_cast<unsigned>(day))};
  return days.time_since_epoch().count();
}

std::int64_t UtcMilliseconds(const DateTime& date) {
  // The day count is 64-bit, so the whole sum is too. One day, one second and 5 ms after the epoch
  // gives 86401 seconds, then 86401005.
  const std::int64_t seconds = DaysSinceEpoch(date.year, date.month, date.day) * 86400 + date.hour * 3600 +
                               date.minute * 60 + date.second;
  return seconds * 1000 + date.millisecond;
}

// The UTC milliseconds of a wall-clock time in the device's time zone.
std::int64_t LocalToUtcMilliseconds(const DateTime& date) {
  std::tm local{};
  // std::tm counts years from 1900 and months from 0, so March 2024 is stored as 124 and 2.
  local.tm_year = date.year - 1900;
  local.tm_mon = date.month - 1;
  local.tm_mday = date.day;
  local.tm_hour = date.hour;
  local.tm_min = date.minute;
  local.tm_sec = date.second;
  // A negative value lets mktime work out whether daylight saving applies.
  local.tm_isdst = -1;
  // mktime fills the weekday on success only; -1 is also a valid result.
  local.tm_wday = -1;
  const std::time_t seconds = std::mktime(&local);
  if (seconds == static_cast<std::time_t>(-1) && local.tm_wday == -1) {
    throw std::invalid_argument("GeneralUtility: the local time cannot be converted to universal time");
  }
  return static_cast<std::int64_t>(seconds) * 1000 + date.millisecond;
}

std::string Hex8(std::uint32_t value) {
  // Eight digits and the terminator; padding keeps the width fixed, so 0x1A becomes "0000001A".
  char text[9];
  std::snprintf(text, sizeof text, "%08X", value);
  return std::string(text, 8);
}

}  // namespace

std::int64_t GeneralUtility::GetCurrentDeviceTime() { return Engine::DeviceClock::UtcNowMilliseconds(); }

bool GeneralUtility::IsSameDay(std::int64_t time1, std::int64_t time2) {
  // Days change at multiples of 86400000 with no time-zone shift: 86399999 is in day 0 and
  // 86400000 in day 1.
  return time1 / kMillisecondsPerDay == time2 / kMillisecondsPerDay;
}

DateTime GeneralUtility::ConvertStringToDateTime(std::string_view s) {
  DateTime date;
  // The first pattern that fits wins, so the order of `formats` settles text that several could
  // read.
  for (std::string_view pattern : formats) {
    if (ParseExact(s, pattern, date)) return date;
  }
  return DateTime{};
}

std::int64_t GeneralUtility::ConvertToUnixTimeStamp(const DateTime& date) {
  // Must come first, as the conversions below rely on fields within their ranges.
  if (!date.IsValid()) throw std::invalid_argument("GeneralUtility: the date's fields are out of range");
  return date.kind == DateTimeKind::Utc ? UtcMilliseconds(date) : LocalToUtcMilliseconds(date);
}

std::chrono::seconds GeneralUtility::ConvertMillisecondToTimeSpan(std::int64_t date) {
  // Floor division keeps the remainder in [0, 1000) for negative spans too.
  std::int64_t seconds = date / 1000;
  std::int64_t remainder = date % 1000;
  if (remainder < 0) {
    remainder += 1000;
    --seconds;
  }
  // Rounds to the nearest second with ties going to the even one: 1500 and 2500 both give 2. For
  // -1500 the floor is -2 with remainder 500, and -2 stays.
  if (remainder > 500 || (remainder == 500 && seconds % 2 != 0)) ++seconds;
  return std::chrono::seconds(seconds);
}

// Hashes an ASCII form of the text, so strings that differ only in which non-ASCII characters they
// hold get the same hash.
std::string GeneralUtility::GetHash(std::string_view stringToHash) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(stringToHash.size());
  for (std::size_t i = 0; i < stringToHash.size();) {
    const auto lead = static_cast<unsigned char>(stringToHash[i]);
    if (lead < 0x80) {
      bytes.push_back(lead);
      ++i;
      continue;
    }
    // One "?" per character: skip the continuation bytes of a UTF-8 sequence.
    bytes.push_back('?');
    // The lead byte tells the sequence length, and a stray continuation byte counts as 1. The loop
    // below stops early at a cut-off sequence, so the following character is not swallowed.
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    std::size_t next = i + 1;
    while (next < stringToHash.size() && next < i + length &&
           (static_cast<unsigned char>(stringToHash[next]) & 0xC0) == 0x80) {
      ++next;
    }
    i = next;
  }
  return GetHash(std::span<const std::uint8_t>(bytes));
}

std::string GeneralUtility::GetHash(std::span<const std::uint8_t> byteTohash) {
  // The ASCII bytes "123456789" give "CBF43926", the usual CRC-32 check value.
  return Hex8(CRC32::Compute(byteTohash));
}

std::string GeneralUtility::GetDirectoryHash(const std::string& path) { return CheckSum::DirHash(path); }

// Creates missing parents as well, and an existing directory is no error.
void GeneralUtility::CreateDirectory(const std::string& dirPath) { std::filesystem::create_directories(dirPath); }

void GeneralUtility::CreateFile(const std::string& filePath) {
  std::error_code error;
  // A failed existence test does not throw here; the open below then decides. fopen creates no
  // folders, so the parent must already exist.
  if (std::filesystem::exists(filePath, error)) return;
  // "a" creates without truncating, so a file made meanwhile by someone else keeps its bytes.
  std::FILE* file = std::fopen(filePath.c_str(), "ab");
  if (file == nullptr) throw std::runtime_error("GeneralUtility: cannot create the file \"" + filePath + "\"");
  std::fclose(file);
}

Orientation GeneralUtility::GetDeviceCurrentOrientation() {
  // The comparison is strict, so a square screen counts as Landscape.
  return Engine::Screen::Width() < Engine::Screen::Height() ? Orientation::Portrait : Orientation::Landscape;
}

}  // namespace Halvex::Framework::Core
