/*
 * Checks which events the game's analytics component hands to the service and which counters it
 * changes in the save. A shared fixture seeds the static user data, creates the component, steps
 * one frame and notes how many events exist by then, so that each test looks only at what its own
 * calls add. Two parameterized suites send one event per case and compare its name and payload;
 * single tests cover the session count, a second copy of the component, a payload without income
 * and accepted or rejected videos. The save is static and shared by the tests, so the fixture
 * resets it before the component is created.
 */
#include "Game/Analytics/AnalyticsMain.h"

#include <gtest/gtest.h>

#include <ostream>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Framework/Package/Analytic/MonetisationFixture.h"
#include "Game/Shell/PQ.h"
#include "Game/UserData/UserDataManager.h"
#include "Sdk/EngineServices/Analytics.h"

namespace {

using Halvex::Vadozu::Pyrel::Analytics::AnalyticsMain;
using Halvex::Vadozu::Pyrel::UserData::UserDataManager;
using Sdk::EngineServices::EventData;
using Sdk::EngineServices::EventValue;

// Searches the payload's pairs in order and returns the first value under the key, or null when
// the key is absent. The pointer leads into the payload passed in, so it must not outlive that
// payload.
const EventValue* Find(const EventData& data, const std::string& key) {
  for (const auto& [name, value] : data) {
    if (name == key) return &value;
  }
  return nullptr;
}

// Gives each test a running component, a known save and a mark in the service's event list. Tests
// change the save after construction when they need other numbers.
class AnalyticsMainTest : public Testing::MonetisationFixture {
 protected:
  // The order counts: configuration and save are written first, then the component is created,
  // then one frame runs its start-up, and only then are the set-up's events counted.
  AnalyticsMainTest() {
    WriteEngineOnlyAnalytics(false);
    // The data is static and would otherwise carry the counters of an earlier test into this one.
    UserDataManager::data = {};
    // A power of ten, so that the profit sent as a base-10 logarithm comes out as a round 6.
    UserDataManager::data.totalIncome = 1e6;
    UserDataManager::data.analytics.moneySpent = 250;
    UserDataManager::data.analytics.gemSpent = 12;
    analytics_ = &Engine::GameObject::Create("Analytics").AddComponent<AnalyticsMain>();
    StepFrame();
    // Start-up may send events of its own. Remembering the list's length here keeps them out of
    // the tests' exact event counts.
    setUpEvents_ = Sdk::EngineServices::Analytics::Events().size();
  }

  /// The events sent after the set-up's own.
  std::vector<Sdk::EngineServices::CustomEventRecord> NewEvents() const {
    // The service's list only has to grow for this to work: the result is a copy of everything
    // from index setUpEvents_ on. With 2 events after set-up and 3 now, it holds the third alone.
    const auto& all = Sdk::EngineServices::Analytics::Events();
    return {all.begin() + static_cast<std::ptrdiff_t>(setUpEvents_), all.end()};
  }

