#pragma once
// How the samples' rows show and read numbers: the forms their packages' users know from the
// platform (time spans as [d.]hh:mm:ss, decimals trimmed), and input that is checked, never
// trusted, since anyone can type into a debug field.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Halvex::Framework::Sample {

class SampleText {
 public:
  /// "00:00:10", "1.02:03:04"; a negative span leads with '-'.
  static std::string TimeSpan(std::chrono::seconds span);
  /// At most two decimals, trailing zeros dropped; 0 stays "0" ("0.##").
  static std::string TwoDecimals(float value);
  /// As TwoDecimals, but no digit before the point when the whole part is 0: 0.5 is ".5" and 0 is
  /// empty ("#.##").
  static std::string OptionalDigits(float value);

  /// The whole text (surrounding blanks allowed) as a finite float, else none.
  static std::optional<float> ParseFloat(std::string_view text);
  /// The whole text (surrounding blanks allowed) as an int in range, else none.
  static std::optional<int> ParseInt(std::string_view text);
};

}  // namespace Halvex::Framework::Sample
