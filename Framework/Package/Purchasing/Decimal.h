#pragma once
// Money as the store reports it: a fixed-point number with six decimals (the store's millionths),
// so prices never pass through binary floating point.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Halvex::Framework::Purchasing {

class Decimal {
 public:
  static constexpr std::int64_t kMicrosPerUnit = 1'000'000;

  constexpr Decimal() = default;

  static constexpr Decimal FromMicros(std::int64_t micros) { return Decimal(micros); }
  /// Throws std::overflow_error beyond about nine trillion.
  static Decimal FromInteger(std::int64_t units);
  /// Plain decimal text with an optional sign and at most six decimals ("15000", "-0.99");
  /// nothing for anything else.
  static std::optional<Decimal> Parse(std::string_view text);

  constexpr std::int64_t Micros() const { return micros_; }
  /// The shortest exact text: no trailing zeros, no decimal point for whole numbers.
  std::string ToString() const;
  /// For analytics, which take binary numbers.
  double ToDouble() const { return static_cast<double>(micros_) / static_cast<double>(kMicrosPerUnit); }

  friend constexpr auto operator<=>(const Decimal&, const Decimal&) = default;

 private:
  constexpr explicit Decimal(std::int64_t micros) : micros_(micros) {}
  std::int64_t micros_ = 0;
};

}  // namespace Halvex::Framework::Purchasing