  // A plain pointer to the component created in the constructor; the game object holds the
  // component, not this fixture.
  AnalyticsMain* analytics_ = nullptr;
  std::size_t setUpEvents_ = 0;
};

// One call and what it must produce. An empty expectedCount is a demand too: the payload must then
// have no "count" entry.
struct EventCase {
  const char* name;
  std::function<void(AnalyticsMain&)> send;
  std::string expectedName;
  std::optional<EventValue> expectedCount;
};

// GoogleTest finds this overload by the argument's type and prints the case's name in its reports,
// instead of the raw bytes of a struct it can't print.
void PrintTo(const EventCase& c, std::ostream* os) { *os << c.name; }

class AnalyticsMainEventTest : public AnalyticsMainTest, public ::testing::WithParamInterface<EventCase> {};

// Sends one event and checks its full name, its optional count and the three totals that go with
// it, which come from the values the fixture put in the save.
TEST_P(AnalyticsMainEventTest, ReachesTheServiceUnderItsPrefixWithTheEconomyTotals) {
  const EventCase& c = GetParam();
  c.send(*analytics_);
  const auto events = NewEvents();
  // Fatal on purpose, since front() on an empty list would be undefined.
  ASSERT_EQ(events.size(), 1u);
  const auto& event = events.front();
  EXPECT_EQ(event.name, c.expectedName);
  ASSERT_TRUE(event.data);
  const EventValue* count = Find(*event.data, "count");
  // Turns a missing entry into an empty optional, so one comparison covers both the cases with a
  // count and those without. The stored type must match as well: 3 as a double would not equal 3
  // as an integer.
  EXPECT_EQ(count != nullptr ? std::optional<EventValue>(*count) : std::nullopt, c.expectedCount);
  ASSERT_NE(Find(*event.data, "totalProfit"), nullptr);
  // The income of 1e6 is sent as log10(1e6) = 6, while gold and gems below are sent as the plain
  // 250 and 12.
  EXPECT_DOUBLE_EQ(std::get<double>(*Find(*event.data, "totalProfit")), 6.0);
  ASSERT_NE(Find(*event.data, "spentGold"), nullptr);
  EXPECT_DOUBLE_EQ(std::get<double>(*Find(*event.data, "spentGold")), 250.0);
  ASSERT_NE(Find(*event.data, "spentGem"), nullptr);
  EXPECT_DOUBLE_EQ(std::get<double>(*Find(*event.data, "spentGem")), 12.0);
}

// Counts and plain events come out under "game.", funnel steps under "ftue.". The last argument
// names each test after its case, so the names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnalyticsMainEventTest,
    ::testing::Values(
        EventCase{"Count", [](AnalyticsMain& a) { a.TrackCount("room.unlock", 3); }, "game.room.unlock",
                  EventValue(std::int64_t{3})},
        EventCase{"CountOfABuilding", [](AnalyticsMain& a) { a.TrackCount("building2.unlock", 1); },
                  "game.building2.unlock", EventValue(std::int64_t{1})},
        EventCase{"Funnel", [](AnalyticsMain& a) { a.TrackFunnel("tutorialBasic.unlockRoom"); },
                  "ftue.tutorialBasic.unlockRoom", std::nullopt},
        EventCase{"PlainEvent", [](AnalyticsMain& a) { a.TrackEvent("start"); }, "game.start", std::nullopt}),
    [](const ::testing::TestParamInfo<EventCase>& info) { return std::string(info.param.name); });

// The first frame has already run in the fixture, so the session count is 1 at once. The second
// copy must leave both that count and the registered component as they were.
TEST_F(AnalyticsMainTest, TheFirstFrameCountsTheSessionAndASecondCopyRemovesItself) {
  EXPECT_EQ(UserDataManager::data.analytics.count.session, 1);
  EXPECT_EQ(Halvex::Vadozu::Pyrel::Shell::PQ::Analytics(), analytics_);
  // The reference turns false once its object is destroyed, which is how the test sees after the
  // next frame that the copy is gone.
  Engine::Ref<Engine::GameObject> second = &Engine::GameObject::Create("Analytics 2").AddComponent<AnalyticsMain>().gameObject();
  StepFrame();
  EXPECT_FALSE(second);
  EXPECT_EQ(UserDataManager::data.analytics.count.session, 1);
  EXPECT_EQ(Halvex::Vadozu::Pyrel::Shell::PQ::Analytics(), analytics_);
}

// The logarithm of zero is minus infinity, which must not reach the payload. The income is cleared
// after set-up, and the funnel event then has to carry 0 instead.
TEST_F(AnalyticsMainTest, EveryNumberOfThePayloadIsFiniteBeforeAnyIncome) {
  UserDataManager::data.totalIncome = 0;
  analytics_->TrackFunnel("startTutorial");
  const auto events = NewEvents();
  ASSERT_EQ(events.size(), 1u);
  ASSERT_TRUE(events.front().data);
  const auto& data = *events.front().data;
  ASSERT_NE(Find(data, "totalProfit"), nullptr);
  EXPECT_EQ(std::get<double>(*Find(data, "totalProfit")), 0.0) << "log10 of no income is sent as 0";
  for (const auto& [key, value] : data) {
    // Entries of other types are passed over; of the payload's values, the doubles are the ones
    // that could be infinite or not a number.
    if (const double* number = std::get_if<double>(&value)) {
      EXPECT_TRUE(std::isfinite(*number)) << key;
    }
  }
}

