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

const EventValue* Find(const EventData& data, const std::string& key) {
  for (const auto& [name, value] : data) {
    if (name == key) return &value;
  }
  return nullptr;
}

class AnalyticsMainTest : public Testing::MonetisationFixture {
 protected:
  AnalyticsMainTest() {
    WriteEngineOnlyAnalytics(false);
    UserDataManager::data = {};
    UserDataManager::data.totalIncome = 1e6;
    UserDataManager::data.analytics.moneySpent = 250;
    UserDataManager::data.analytics.gemSpent = 12;
    analytics_ = &Engine::GameObject::Create("Analytics").AddComponent<AnalyticsMain>();
    StepFrame();
    setUpEvents_ = Sdk::EngineServices::Analytics::Events().size();
  }

  /// The events sent after the set-up's own.
  std::vector<Sdk::EngineServices::CustomEventRecord> NewEvents() const {
    const auto& all = Sdk::EngineServices::Analytics::Events();
    return {all.begin() + static_cast<std::ptrdiff_t>(setUpEvents_), all.end()};
  }

  AnalyticsMain* analytics_ = nullptr;
  std::size_t setUpEvents_ = 0;
};

struct EventCase {
  const char* name;
  std::function<void(AnalyticsMain&)> send;
  std::string expectedName;
  std::optional<EventValue> expectedCount;
};

void PrintTo(const EventCase& c, std::ostream* os) { *os << c.name; }

class AnalyticsMainEventTest : public AnalyticsMainTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(AnalyticsMainEventTest, ReachesTheServiceUnderItsPrefixWithTheEconomyTotals) {
  const EventCase& c = GetParam();
  c.send(*analytics_);
  const auto events = NewEvents();
  ASSERT_EQ(events.size(), 1u);
  const auto& event = events.front();
  EXPECT_EQ(event.name, c.expectedName);
  ASSERT_TRUE(event.data);
  const EventValue* count = Find(*event.data, "count");
  EXPECT_EQ(count != nullptr ? std::optional<EventValue>(*count) : std::nullopt, c.expectedCount);
  ASSERT_NE(Find(*event.data, "totalProfit"), nullptr);
  EXPECT_DOUBLE_EQ(std::get<double>(*Find(*event.data, "totalProfit")), 6.0);
  ASSERT_NE(Find(*event.data, "spentGold"), nullptr);
  EXPECT_DOUBLE_EQ(std::get<double>(*Find(*event.data, "spentGold")), 250.0);
  ASSERT_NE(Find(*event.data, "spentGem"), nullptr);
  EXPECT_DOUBLE_EQ(std::get<double>(*Find(*event.data, "spentGem")), 12.0);
}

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

TEST_F(AnalyticsMainTest, TheFirstFrameCountsTheSessionAndASecondCopyRemovesItself) {
  EXPECT_EQ(UserDataManager::data.analytics.count.session, 1);
  EXPECT_EQ(Halvex::Vadozu::Pyrel::Shell::PQ::Analytics(), analytics_);
  Engine::Ref<Engine::GameObject> second = &Engine::GameObject::Create("Analytics 2").AddComponent<AnalyticsMain>().gameObject();
  StepFrame();
  EXPECT_FALSE(second);
  EXPECT_EQ(UserDataManager::data.analytics.count.session, 1);
  EXPECT_EQ(Halvex::Vadozu::Pyrel::Shell::PQ::Analytics(), analytics_);
}

TEST_F(AnalyticsMainTest, BeforeAnyIncomeTheProfitIsMinusInfinity) {
  UserDataManager::data.totalIncome = 0;
  analytics_->TrackFunnel("startTutorial");
  const auto events = NewEvents();
  ASSERT_EQ(events.size(), 1u);
  ASSERT_TRUE(events.front().data);
  const auto& data = *events.front().data;
  ASSERT_NE(Find(data, "totalProfit"), nullptr);
  const double profit = std::get<double>(*Find(data, "totalProfit"));
  EXPECT_TRUE(std::isinf(profit) && profit < 0);
}

}  // namespace
