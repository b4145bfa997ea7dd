/*
 * Converts a fixed-point amount, held as a signed count of millionths, to and from whole units and
 * text. Parse rejects malformed text with nullopt, while FromInteger throws when out of range.
 * ToString drops trailing zeros, so 1.50 parses and prints as 1.5.
 */
#include "Framework/Package/Purchasing/Decimal.h"

#include <limits>
#include <stdexcept>

namespace Halvex::Framework::Purchasing {

Decimal Decimal::FromInteger(std::int64_t units) {
  // Largest whole count whose product still fits; testing before multiplying avoids signed
  // overflow.
  constexpr std::int64_t limit = std::numeric_limits<std::int64_t>::max() / kMicrosPerUnit;
  if (units > limit || units < -limit) throw std::overflow_error("Decimal out of range");
  return Decimal(units * kMicrosPerUnit);
}

std::optional<Decimal> Decimal::Parse(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  const std::size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  // Text such as .5 is accepted; 5., a lone point and a lone sign are not.
  if (whole.empty() && fraction.empty()) return std::nullopt;
  if (point != std::string_view::npos && fraction.empty()) return std::nullopt;
  if (fraction.size() > 6) return std::nullopt;
  constexpr std::int64_t limit = std::numeric_limits<std::int64_t>::max() / kMicrosPerUnit;
  std::int64_t units = 0;
  for (const char c : whole) {
    if (c < '0' || c > '9') return std::nullopt;
    units = units * 10 + (c - '0');
    // Checked after each digit, so the next multiplication by ten cannot overflow.
    if (units > limit) return std::nullopt;
  }
  std::int64_t micros = 0;
  std::int64_t scale = kMicrosPerUnit;
  for (const char c : fraction) {
    if (c < '0' || c > '9') return std::nullopt;
    // For 1.05 the scale goes to 100000 and then 10000, adding 0 and 50000.
    scale /= 10;
    micros += (c - '0') * scale;
  }
  const std::int64_t value = units * kMicrosPerUnit + micros;
  return Decimal(negative ? -value : value);
}

std::string Decimal::ToString() const {
  // The magnitude as unsigned, so that the most negative value has one too.
  const bool negative = micros_ < 0;
  const std::uint64_t magnitude =
      negative ? static_cast<std::uint64_t>(-(micros_ + 1)) + 1 : static_cast<std::uint64_t>(micros_);
  std::string text = std::to_string(magnitude / kMicrosPerUnit);
  std::uint64_t fraction = magnitude % kMicrosPerUnit;
  if (fraction != 0) {
    std::string digits = std::to_string(fraction);
    // Restores leading zeros: 50000 becomes 050000, then 05 after trimming, giving 1.05.
    digits.insert(0, 6 - digits.size(), '0');
    while (digits.back() == '0') digits.pop_back();
    text += "." + digits;
  }
  return negative ? "-" + text : text;
}

}  // namespace Halvex::Framework::Purchasing
