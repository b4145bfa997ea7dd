/*
 * Converts between numbers and the text of debug rows. The parsers share ParseWhole, which trims
 * the input and accepts it only if the entire remainder is a number; failure is an empty optional,
 * not an exception. The formatters build on TimeSpan's own arithmetic or on the debug slider's
 * format.
 */
#include "Framework/Sample/SampleText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "Framework/Package/Debug/DebugSlider.h"

namespace Halvex::Framework::Sample {

namespace {

// A plus before a minus is kept, so "+-5" is rejected later instead of being read as -5.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  // from_chars takes no explicit plus sign; a typed "+5" still means 5.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  return text;
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
  text = Trim(text);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "12abc" stops before the end and "99999999999" overflows an int, so both give none.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::string SampleText::TimeSpan(std::chrono::seconds span) {
  long long total = span.count();
  std::string sign;
  if (total < 0) {
    sign = "-";
    total = -total;
  }
  // For 93784 seconds this is 1; the remainders below give 02, 03 and 04, making "1.02:03:04".
  const long long days = total / 86400;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", total / 3600 % 24, total / 60 % 60, total % 60);
  return sign + (days > 0 ? std::to_string(days) + "." : std::string()) + buffer;
}

std::string SampleText::TwoDecimals(float value) { return Framework::Debug::DebugSlider::FormatValue(value); }

std::string SampleText::OptionalDigits(float value) {
  std::string text = TwoDecimals(value);
  if (text == "0") return {};
  if (text.starts_with("0.")) return text.substr(1);
  // Keeps the sign and drops the zero: "-0.5" becomes "-.5".
  if (text.starts_with("-0.")) return "-" + text.substr(2);
  return text;
}

std::optional<float> SampleText::ParseFloat(std::string_view text) {
  const std::optional<float> value = ParseWhole<float>(text);
  // from_chars also reads "inf" and "nan", which are refused here.
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

std::optional<int> SampleText::ParseInt(std::string_view text) { return ParseWhole<int>(text); }

}  // namespace Halvex::Framework::Sample