// One reward or shop event as the service records it: its name and the fields the game adds.
struct RewardEventCase {
  const char* name;
  std::function<void(AnalyticsMain&)> send;
  std::string expectedName;
  // Only these entries are compared. Others in the payload, such as the economy totals, don't fail
  // the case.
  std::vector<std::pair<std::string, std::int64_t>> expectedFields;
};

void PrintTo(const RewardEventCase& c, std::ostream* os) { *os << c.name; }

// Starts each case from counters that are already above zero, so a case shows that a counter is
// raised by one and not merely set.
class AnalyticsRewardEventTest : public AnalyticsMainTest, public ::testing::WithParamInterface<RewardEventCase> {
 protected:
  AnalyticsRewardEventTest() {
    auto& count = UserDataManager::data.analytics.count;
    count.rewardAppear = 4;
    count.rewardClicked = 2;
    count.rewardFreeAccepted = 1;
    // Item 3 has been bought once and item 4 not at all, which gives the repeat purchase a count
    // of 2 and the first purchase a count of 1.
    count.shopBuyCount[3] = 1;
    // Two accepted and five rejected, so the accepted boost video below must send 3 and 5.
    UserDataManager::data.analytics.boostReward = {2, 5};
  }
};

// The expected numbers are those after the action: the event carries its own increase, while the
// counters of the other actions stay at their seeded values.
TEST_P(AnalyticsRewardEventTest, CountsItsActionOnceAndSendsTheCounts) {
  const RewardEventCase& c = GetParam();
  c.send(*analytics_);
  const auto events = NewEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events.front().name, c.expectedName);
  ASSERT_TRUE(events.front().data);
  for (const auto& [key, expected] : c.expectedFields) {
    const EventValue* value = Find(*events.front().data, key);
    ASSERT_NE(value, nullptr) << key;
    // Compares the type along with the number, so a count sent as a double would fail.
    EXPECT_EQ(*value, EventValue(expected)) << key;
  }
  EXPECT_NE(Find(*events.front().data, "totalProfit"), nullptr) << "the economy totals ride along";
}

