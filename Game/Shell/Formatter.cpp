#include "Game/Shell/Formatter.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "Game/Database/PeriodicRewardDB.h"
#include "Game/Database/ShopDB.h"

namespace Halvex::Vadozu::Pyrel::Shell {

namespace {

// Significant digits a double is reduced to before it is rounded to the shown decimals, so that
// 1.005 reads as the decimal it was meant to be and rounds up, not as its binary neighbour.
constexpr int kSignificantDigits = 15;

std::string NonFiniteText(double value) {
  if (std::isnan(value)) return "NaN";
  return value > 0 ? "Infinity" : "-Infinity";
}

// A fixed-point text with `decimals` places, halves away from zero; no sign on a zero result.
std::string FormatFixed(double value, int decimals) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  char scientific[32];
  std::snprintf(scientific, sizeof scientific, "%.*e", kSignificantDigits - 1, std::fabs(value));
  // "d.dddddddddddddde+XX": the leading digit sits at the place 10^exponent.
  std::string digits(1, scientific[0]);
  digits.append(scientific + 2, kSignificantDigits - 1);
  int exponent = std::atoi(scientific + kSignificantDigits + 2);

  const int kept = exponent + 1 + decimals;
  if (kept < 0) {
    digits.clear();
  } else if (kept < kSignificantDigits) {
    const bool roundUp = digits[kept] >= '5';
    digits.resize(kept);
    if (roundUp) {
      int i = kept - 1;
      while (i >= 0 && digits[i] == '9') digits[i--] = '0';
      if (i < 0) {
        digits.insert(digits.begin(), '1');
        ++exponent;
      } else {
        ++digits[i];
      }
    }
  }

  const auto digitAt = [&](int place) {
    const int index = exponent - place;
    return index >= 0 && index < static_cast<int>(digits.size()) ? digits[index] : '0';
  };
  std::string text;
  for (int place = exponent > 0 ? exponent : 0; place >= 0; --place) text += digitAt(place);
  if (decimals > 0) {
    text += '.';
    for (int place = -1; place >= -decimals; --place) text += digitAt(place);
  }
  const bool isZero = digits.find_first_not_of('0') == std::string::npos;
  if (value < 0 && !isZero) text.insert(text.begin(), '-');
  return text;
}

// Floors to a 32-bit count; NaN counts as 0 and values beyond the range saturate, since a
// conversion out of range is undefined.
int FloorToInt(double value) {
  if (std::isnan(value)) return 0;
  const double floored = std::floor(value);
  if (floored >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (floored <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(floored);
}

std::string CountText(int count, std::string_view unit) {
  std::string text = std::to_string(count);
  text += ' ';
  text += unit;
  return text;
}

std::string TwoDigits(long long value) {
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "%02lld", value);
  return buffer;
}

// The clock form of a non-negative second count, with a day count in front from a day on.
std::string ClockText(long long seconds) {
  std::string text;
  const long long days = seconds / Formatter::SECOND_IN_DAY;
  if (days > 0) text = std::to_string(days) + ".";
  const long long rest = seconds % Formatter::SECOND_IN_DAY;
  text += TwoDigits(rest / Formatter::SECOND_IN_HOUR) + ":";
  text += TwoDigits(rest % Formatter::SECOND_IN_HOUR / Formatter::SECOND_IN_MINUTE) + ":";
  text += TwoDigits(rest % Formatter::SECOND_IN_MINUTE);
  return text;
}

// The shortest text that reads back as the same double, never in exponent form.
std::string PlainNumber(double value) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  char buffer[1100];  // room for the longest fixed form of a double
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return std::string(buffer, result.ptr);
}

// Seconds as a float; a double beyond the float range becomes an infinity instead of an
// undefined conversion.
float ToFloatSeconds(double value) {
  if (value > FLT_MAX) return INFINITY;
  if (value < -FLT_MAX) return -INFINITY;
  return static_cast<float>(value);
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A decimal number with optional surrounding blanks and sign; infinities, NaN and values beyond
// the float range are refused so that no position is made of them.
bool ParseCoordinate(std::string_view text, float& result) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return false;
  }
  if (text.empty()) return false;
  float parsed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(parsed)) return false;
  result = parsed;
  return true;
}

}  // namespace

