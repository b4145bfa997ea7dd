#include "Engine/Device/DeviceLocale.h"

#include <cstdlib>

#include "Engine/Core/Log.h"

namespace Engine {

namespace {

const DeviceLocale kDefaultLocale{"en", "US"};

bool AllOf(std::string_view text, int (*test)(int)) {
  for (const char c : text) {
    if (test(static_cast<unsigned char>(c)) == 0) return false;
  }
  return true;
}

// Letters in the ASCII range only: a locale's codes never carry anything else, and the C
// classification functions would follow the process locale otherwise.
int IsAsciiLetter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ? 1 : 0; }
int IsAsciiDigit(int c) { return c >= '0' && c <= '9' ? 1 : 0; }

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

}  // namespace

std::optional<DeviceLocale> DeviceLocale::Parse(std::string_view name) {
  // language[_territory][.codeset][@modifier]; the codeset and modifier say nothing of the codes.
  if (const auto at = name.find('@'); at != std::string_view::npos) name = name.substr(0, at);
  if (const auto dot = name.find('.'); dot != std::string_view::npos) name = name.substr(0, dot);
  if (name == "C" || name == "POSIX") return kDefaultLocale;

  // Some systems hand out the tag form "en-US"; it reads the same.
  const auto separator = name.find_first_of("_-");
  const std::string_view language = name.substr(0, separator);
  const std::string_view country = separator == std::string_view::npos ? std::string_view{} : name.substr(separator + 1);

  if (language.size() < 2 || language.size() > 3 || !AllOf(language, IsAsciiLetter)) return std::nullopt;
  const bool letters = country.size() == 2 && AllOf(country, IsAsciiLetter);
  const bool region = country.size() == 3 && AllOf(country, IsAsciiDigit);  // "es_419"
  if (separator != std::string_view::npos && !letters && !region) return std::nullopt;
  return DeviceLocale{Lower(language), Upper(country)};
}

DeviceLocale DeviceLocale::FromEnvironment() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') continue;
    if (auto locale = Parse(value)) return *locale;
    // The C library falls back to the "C" locale for a name it cannot load; so does the device.
    Log::Warning(std::string("Device locale: ") + variable + " is not a locale name, using en_US");
    return kDefaultLocale;
  }
  return kDefaultLocale;
}

}  // namespace Engine
