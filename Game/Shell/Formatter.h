#pragma once
// Texts the player reads from numbers: money with Indonesian short-scale words and two-letter
// codes beyond them, durations in words or as a clock, size markup for texts whose number is
// drawn large, reward texts with placeholders, and the position texts of the tutorial scripts.
#include <functional>
#include <string>
#include <string_view>

#include "Engine/Core/Math.h"

namespace Halvex::Vadozu::Pyrel::Database {
struct PeriodicRewardDB;
struct ShopDB;
}

namespace Halvex::Vadozu::Pyrel::Shell {

class Formatter {
 public:
  static constexpr std::string_view KILO_SYMBOL = "rb";
  static constexpr std::string_view MILLION_SYMBOL = "jt";
  static constexpr std::string_view BILLION_SYMBOL = "M";
  static constexpr std::string_view TRILLION_SYMBOL = "T";
  /// Digits before the decimal point of a scaled amount.
  static constexpr int MAX_FRONT_DIGIT = 3;
  /// Number of scale words.
  static constexpr int GENERAL_CURRENCY_COUNT = 4;
  /// From this many digits before the point on, amounts take two-letter codes.
  static constexpr int GENERAL_CURRENCY_MAX_DIGIT = 16;
  /// The letter a.
  static constexpr int AlPHABET_START = 97;
  static constexpr int AlPHABET_COUNT = 26;

  static constexpr int SECOND_IN_MINUTE = 60;
  static constexpr int SECOND_IN_HOUR = 3600;
  static constexpr int SECOND_IN_DAY = 86400;
  static constexpr int SECOND_IN_WEEK = 604800;
  /// 30 days.
  static constexpr int SECOND_IN_MONTH = 2592000;
  /// 360 days.
  static constexpr int SECOND_IN_YEAR = 31104000;

  static constexpr std::string_view SECOND_TEXT = "detik";
  static constexpr std::string_view MINUTE_TEXT = "menit";
  static constexpr std::string_view HOUR_TEXT = "jam";
  static constexpr std::string_view DAY_TEXT = "hari";
  static constexpr std::string_view WEEK_TEXT = "minggu";
  static constexpr std::string_view MONTH_TEXT = "bulan";
  static constexpr std::string_view YEAR_TEXT = "tahun";

  /// Income of the unlocked rooms over a span: (onlyBeingUnlocked, seconds) -> money.
  using UnlockedRoomIncomesSource = std::function<double(bool onlyBeingUnlocked, float secondDuration)>;

  Formatter() = delete;

  /// Below 1,000 (and for 0, negatives, NaN and infinities) the whole number; otherwise two
  /// decimals and a scale word. With largeSmall the number is wrapped in size braces.
  static std::string DoubleToCurrency(double value, bool largeSmall = false);
  /// "rb", "jt", "M" or "T" for a count of digits before the point.
  static std::string GeneralCurrencySymbol(int digit);
  /// The two-letter code for 16 or more digits before the point: aa, ab, ... ba, ...
  static std::string CustomCurrencySymbol(int digit);

  /// The whole count of the largest unit that fits and its word: "2 jam".
  static std::string SecondToLongTime(float second);
  /// hh:mm:ss, "1.00:00:00" for exactly one day, the long form beyond a day.
  static std::string SecondToDigitalTime(float second);
  /// mm:ss, held at "59:59" from an hour on.
  static std::string SecondToDigitalMinute(float second);
  /// The two largest units in words: "59 menit 59 detik", "1 hari 1 jam".
  static std::string SecondToTwoVariable(float second);

  /// Every "{" becomes a size tag of largeSize and every "}" its closing tag.
  static std::string GetLargeSmallText(const std::string& source, int largeSize);
  /// The row's text with "{value}" and "{dpsXvalue}" filled in, then with size markup.
  static std::string GetParsedPeriodicText(const Database::PeriodicRewardDB& database, int largeSize);
  /// A shop item's name: "{value}" takes the item's value, then the size marks apply.
  static std::string GetParsedShopText(const Database::ShopDB& item, int largeSize);

  /// Where "{dpsXvalue}" takes its income from; none gives 0.
  static void SetUnlockedRoomIncomesSource(UnlockedRoomIncomesSource source);

  /// "(x, y, z)" or "x,y,z" as a position; (0, 0, 0) when it does not parse.
  static Engine::Vector3 Vector3Parse(const std::string& value);
  static bool Vector3TryParse(const std::string& value, Engine::Vector3& result);

 private:
  inline static UnlockedRoomIncomesSource _unlockedRoomIncomes;
};

}  // namespace Halvex::Vadozu::Pyrel::Shell