std::string Formatter::DoubleToCurrency(double value, bool largeSmall) {
  // Zero, negatives, NaN and infinities have no digit count: they keep the whole-number form.
  const bool scalable = std::isfinite(value) && value > 0;
  const int d = scalable ? static_cast<int>(std::floor(std::log10(value))) : 0;
  const int digitCount = d + 1;
  if (!scalable || digitCount <= MAX_FRONT_DIGIT) {
    const std::string whole = FormatFixed(value, 0);
    return largeSmall ? "{" + whole + "}" : whole;
  }

  const std::string symbol = digitCount >= GENERAL_CURRENCY_MAX_DIGIT ? CustomCurrencySymbol(digitCount)
                                                                      : GeneralCurrencySymbol(digitCount);
  const std::string amount = FormatFixed(value / std::pow(10.0, d - d % MAX_FRONT_DIGIT), 2);
  return largeSmall ? "{" + amount + "}" + symbol : amount + " " + symbol;
}

std::string Formatter::GeneralCurrencySymbol(int digit) {
  static constexpr std::string_view kSymbols[GENERAL_CURRENCY_COUNT] = {KILO_SYMBOL, MILLION_SYMBOL,
                                                                        BILLION_SYMBOL, TRILLION_SYMBOL};
  for (int i = 1; i < GENERAL_CURRENCY_COUNT; ++i) {
    if (i * MAX_FRONT_DIGIT + MAX_FRONT_DIGIT >= digit) return std::string(kSymbols[i - 1]);
  }
  return std::string(kSymbols[GENERAL_CURRENCY_COUNT - 1]);
}

std::string Formatter::CustomCurrencySymbol(int digit) {
  // The second letter advances every three digits, the first once the second has run a-z.
  const int k = digit - GENERAL_CURRENCY_MAX_DIGIT;
  const int lettersSpan = AlPHABET_COUNT * MAX_FRONT_DIGIT;
  std::string code;
  code += static_cast<char>(AlPHABET_START + k / lettersSpan);
  code += static_cast<char>(AlPHABET_START + k % lettersSpan / MAX_FRONT_DIGIT);
  return code;
}

std::string Formatter::SecondToLongTime(float second) {
  if (!(second >= 0)) return CountText(0, SECOND_TEXT);
  if (second < SECOND_IN_MINUTE) return CountText(FloorToInt(second), SECOND_TEXT);
  if (second < SECOND_IN_HOUR) return CountText(FloorToInt(second / SECOND_IN_MINUTE), MINUTE_TEXT);
  if (second < SECOND_IN_DAY) return CountText(FloorToInt(second / SECOND_IN_HOUR), HOUR_TEXT);
  if (second < SECOND_IN_WEEK) return CountText(FloorToInt(second / SECOND_IN_DAY), DAY_TEXT);
  if (second < SECOND_IN_MONTH) return CountText(FloorToInt(second / SECOND_IN_WEEK), WEEK_TEXT);
  if (second < SECOND_IN_YEAR) return CountText(FloorToInt(second / SECOND_IN_MONTH), MONTH_TEXT);
  return CountText(FloorToInt(second / SECOND_IN_YEAR), YEAR_TEXT);
}

std::string Formatter::SecondToDigitalTime(float second) {
  const float s = std::floor(second);
  if (s > SECOND_IN_DAY) return SecondToLongTime(s);
  const long long whole = FloorToInt(s);
  return whole < 0 ? "-" + ClockText(-whole) : ClockText(whole);
}

