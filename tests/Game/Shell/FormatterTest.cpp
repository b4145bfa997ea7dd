/*
 * Compares the game's Indonesian currency, duration, size-tag, reward and vector formatting with
 * exact expected results. The table tests loop over their rows with non-fatal checks, so a wrong
 * row is reported with its input and the rest still run. The periodic-text tests also need a
 * source of room income, which Formatter keeps as static state: the fixture installs a recording
 * callback for its own tests and removes it afterwards. The test without a source relies on that
 * removal.
 */
#include "Game/Shell/Formatter.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Game/Database/PeriodicRewardDB.h"

namespace {

using Halvex::Vadozu::Pyrel::Database::PeriodicRewardDB;
using Halvex::Vadozu::Pyrel::Shell::Formatter;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr float kNaNf = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinityf = std::numeric_limits<float>::infinity();

// One amount and its expected text. With largeSmall set, braces enclose the number and the space
// before the word goes, so 1500 gives {1.50}rb instead of 1.50 rb. GetLargeSmallText can turn such
// braces into size tags.
struct MoneyCase {
  double value;
  bool largeSmall;
  std::string text;
};

// The count of whole digits picks the scale before rounding, so a text can read past its scale's
// end: 999999 has six digits, stays in rb, and 999.999 rounds to 1000.00. The 1005 row guards the
// rounding: 1.005 as a double lies slightly below the half, so rounding the binary quotient would
// give 1.00, not 1.01. DBL_MAX has 309 digits, so it is scaled by 1e306 and reads 179.77.
TEST(FormatterDoubleToCurrency, WritesTheWholeNumberOrTheScaledAmountAndItsWord) {
  const std::vector<MoneyCase> cases = {
      // Worked examples.
      {999, false, "999"},
      {1000, false, "1.00 rb"},
      {12340, false, "12.34 rb"},
      {1500000, false, "1.50 jt"},
      {2e15, false, "2.00 aa"},
      {1500, true, "{1.50}rb"},
      {999, true, "{999}"},
      // Below 1,000 the amount rounds to a whole number, halves away from zero.
      {999.5, false, "1000"},
      {999.4, false, "999"},
      {2.5, false, "3"},
      {0.5, false, "1"},
      {0.25, false, "0"},
      {0, false, "0"},
      // Negative values have no digit count and keep the whole-number form at any size.
      {-0.4, false, "0"},
      {-2.5, false, "-3"},
      {-1500, false, "-1500"},
      {-1500, true, "{-1500}"},
      {-1e20, false, "-100000000000000000000"},
      // Each scale starts where the previous one ends.
      {999999, false, "1000.00 rb"},
      {1e6, false, "1.00 jt"},
      {999e6, false, "999.00 jt"},
      {1e9, false, "1.00 M"},
      {45.5e9, false, "45.50 M"},
      {1e12, false, "1.00 T"},
      {999e12, false, "999.00 T"},
      {1e15, false, "1.00 aa"},
      {1e18, false, "1.00 ab"},
      {5e92, false, "500.00 az"},
      {2e93, false, "2.00 ba"},
      {1.23e300, false, "1.23 dr"},
      {DBL_MAX, false, "179.77 dt"},
      {1.5e15, true, "{1.50}aa"},
      // Two decimals, rounded as the decimal the amount reads as.
      {1005, false, "1.01 rb"},
      {1004.9, false, "1.00 rb"},
      {12345, false, "12.35 rb"},
      {123456789, false, "123.46 jt"},
      // Values that cannot be scaled never reach an integer conversion.
      {kNaN, false, "NaN"},
      {kNaN, true, "{NaN}"},
      {kInfinity, false, "Infinity"},
      {-kInfinity, false, "-Infinity"},
  };
  for (const MoneyCase& c : cases) {
    EXPECT_EQ(Formatter::DoubleToCurrency(c.value, c.largeSmall), c.text)
        << "value " << c.value << " largeSmall " << c.largeSmall;
  }
}

struct SymbolCase {
  int digit;
  std::string symbol;
};

TEST(FormatterCurrencySymbol, GeneralWordsCoverThreeDigitsEach) {
  const std::vector<SymbolCase> cases = {{4, "rb"}, {6, "rb"}, {7, "jt"},  {9, "jt"},
                                         {10, "M"}, {12, "M"}, {13, "T"}, {15, "T"}, {40, "T"}};
  for (const SymbolCase& c : cases) EXPECT_EQ(Formatter::GeneralCurrencySymbol(c.digit), c.symbol) << c.digit;
}

// The rows fit an index of (digit - 16) / 3 in whole numbers, split by 26: the quotient gives the
// first letter and the remainder the second. For 94 digits the index is 26, giving ba; for 309 it
// is 97 = 3 * 26 + 19, giving dt.
TEST(FormatterCurrencySymbol, CodesAdvanceTheSecondLetterEveryThreeDigitsAndTheFirstEverySeventyEight) {
  const std::vector<SymbolCase> cases = {{16, "aa"},  {18, "aa"},  {19, "ab"},  {91, "az"},  {93, "az"},
                                         {94, "ba"},  {172, "ca"}, {306, "ds"}, {307, "dt"}, {309, "dt"}};
  for (const SymbolCase& c : cases) EXPECT_EQ(Formatter::CustomCurrencySymbol(c.digit), c.symbol) << c.digit;
}

struct DurationCase {
  float second;
  std::string text;
};

// Rows sit on both sides of each unit's edge. A month counts as 30 days and a year as 360, so
// 31104000 seconds is one year. The row below it is 31103990 because floats of this size step by
// 2, and 31103999 would round up to the full year.
TEST(FormatterSecondToLongTime, CountsTheLargestUnitThatFits) {
  const std::vector<DurationCase> cases = {
      {-5, "0 detik"},          {0, "0 detik"},           {59.9f, "59 detik"},     {60, "1 menit"},
      {90, "1 menit"},          {3599, "59 menit"},       {3600, "1 jam"},         {7200, "2 jam"},
      {86399, "23 jam"},        {86400, "1 hari"},        {604799, "6 hari"},      {604800, "1 minggu"},
      {691200, "1 minggu"},     {2591999, "4 minggu"},    {2592000, "1 bulan"},    {31103990, "11 bulan"},
      {31104000, "1 tahun"},    {1e9f, "32 tahun"},
      // A count beyond 32 bits saturates; NaN counts as no time.
      {1e30f, "2147483647 tahun"}, {kInfinityf, "2147483647 tahun"}, {kNaNf, "0 detik"},
      {-kInfinityf, "0 detik"},
  };
  for (const DurationCase& c : cases) EXPECT_EQ(Formatter::SecondToLongTime(c.second), c.text) << c.second;
}

// The clock form includes exactly one day: the fraction is cut first, so 86400.5 still shows a
// clock and 86401 turns to words. Negative spans stay a clock and round down, so -0.5 reads as one
// second. Minus infinity stops at -2147483648 seconds, which is 24855 days, 3 hours, 14 minutes
// and 8 seconds.
TEST(FormatterSecondToDigitalTime, ShowsAClockUpToADayAndWordsBeyond) {
  const std::vector<DurationCase> cases = {
      {0, "00:00:00"},
      {59.9f, "00:00:59"},
      {300, "00:05:00"},
      {3661, "01:01:01"},
      {86399, "23:59:59"},
      {86400, "1.00:00:00"},
      {86400.5f, "1.00:00:00"},
      {86401, "1 hari"},
      {700000, "1 minggu"},
      {-300, "-00:05:00"},
      {-0.5f, "-00:00:01"},
      {-90061, "-1.01:01:01"},
      {kNaNf, "00:00:00"},
      {kInfinityf, "2147483647 tahun"},
      {-kInfinityf, "-24855.03:14:08"},
  };
  for (const DurationCase& c : cases) EXPECT_EQ(Formatter::SecondToDigitalTime(c.second), c.text) << c.second;
}

TEST(FormatterSecondToDigitalMinute, ShowsMinutesAndSecondsHeldBelowAnHour) {
  const std::vector<DurationCase> cases = {
      {0, "00:00"},      {59.9f, "00:59"},  {61, "01:01"},          {600, "10:00"},
      {3540, "59:00"},   {3600, "59:59"},   {1e9f, "59:59"},        {kInfinityf, "59:59"},
      // A countdown just past its end never shows a negative clock.
      {-0.5f, "00:00"},  {-65, "00:00"},    {kNaNf, "00:00"},
  };
  for (const DurationCase& c : cases) EXPECT_EQ(Formatter::SecondToDigitalMinute(c.second), c.text) << c.second;
}

// The pair shifts with size: minutes and seconds below an hour, hours and minutes below a day,
// then days and hours. The smaller unit is cut, not rounded: 1e7 seconds leave 64000 after 115
// days, or 17 whole hours. Infinity is held at 2147483647 seconds.
TEST(FormatterSecondToTwoVariable, NamesTheTwoLargestUnits) {
  const std::vector<DurationCase> cases = {
      {0, "0 menit 0 detik"},       {59.9f, "0 menit 59 detik"}, {3599, "59 menit 59 detik"},
      {3600, "1 jam 0 menit"},      {3725, "1 jam 2 menit"},     {86399, "23 jam 59 menit"},
      {86400, "1 hari 0 jam"},      {90000, "1 hari 1 jam"},     {1e7f, "115 hari 17 jam"},
      {-5, "0 menit 0 detik"},      {kNaNf, "0 menit 0 detik"},  {kInfinityf, "24855 hari 3 jam"},
  };
  for (const DurationCase& c : cases) EXPECT_EQ(Formatter::SecondToTwoVariable(c.second), c.text) << c.second;
}

// Braces are replaced one by one without pairing, so a closing brace that comes first still
// becomes a closing tag.
TEST(FormatterGetLargeSmallText, TurnsEveryBraceIntoASizeTag) {
  struct Case {
    std::string source;
    int largeSize;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"{1.50}rb", 60, "<size=60>1.50</size>rb"},
      {"{a} dan {b}", 10, "<size=10>a</size> dan <size=10>b</size>"},
      {"}x{", 5, "</size>x<size=5>"},
      {"tanpa angka", 40, "tanpa angka"},
      {"", 40, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Formatter::GetLargeSmallText(c.source, c.largeSize), c.text) << c.source;
}

class FormatterPeriodicText : public ::testing::Test {
 protected:
  struct Request {
    bool onlyBeingUnlocked;
    float seconds;
  };

