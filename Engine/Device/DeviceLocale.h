#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// The device locale as a language code (lower case, "id") and a country code (upper case, "ID";
/// empty when the locale names none).
struct DeviceLocale {
  std::string language;
  std::string country;

  /// Reads a POSIX locale name such as "id_ID.UTF-8" or "sr_RS@latin"; "C" and "POSIX" (with
  /// any codeset) read as "en"/"US". Nothing for a name that is not a locale.
  static std::optional<DeviceLocale> Parse(std::string_view name);
  /// The locale that messages use: the first non-empty of LC_ALL, LC_MESSAGES and LANG, as
  /// POSIX orders them; "en"/"US" when none is set or the name cannot be read.
  static DeviceLocale FromEnvironment();

  friend bool operator==(const DeviceLocale&, const DeviceLocale&) = default;
};

}  // namespace Engine
