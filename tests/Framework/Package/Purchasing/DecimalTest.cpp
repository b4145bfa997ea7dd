/*
 * Checks the fixed-point price type, which holds a 64-bit count of millionths. Text is parsed into
 * micros and written back in its shortest form, and text or whole numbers that do not fit are
 * refused instead of rounded.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Framework/Package/Purchasing/Decimal.h"

namespace Halvex::Framework::Purchasing {
namespace {

TEST(DecimalTest, ReadsAndWritesPlainDecimalTextExactly) {
  struct Case {
    const char* text;
    std::optional<std::int64_t> micros;
    const char* written;
  };
  // "0.1234567" fails because it has seven decimals and micros hold six. "99999999999999" fails
  // because times 1,000,000 it is about 1e20, beyond the 64-bit limit of about 9.2e18.
  const std::vector<Case> cases = {
      {"15000", 15'000'000'000, "15000"},
      {"0.99", 990'000, "0.99"},
      {"-2.5", -2'500'000, "-2.5"},
      {"+7.000001", 7'000'001, "7.000001"},
      {".5", 500'000, "0.5"},
      {"3000.000", 3'000'000'000, "3000"},
      {"0.1234567", std::nullopt, ""},
      {"12.", std::nullopt, ""},
      {"1,5", std::nullopt, ""},
      {"", std::nullopt, ""},
      {"-", std::nullopt, ""},
      {"99999999999999", std::nullopt, ""},
  };
  for (const Case& c : cases) {
    const std::optional<Decimal> parsed = Decimal::Parse(c.text);
    ASSERT_EQ(parsed.has_value(), c.micros.has_value()) << c.text;
    if (!parsed) continue;
    EXPECT_EQ(parsed->Micros(), *c.micros) << c.text;
    EXPECT_EQ(parsed->ToString(), c.written) << c.text;
  }
}

TEST(DecimalTest, KeepsWholeUnitsWithinRangeAndWritesTheLowestValue) {
  EXPECT_EQ(Decimal::FromInteger(3000), Decimal::FromMicros(3'000'000'000));
  EXPECT_LT(Decimal::FromInteger(-1), Decimal());
  // The limit divided by 1000 is about 9.2e15 units, which times 1,000,000 no longer fits.
  EXPECT_THROW(Decimal::FromInteger(std::numeric_limits<std::int64_t>::max() / 1000), std::overflow_error);
  // The lowest value has no positive counterpart in 64 bits, so writing it must not depend on
  // negating it.
  EXPECT_EQ(Decimal::FromMicros(std::numeric_limits<std::int64_t>::min()).ToString(), "-9223372036854.775808");
}

}  // namespace
}  // namespace Halvex::Framework::Purchasing