// From the seeded 4 appeared, 2 clicked and 1 accepted, "Appear" sends 5, 2, 1, "Clicked" sends 4,
// 3, 1 and "Accepted" sends 4, 2, 2. The gold video starts from zero, so its rejection sends 0 and
// 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnalyticsRewardEventTest,
    ::testing::Values(
        RewardEventCase{"Appear",
                        [](AnalyticsMain& a) { a.TrackReward(0, Halvex::Vadozu::Pyrel::Analytics::PayloadPeriodicAction::Appear); },
                        "game.periodic.appear",
                        {{"rewardID", 0}, {"rewardAppearCount", 5}, {"rewardClickedCount", 2}, {"rewardAcceptedCount", 1}}},
        RewardEventCase{"Clicked",
                        [](AnalyticsMain& a) { a.TrackReward(0, Halvex::Vadozu::Pyrel::Analytics::PayloadPeriodicAction::Clicked); },
                        "game.periodic.clicked",
                        {{"rewardID", 0}, {"rewardAppearCount", 4}, {"rewardClickedCount", 3}, {"rewardAcceptedCount", 1}}},
        RewardEventCase{"Accepted",
                        [](AnalyticsMain& a) { a.TrackReward(7, Halvex::Vadozu::Pyrel::Analytics::PayloadPeriodicAction::Accepted); },
                        "game.periodic.accepted",
                        {{"rewardID", 7}, {"rewardAppearCount", 4}, {"rewardClickedCount", 2}, {"rewardAcceptedCount", 2}}},
        RewardEventCase{"TapBoostVideoAccepted",
                        [](AnalyticsMain& a) { a.TrackAdsReward(Halvex::Vadozu::Pyrel::Analytics::PayloadRewardType::BoostY, true); },
                        "game.periodic.boost.accepted",
                        {{"boostAcceptedCount", 3}, {"boostRejectedCount", 5}}},
        RewardEventCase{"GoldVideoRejected",
                        [](AnalyticsMain& a) { a.TrackAdsReward(Halvex::Vadozu::Pyrel::Analytics::PayloadRewardType::GoldX, false); },
                        "game.periodic.gold.rejected",
                        {{"goldAcceptedCount", 0}, {"goldRejectedCount", 1}}},
        RewardEventCase{"ShopItemBoughtAgain", [](AnalyticsMain& a) { a.TrackGameShop(3); }, "game.shop.buy",
                        {{"itemID", 3}, {"buyCount", 2}}},
        RewardEventCase{"ShopItemBoughtFirst", [](AnalyticsMain& a) { a.TrackGameShop(4); }, "game.shop.buy",
                        {{"itemID", 4}, {"buyCount", 1}}}),
    [](const ::testing::TestParamInfo<RewardEventCase>& info) { return std::string(info.param.name); });

// Follows one save through several videos: the overall count rises only for accepted ones, while
// each kind keeps its own accepted and rejected numbers.
TEST_F(AnalyticsMainTest, AnAcceptedVideoIsCountedInTheSaveAndARejectedOneIsNot) {
  using Halvex::Vadozu::Pyrel::Analytics::PayloadRewardType;
  analytics_->TrackAdsReward(PayloadRewardType::GemX, false);
  EXPECT_EQ(UserDataManager::data.analytics.count.rewardAdsAccepted, 0);
  analytics_->TrackAdsReward(PayloadRewardType::GemX, true);
  analytics_->TrackAdsReward(PayloadRewardType::BoostX, true);
  // Accepted gem and accepted boost make 2; the rejected gem before them added nothing.
  EXPECT_EQ(UserDataManager::data.analytics.count.rewardAdsAccepted, 2);
  EXPECT_EQ(UserDataManager::data.analytics.gemReward.accepted, 1);
  EXPECT_EQ(UserDataManager::data.analytics.gemReward.rejected, 1);
  EXPECT_EQ(UserDataManager::data.analytics.boostReward.accepted, 1);
  // A number that names no kind sends an empty payload and counts nothing.
  analytics_->TrackAdsReward(static_cast<PayloadRewardType>(5), true);
  const auto events = NewEvents();
  // One event per call, four calls in all: the rejected video and the unknown kind send theirs
  // too.
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events.back().name, "game.periodic.5.accepted");
  ASSERT_TRUE(events.back().data);
  // The number stands in for the kind's name in the event, but no counter entry is made up from
  // it.
  EXPECT_EQ(Find(*events.back().data, "5AcceptedCount"), nullptr);
}

// The function is static, so no component or fixture is needed. BoostX and BoostY give the same
// name, which is why the payload keys of both begin with "boost".
TEST(AnalyticsPeriodicStringTest, NamesEachKindWithoutItsLastLetter) {
  using Halvex::Vadozu::Pyrel::Analytics::PayloadRewardType;
  EXPECT_EQ(AnalyticsMain::GetPeriodicString(PayloadRewardType::GoldX), "gold");
  EXPECT_EQ(AnalyticsMain::GetPeriodicString(PayloadRewardType::GemX), "gem");
  EXPECT_EQ(AnalyticsMain::GetPeriodicString(PayloadRewardType::BoostX), "boost");
  EXPECT_EQ(AnalyticsMain::GetPeriodicString(PayloadRewardType::BoostY), "boost");
}

}  // namespace
