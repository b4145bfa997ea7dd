/*
 * Finds auto tag markers in a text with one shared regular expression and splits them into type
 * and id. MatchAutoTag collects the raw markers, FindAutoTags runs ParseAutoTag over them, and
 * IsAnAutoTag asks just whether the text contains one somewhere. Looking up the text a marker
 * stands for is left to the caller.
 */
#include "Framework/Package/Localization/LocalizationAutoTag.h"

#include <regex>

#include "Engine/Core/Log.h"

namespace Halvex::Framework::Localization {

namespace {
// Built on the first call and then reused, because constructing a std::regex is costly.
const std::regex& Pattern() {
  static const std::regex pattern{std::string(LocalizationAutoTag::REGEX)};
  return pattern;
}
}  // namespace

std::optional<std::vector<std::string>> LocalizationAutoTag::MatchAutoTag(const std::string& sentence) {
  std::vector<std::string> matches;
  for (auto it = std::sregex_iterator(sentence.begin(), sentence.end(), Pattern()); it != std::sregex_iterator(); ++it) {
    matches.push_back(it->str());
  }
  if (matches.empty()) return std::nullopt;
  return matches;
}

std::optional<std::vector<LocalizationAutoTag>> LocalizationAutoTag::FindAutoTags(const std::string& sentence) {
  const std::optional<std::vector<std::string>> matches = MatchAutoTag(sentence);
  if (!matches) return std::nullopt;
  std::vector<LocalizationAutoTag> tags;
  // The dereference holds because a match has at least four characters, such as "[@x]", and
  // ParseAutoTag returns nothing only for an empty text.
  for (const std::string& match : *matches) tags.push_back(*ParseAutoTag(match));
  return tags;
}

std::optional<LocalizationAutoTag> LocalizationAutoTag::ParseAutoTag(const std::string& autotag) {
  if (autotag.empty()) return std::nullopt;
  LocalizationAutoTag tag;
  tag.autoTag = autotag;
  // A marker is at least "[@" and "]"; a shorter text has no inner part.
  const std::string inner = autotag.size() >= 3 ? autotag.substr(2, autotag.size() - 3) : std::string();
  const std::size_t firstBar = inner.find('|');
  if (firstBar == std::string::npos) {
    tag.stringType = inner;
    return tag;
  }
  tag.stringType = inner.substr(0, firstBar);
  const std::size_t secondBar = inner.find('|', firstBar + 1);
  // For "[@typeB|27_a]" the inner part is "typeB|27_a" with its bar at 5 and no second one, so the
  // id is the rest, "27_a". For "[@A||b]" the bars are at 1 and 2, which leaves an empty id.
  tag.stringId = inner.substr(firstBar + 1, secondBar == std::string::npos ? std::string::npos : secondBar - firstBar - 1);
  return tag;
}

bool LocalizationAutoTag::IsAnAutoTag(const std::string& sentence) { return std::regex_search(sentence, Pattern()); }

void LocalizationAutoTag::TestFindAutoTag() {
  const std::optional<std::vector<LocalizationAutoTag>> tags =
      FindAutoTags("Aku ingin [@typeA] menjadi seperti [@typeB|27_a]");
  if (!tags) {
    Engine::Log::Info("Result : None");
    return;
  }
  std::string result = "Result : " + std::to_string(tags->size());
  for (const LocalizationAutoTag& tag : *tags) {
    result += "\nAutoTag:" + tag.autoTag + " Type:" + tag.stringType + " ID:" + tag.stringId;
  }
  Engine::Log::Info(result);
}

}  // namespace Halvex::Framework::Localization
