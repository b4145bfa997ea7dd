#pragma once
// Auto tags: markers inside a localised text that stand for another localised text, written
// "[@Type]" or "[@Type|Id]" (word characters only, any number of bars between type and id).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Halvex::Framework::Localization {

struct LocalizationAutoTag {
  static constexpr std::string_view REGEX = R"(\[\@\w+\|*\w*\])";

  /// The whole marker as written.
  std::string autoTag;
  std::string stringType;
  std::string stringId;

  /// Every marker in the sentence, left to right; nothing when there is none.
  static std::optional<std::vector<std::string>> MatchAutoTag(const std::string& sentence);
  static std::optional<std::vector<LocalizationAutoTag>> FindAutoTags(const std::string& sentence);
  /// Nothing for an empty text. The type is the part before the first bar, the id the part
  /// between the first and the second bar (empty without a bar).
  static std::optional<LocalizationAutoTag> ParseAutoTag(const std::string& autotag);
  static bool IsAnAutoTag(const std::string& sentence);
  /// Writes what FindAutoTags makes of a sample sentence to the engine log.
  static void TestFindAutoTag();
};

}  // namespace Halvex::Framework::Localization
