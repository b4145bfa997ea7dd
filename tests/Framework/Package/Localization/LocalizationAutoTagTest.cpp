/*
 * Covers how markers such as [@typeA] or [@typeB|27_a] are found in a sentence and split, and how
 * device language codes map to a language. MatchAutoTag gives the marker texts, FindAutoTags gives
 * the same markers already split into type and id, and IsAnAutoTag has to agree with whether a
 * match exists. Tables of cases run in loops, with SCOPED_TRACE naming the row that failed.
 */
#include "Framework/Package/Localization/LocalizationAutoTag.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Framework/Package/Localization/LanguageCode.h"
#include "support/LogRecorder.h"

namespace {

using Halvex::Framework::Localization::Language;
using Halvex::Framework::Localization::LanguageCode;
using Halvex::Framework::Localization::LocalizationAutoTag;

TEST(LocalizationAutoTagTest, FindsEveryMarkerInASentenceLeftToRight) {
  const auto tags = LocalizationAutoTag::FindAutoTags("Aku ingin [@typeA] menjadi seperti [@typeB|27_a]");
  ASSERT_TRUE(tags.has_value());
  ASSERT_EQ(tags->size(), 2u);
  EXPECT_EQ((*tags)[0].autoTag, "[@typeA]");
  EXPECT_EQ((*tags)[0].stringType, "typeA");
  EXPECT_EQ((*tags)[0].stringId, "");
  EXPECT_EQ((*tags)[1].autoTag, "[@typeB|27_a]");
  EXPECT_EQ((*tags)[1].stringType, "typeB");
  EXPECT_EQ((*tags)[1].stringId, "27_a");
}

TEST(LocalizationAutoTagTest, OnlyWordCharactersBetweenTheBracketsMakeAMarker) {
  struct Case {
    std::string sentence;
    std::vector<std::string> markers;
  };
  // A marker needs a type of at least one word character, so [@] and [@|id] give nothing, and a
  // space or hyphen inside rejects it. Bars may repeat or come last. In [[@x]] the match starts at
  // the second bracket and stops at the first closing one, leaving the outer pair out.
  const std::vector<Case> cases = {
      {"[@Job_Name|0] dan [@Job_Tier|1]", {"[@Job_Name|0]", "[@Job_Tier|1]"}},
      {"dua bar [@a||b] tetap satu", {"[@a||b]"}},
      {"[@a|]", {"[@a|]"}},
      {"[[@x]]", {"[@x]"}},
      {"[@]", {}},
      {"[@|id]", {}},
      {"[@a b]", {}},
      {"[@a-b]", {}},
      {"[gem] dan [coin]", {}},
      {"@typeA", {}},
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sentence);
    const auto matches = LocalizationAutoTag::MatchAutoTag(c.sentence);
    EXPECT_EQ(LocalizationAutoTag::IsAnAutoTag(c.sentence), !c.markers.empty());
    if (c.markers.empty()) {
      EXPECT_FALSE(matches.has_value()) << "no match gives nothing, not an empty list";
      EXPECT_FALSE(LocalizationAutoTag::FindAutoTags(c.sentence).has_value());
    } else {
      // ASSERT, since the next line dereferences the optional.
      ASSERT_TRUE(matches.has_value());
      EXPECT_EQ(*matches, c.markers);
    }
  }
}

TEST(LocalizationAutoTagTest, ParsingSplitsTypeAndIdAtTheBars) {
  struct Case {
    std::string marker;
    std::string type;
    std::string id;
  };
  // The id is the piece between the first and second bar: [@a|b|c] gives b and drops c, while
  // [@a||b] has an empty piece there and so an empty id. A marker with no bar also ends with an
  // empty id.
  const std::vector<Case> cases = {
      {"[@Rank]", "Rank", ""},     {"[@Rank|3]", "Rank", "3"},   {"[@a||b]", "a", ""},
      {"[@a|b|c]", "a", "b"},      {"[@a|]", "a", ""},           {"[@Job_Name|0]", "Job_Name", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.marker);
    const auto tag = LocalizationAutoTag::ParseAutoTag(c.marker);
    ASSERT_TRUE(tag.has_value());
    EXPECT_EQ(tag->autoTag, c.marker);
    EXPECT_EQ(tag->stringType, c.type);
    EXPECT_EQ(tag->stringId, c.id);
  }
  EXPECT_FALSE(LocalizationAutoTag::ParseAutoTag("").has_value());
  EXPECT_EQ(LocalizationAutoTag::ParseAutoTag("[")->stringType, "") << "too short to have an inner part";
}

// The recorder is created before the call so that it catches the report, which is expected as one
// entry with line breaks, not one entry per tag.
TEST(LocalizationAutoTagTest, TheDiagnosticWritesEveryTagOfItsSampleSentence) {
  Testing::LogRecorder log;
  LocalizationAutoTag::TestFindAutoTag();
  ASSERT_EQ(log.entries().size(), 1u);
  EXPECT_EQ(log.entries()[0].message,
            "Result : 2\nAutoTag:[@typeA] Type:typeA ID:\nAutoTag:[@typeB|27_a] Type:typeB ID:27_a");
}

TEST(LanguageCodeTest, DeviceCodesInAnyCaseSelectTheirLanguageAndEverythingElseIsEnglish) {
  struct Case {
    std::string code;
    Language language;
  };
  // The whole code has to match: id_ID is not cut down to id, so it falls back to English like the
  // unlisted fr and in.
  const std::vector<Case> cases = {
      {"id", Language::ID},  {"ID", Language::ID},   {"idn", Language::ID},  {"IdN", Language::ID},
      {"en", Language::EN},  {"eng", Language::EN},  {"us", Language::EN},   {"USA", Language::EN},
      {"fr", Language::EN},  {"in", Language::EN},   {"", Language::EN},     {"id_ID", Language::EN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(LanguageCode::GetLanguage(c.code), c.language);
  }
}

}  // namespace