  void SetUp() override {
    // The lambda captures the fixture, so it must not outlive the test; TearDown clears it. It
    // returns income_ as it stands at call time, which lets a test change the income between
    // calls.
    Formatter::SetUnlockedRoomIncomesSource([this](bool onlyBeingUnlocked, float seconds) {
      requests_.push_back({onlyBeingUnlocked, seconds});
      return income_;
    });
  }
  void TearDown() override { Formatter::SetUnlockedRoomIncomesSource(nullptr); }

  static PeriodicRewardDB Row(std::string displayedText, double value) {
    PeriodicRewardDB row;
    row.displayedText = std::move(displayedText);
    row.value = value;
    return row;
  }

  double income_ = 0;
  std::vector<Request> requests_;
};

// Placeholders are filled before the remaining braces become size tags: {{value}} first turns into
// {50}, then into the tagged 50. Numbers come out without an exponent or needless digits, so 1e20
// is written in full and 0.1 stays 0.1.
TEST_F(FormatterPeriodicText, FillsTheValueAsAPlainNumber) {
  struct Case {
    std::string displayedText;
    double value;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"{{value}} Permata", 50, "<size=30>50</size> Permata"},
      {"x{value}", 1.5, "x1.5"},
      {"{value} + {value}", 2, "2 + 2"},
      {"{value}", 1e20, "100000000000000000000"},
      {"{value}", 0.1, "0.1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Formatter::GetParsedPeriodicText(Row(c.displayedText, c.value), 30), c.text) << c.displayedText;
  }
}

TEST_F(FormatterPeriodicText, FillsTheIncomeOfTheUnlockedRoomsOverValueSeconds) {
  income_ = 12340;
  EXPECT_EQ(Formatter::GetParsedPeriodicText(Row("{{dpsXvalue}} Koin ({value} detik)", 3600), 48),
            "<size=48>12.34 rb</size> Koin (3600 detik)");
  ASSERT_EQ(requests_.size(), 1u);
  EXPECT_TRUE(requests_[0].onlyBeingUnlocked);
  EXPECT_EQ(requests_[0].seconds, 3600.0f);

  // The amount itself carries no size braces; only the row's own braces mark large text.
  income_ = 500;
  EXPECT_EQ(Formatter::GetParsedPeriodicText(Row("{dpsXvalue}", 60), 48), "500");
}

// 1e300 does not fit a float, so the source must receive positive infinity. The returned text is
// not checked.
TEST_F(FormatterPeriodicText, ASpanBeyondTheFloatRangeAsksForAnInfiniteSpan) {
  income_ = 1;
  Formatter::GetParsedPeriodicText(Row("{dpsXvalue}", 1e300), 20);
  ASSERT_EQ(requests_.size(), 1u);
  EXPECT_TRUE(std::isinf(requests_[0].seconds) && requests_[0].seconds > 0);
}

TEST(FormatterPeriodicTextWithoutSource, TheIncomeReadsZero) {
  PeriodicRewardDB row;
  row.displayedText = "{dpsXvalue} Koin";
  row.value = 60;
  EXPECT_EQ(Formatter::GetParsedPeriodicText(row, 20), "0 Koin");
}

// Parentheses are ignored wherever they stand, and so are spaces around a number, while a missing
// or extra part fails the whole text. 1e39 is refused because it exceeds the float maximum of
// about 3.4e38.
TEST(FormatterVector3, ParsesThreeDecimalNumbersOrGivesTheOrigin) {
  struct Case {
    std::string value;
    bool parsed;
    Engine::Vector3 position;
  };
  const std::vector<Case> cases = {
      {"(1, 2, 3)", true, {1, 2, 3}},
      {"1.5,-2.25,0", true, {1.5f, -2.25f, 0}},
      {"(-7.11, 0.5, +3)", true, {-7.11f, 0.5f, 3}},
      {" ( 1 , 2 , 3 ) ", true, {1, 2, 3}},
      {"((1,2),3)", true, {1, 2, 3}},
      {"1e3,.5,0", true, {1000, 0.5f, 0}},
      {"1,2", false, {}},
      {"1,2,3,4", false, {}},
      {"1,2,3,", false, {}},
      {"1,,3", false, {}},
      {"a,b,c", false, {}},
      {"1,2,3x", false, {}},
      {"1 2,3,4", false, {}},
      {"+-1,0,0", false, {}},
      {"", false, {}},
      {"NaN,0,0", false, {}},
      {"inf,0,0", false, {}},
      {"1e39,0,0", false, {}},
  };
  for (const Case& c : cases) {
    // Starts away from the origin, so a failed parse passes only if it resets the output to zero
    // instead of leaving it alone.
    Engine::Vector3 result{9, 9, 9};
    EXPECT_EQ(Formatter::Vector3TryParse(c.value, result), c.parsed) << c.value;
    EXPECT_EQ(result, c.position) << c.value;
    EXPECT_EQ(Formatter::Vector3Parse(c.value), c.position) << c.value;
  }
}

}  // namespace
