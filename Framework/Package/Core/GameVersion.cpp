/*
 * Turns dotted version text into numbers, an ordering code or shortened text. Most readers first
 * pass the pattern check and then split at the dots; GetBuildNumber cuts the text without that
 * check. GetVersionCode relies on GetVersionNumber, whose empty result for unreadable text becomes
 * 0.
 */
#include "Framework/Package/Core/GameVersion.h"

#include <charconv>
#include <cstdint>
#include <regex>

namespace Halvex::Framework::Core {

namespace {

// Returns views into `text`, which must outlive them. Empty parts are kept, so "1..2" gives "1",
// "" and "2".
std::vector<std::string_view> SplitDots(std::string_view text) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = text.find('.', start);
    if (dot == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, dot - start));
    start = dot + 1;
  }
}

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A whole 32-bit integer with optional surrounding white space and sign, as the platform's
// integer parser accepts it.
std::optional<int> ParseInt(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  // from_chars accepts a minus but no plus, so the plus is removed here; without the second test
  // "+-5" would be read as -5.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A part such as "3b" stops the parser before the end, and a number beyond int sets the error;
  // both are refused.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

bool GameVersion::IsVersionValid(std::string_view buildVersion) {
  // Compiled once, on the first call, because building a regex is costly.
  static const std::regex pattern("[0-9]+.[0-9].[0-9]+.[0-9]+.[0-9]");
  return std::regex_search(buildVersion.begin(), buildVersion.end(), pattern);
}

std::optional<std::vector<int>> GameVersion::GetVersionNumber(std::string_view buildVersion) {
  if (!IsVersionValid(buildVersion)) return std::nullopt;
  std::vector<int> numbers;
  for (std::string_view part : SplitDots(buildVersion)) {
    const std::optional<int> number = ParseInt(part);
    // Passing the pattern does not make every part numeric: "v2.1.0.3.1" contains a match, but its
    // first part "v2" ends here.
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  return numbers;
}

int GameVersion::GetVersionCode(std::string_view buildVersion) {
  const std::optional<std::vector<int>> numbers = GetVersionNumber(buildVersion);
  // The pattern's dots also match digits, so "123456789" passes as a single part; the size test
  // keeps the loop below in bounds.
  if (!numbers || numbers->size() < 5) return 0;
  // Unsigned arithmetic wraps by definition; converting back gives the 32-bit signed result.
  constexpr std::uint32_t kWeights[5] = {100000000u, 1000000u, 10000u, 100u, 10u};
  std::uint32_t code = 0;
  // "2.1.0.3.1" gives 200000000 + 1000000 + 0 + 300 + 10 = 201000310.
  for (std::size_t i = 0; i < 5; ++i) code += static_cast<std::uint32_t>((*numbers)[i]) * kWeights[i];
  return static_cast<std::int32_t>(code);
}

std::string GameVersion::GetAppVersion(std::string_view buildVersion) {
  if (!IsVersionValid(buildVersion)) return {};
  const std::vector<std::string_view> parts = SplitDots(buildVersion);
  std::string appVersion;
  for (std::size_t i = 0; i < parts.size() && i < 3; ++i) {
    if (i > 0) appVersion += '.';
    appVersion += parts[i];
  }
  return appVersion;
}

std::string GameVersion::GetBuildNumber(std::string_view buildVersion) {
  std::size_t end = 0;
  for (int dots = 0; dots < 3; ++dots) {
    // Each search starts just past the previous dot; in "2.1.0.3.1" the third is at index 5,
    // leaving "2.1.0".
    end = buildVersion.find('.', dots == 0 ? 0 : end + 1);
    if (end == std::string_view::npos) return std::string(buildVersion);
  }
  return std::string(buildVersion.substr(0, end));
}

std::string GameVersion::GetBuildVersion(const std::vector<int>& versionNumber) {
  std::string text;
  for (std::size_t i = 0; i < versionNumber.size(); ++i) {
    if (i > 0) text += '.';
    text += std::to_string(versionNumber[i]);
  }
  return text;
}

}  // namespace Halvex::Framework::Core
