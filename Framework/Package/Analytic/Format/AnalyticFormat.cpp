/*
 * Rewrites event names into other letter cases and sorts boxed values into numeric, text or
 * invalid. The name methods cut the text with Split, change the first letter of each segment and
 * join the segments again; the other letters stay as they are. The value methods depend on the
 * held type alone, so a text such as "12" is not numeric.
 */
#include "Framework/Package/Analytic/Format/AnalyticFormat.h"

#include <cctype>
#include <type_traits>
#include <variant>

namespace Halvex::Framework::Analytic::Format {

std::string AnalyticFormat::ToCapitalizedCase(std::string_view text) {
  std::string result(text);
  // The cast to unsigned char is needed because std::toupper is undefined for negative values,
  // which a plain char can hold.
  if (!result.empty()) result[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(result[0])));
  return result;
}

std::string AnalyticFormat::ToCamelCase(std::string_view text) {
  std::string result(text);
  if (!result.empty()) result[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(result[0])));
  return result;
}

std::string AnalyticFormat::ToCamelCaseFormat(std::string_view text) {
  std::string result;
  bool first = true;
  // "Qvr.Session.FirstPlay" becomes "qvr.session.firstPlay"; underscores do not split here.
  for (const std::string& segment : Split(text, ".")) {
    if (!first) result += '.';
    result += ToCamelCase(segment);
    first = false;
  }
  return result;
}

AnalyticValueType AnalyticFormat::GetAnalyticValueType(const AnalyticValue& value) {
  return std::visit(
      [](const auto& v) {
        using V = std::decay_t<decltype(v)>;
        // These types must match the ones GetNumericAnalyticValue converts, or a value reported as
        // numeric would read as 0.
        if constexpr (std::is_same_v<V, int> || std::is_same_v<V, float> || std::is_same_v<V, double>) {
          return AnalyticValueType::Numeric;
        } else if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, std::string>) {
          return AnalyticValueType::String;
        } else {
          return AnalyticValueType::Invalid;
        }
      },
      value.Get());
}

float AnalyticFormat::GetNumericAnalyticValue(const AnalyticValue& value) {
  return std::visit(
      [](const auto& v) -> float {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, int> || std::is_same_v<V, float> || std::is_same_v<V, double>) {
          // A float holds whole numbers exactly only up to 16,777,216; larger ones may be rounded.
          return static_cast<float>(v);
        } else {
          // Since a real 0 looks the same, check GetAnalyticValueType first.
          return 0.0f;
        }
      },
      value.Get());
}

std::string AnalyticFormat::GetStringAnalyticValue(const AnalyticValue& value) {
  // A flag counts as text and gives "True" or "False"; a number gives empty text.
  return GetAnalyticValueType(value) == AnalyticValueType::String ? value.ToText() : std::string();
}

std::vector<std::string> AnalyticFormat::Split(std::string_view text, std::string_view separators) {
  // Starting with one empty segment keeps back() valid and makes empty text give one segment;
  // "a..b" gives "a", an empty one and "b".
  std::vector<std::string> segments(1);
  for (const char c : text) {
    if (separators.find(c) != std::string_view::npos) {
      segments.emplace_back();
    } else {
      segments.back() += c;
    }
  }
  return segments;
}

std::string AnalyticFormat::CapitalizedSegments(std::string_view text) {
  std::string joined;
  // A flag rather than a test for empty text, so a leading separator is kept: ".a" becomes "_A",
  // and "qvr.session_count" becomes "Qvr_Session_Count".
  bool first = true;
  for (const std::string& segment : Split(text, "._")) {
    if (!first) joined += '_';
    joined += ToCapitalizedCase(segment);
    first = false;
  }
  return joined;
}

}  // namespace Halvex::Framework::Analytic::Format