std::string Formatter::SecondToDigitalMinute(float second) {
  if (std::floor(second) >= SECOND_IN_HOUR) return "59:59";
  // A countdown that has just run past its end reads 00:00, never a negative clock.
  const int s = std::max(FloorToInt(second), 0);
  return TwoDigits(s / SECOND_IN_MINUTE) + ":" + TwoDigits(s % SECOND_IN_MINUTE);
}

std::string Formatter::SecondToTwoVariable(float second) {
  const int s = std::max(FloorToInt(second), 0);
  const auto pair = [](int first, std::string_view firstUnit, int next, std::string_view nextUnit) {
    std::string text = std::to_string(first);
    text.append(" ").append(firstUnit).append(" ").append(std::to_string(next)).append(" ").append(nextUnit);
    return text;
  };
  if (s < SECOND_IN_HOUR) return pair(s / SECOND_IN_MINUTE, MINUTE_TEXT, s % SECOND_IN_MINUTE, SECOND_TEXT);
  if (s < SECOND_IN_DAY) {
    return pair(s / SECOND_IN_HOUR, HOUR_TEXT, s % SECOND_IN_HOUR / SECOND_IN_MINUTE, MINUTE_TEXT);
  }
  return pair(s / SECOND_IN_DAY, DAY_TEXT, s % SECOND_IN_DAY / SECOND_IN_HOUR, HOUR_TEXT);
}

std::string Formatter::GetLargeSmallText(const std::string& source, int largeSize) {
  const std::string open = "<size=" + std::to_string(largeSize) + ">";
  std::string text;
  text.reserve(source.size());
  for (const char c : source) {
    if (c == '{') {
      text += open;
    } else if (c == '}') {
      text += "</size>";
    } else {
      text += c;
    }
  }
  return text;
}

std::string Formatter::GetParsedPeriodicText(const Database::PeriodicRewardDB& database, int largeSize) {
  static constexpr std::string_view kValue = "{value}";
  static constexpr std::string_view kIncome = "{dpsXvalue}";
  std::string text = database.displayedText;
  ReplaceAll(text, kValue, PlainNumber(database.value));
  if (text.find(kIncome) != std::string::npos) {
    const double income = _unlockedRoomIncomes ? _unlockedRoomIncomes(true, ToFloatSeconds(database.value)) : 0.0;
    ReplaceAll(text, kIncome, DoubleToCurrency(income));
  }
  return GetLargeSmallText(text, largeSize);
}

std::string Formatter::GetParsedShopText(const Database::ShopDB& item, int largeSize) {
  std::string text = item.displayedText;
  ReplaceAll(text, "{value}", PlainNumber(item.value));
  return GetLargeSmallText(text, largeSize);
}

void Formatter::SetUnlockedRoomIncomesSource(UnlockedRoomIncomesSource source) {
  _unlockedRoomIncomes = std::move(source);
}

Engine::Vector3 Formatter::Vector3Parse(const std::string& value) {
  Engine::Vector3 result;
  Vector3TryParse(value, result);
  return result;
}

bool Formatter::Vector3TryParse(const std::string& value, Engine::Vector3& result) {
  result = {};
  std::string stripped;
  stripped.reserve(value.size());
  for (const char c : value) {
    if (c != '(' && c != ')') stripped += c;
  }
  float parts[3];
  std::size_t start = 0;
  for (int i = 0; i < 3; ++i) {
    const std::size_t comma = stripped.find(',', start);
    const bool last = i == 2;
    // Exactly three parts: the third runs to the end, the first two end at a comma.
    if (last != (comma == std::string::npos)) return false;
    const std::size_t end = last ? stripped.size() : comma;
    if (!ParseCoordinate(std::string_view(stripped).substr(start, end - start), parts[i])) return false;
    start = end + 1;
  }
  result = {parts[0], parts[1], parts[2]};
  return true;
}

}  // namespace Halvex::Vadozu::Pyrel::Shell
