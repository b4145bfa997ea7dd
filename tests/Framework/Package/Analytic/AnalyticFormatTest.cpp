// The vendors' name rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Framework/Package/Analytic/Format/AnalyticFormat.h"
#include "Framework/Package/Analytic/Format/FacebookAnalyticFormat.h"
#include "Framework/Package/Analytic/Format/FirebaseAnalyticFormat.h"
#include "Framework/Package/Analytic/Format/GameAnalyticFormat.h"
#include "support/EngineFixture.h"

namespace {

using namespace Halvex::Framework::Analytic;
using Format::AnalyticValueType;

class AnalyticFormatTest : public Testing::EngineFixture {};

// A dot and an underscore both end a segment and both become an underscore. Empty segments
// survive, so "a..b" gives "A__B".
TEST_F(AnalyticFormatTest, TheBackEndAndSocialNamesAreCapitalisedSegmentsCutToTheirLength) {
  struct Case {
    std::string name;
    std::string backEnd;
    std::string social;
  };
  const std::string forty = "Abcdefghi_Abcdefghi_Abcdefghi_Abcdefghi";  // 39 + "x" below
  // Two different letters are used so that the expected text shows which part of an overlong name
  // was cut away.
  const std::string seventy(70, 'a');
  const std::string seventyB(70, 'b');
  // The back-end name keeps its first 40 characters: 39 + "xy" is 41, so the "y" goes. The social
  // name keeps 140 by cutting the middle: 70 + 1 + 70 is 141, so the "c" goes and both ends stay.
  const std::vector<Case> cases = {
      {"qvr.session.firstPlay", "Qvr_Session_FirstPlay", "Qvr_Session_FirstPlay"},
      {"qvr.totalSessionDuration", "Qvr_TotalSessionDuration", "Qvr_TotalSessionDuration"},
      {"a.b_c", "A_B_C", "A_B_C"},
      {"a..b", "A__B", "A__B"},
      {"", "", ""},
      {forty + "x", forty + "x", forty + "x"},
      {forty + "xy", forty + "x", forty + "xy"},
      {seventy + "c" + seventyB, ("A" + seventy + "c" + seventyB).substr(0, 40), "A" + std::string(69, 'a') + seventyB},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Format::FirebaseAnalyticFormat::FormatEventName(c.name), c.backEnd);
    EXPECT_EQ(Format::FacebookAnalyticFormat::FormatEventName(c.name), c.social);
  }
}

TEST_F(AnalyticFormatTest, GameAnalyticsNamesKeepFiveSegmentsOfSixteenCharacters) {
  EXPECT_EQ(Format::GameAnalyticFormat::FormatGAEventName("qvr.ads", "count"), "qvr:ads:count");
  // Segments past the fifth are not dropped but joined to it without a colon, so e, f and g become
  // "efg".
  EXPECT_EQ(Format::GameAnalyticFormat::SanitizeGAEventName("a:b:c:d:e:f:g"), "a:b:c:d:efg");
  // The 17-character segment loses its middle: the first eight and last eight characters stay, and
  // the "i" goes. The next case has exactly 16 and is unchanged.
  EXPECT_EQ(Format::GameAnalyticFormat::SanitizeGAEventName("abcdefghijklmnopq:x"), "abcdefghjklmnopq:x");
  EXPECT_EQ(Format::GameAnalyticFormat::SanitizeGAEventName("sixteencharacter"), "sixteencharacter");

  EventPayload payload;
  payload.Add("gold", 5);
  payload.Add("mode", "hard");
  payload.Add("total", std::int64_t{9});
  // Numbers and texts part ways here. The number 5 becomes a value under "game:end:gold", while
  // the text "hard" becomes a further segment of the event name. The 64-bit total appears in
  // neither list.
  const Format::GameAnalyticEventPayload ga = Format::GameAnalyticFormat::GetSanitatedGAEventPayload("game.end", &payload);
  EXPECT_EQ(ga.EventValues, (std::vector<Format::GameAnalyticEventPayload::EventValue>{{"game:end:gold", 5.0f}}));
  EXPECT_EQ(ga.Events, std::vector<std::string>{"game:end:mode:hard"}) << "a long is not a value GameAnalytics takes";
}

TEST_F(AnalyticFormatTest, ValuesAreSortedIntoNumbersAndTexts) {
  enum class Colour { Red };
  struct Case {
    AnalyticValue value;
    AnalyticValueType type;
    float number;
    std::string text;
  };
  // An int and a double are numeric, but a 64-bit integer is invalid, and a boolean counts as the
  // text "True". Asking for the wrong kind yields 0 or an empty text, not an error.
  const std::vector<Case> cases = {
      {AnalyticValue(), AnalyticValueType::Invalid, 0.0f, ""},
      {AnalyticValue(3), AnalyticValueType::Numeric, 3.0f, ""},
      {AnalyticValue(2.5), AnalyticValueType::Numeric, 2.5f, ""},
      {AnalyticValue(std::int64_t{7}), AnalyticValueType::Invalid, 0.0f, ""},
      {AnalyticValue(true), AnalyticValueType::String, 0.0f, "True"},
      {AnalyticValue("x"), AnalyticValueType::String, 0.0f, "x"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Format::AnalyticFormat::GetAnalyticValueType(c.value), c.type) << c.value.ToText();
    EXPECT_EQ(Format::AnalyticFormat::GetNumericAnalyticValue(c.value), c.number);
    EXPECT_EQ(Format::AnalyticFormat::GetStringAnalyticValue(c.value), c.text);
  }
  // Only the first letter of each dot-separated segment is expected to change, and the dots stay.
  EXPECT_EQ(Format::AnalyticFormat::ToCamelCaseFormat("Qvr.Session.Count"), "qvr.session.count");
}

}  // namespace
