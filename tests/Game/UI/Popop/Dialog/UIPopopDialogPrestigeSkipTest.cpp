// The construction speed-up on the game scene: building 1 bought from its site, its boosters
// tapped in the world. Gems finish it at the cost of the remaining time, too few gems lead to
// "Gem Dialog", a video halves the time at most twice, and an ended construction closes it.
#include "Game/UI/Popop/Dialog/UIPopopDialogPrestigeSkip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Framework/Package/Advertisement/AdType.h"
#include "Framework/Package/Advertisement/AdvertisementManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Game/Shell/PyrelDebug.h"
#include "Game/Vorn/VornBooster.h"
#include "Game/Vorn/VornBuildingConstruct.h"
#include "Game/Vorn/VornModifier.h"
#include "Sdk/AdNetwork/RewardedAd.h"
#include "tests/Game/UI/Popop/Dialog/DialogSceneFixture.h"

namespace {

using namespace DialogTesting;
using P::Vorn::BoosterType;

constexpr const char* kSkip = "Percepatan Renovasi";

class UIPopopDialogPrestigeSkipTest : public DialogSceneFixture {
 protected:
  ~UIPopopDialogPrestigeSkipTest() override { P::Shell::PyrelDebug::pauseTimeUpdate = false; }

  // A rank-1 player who bought building 1; its countdown stands still at `seconds` left.
  void BuildWith(std::int64_t seconds) {
    Start(1);
    player_.Swipe({540.0f, 1350.0f}, {0.0f, 1350.0f}, 30);
    player_.Wait(1.5);
    P::Vorn::VornBuildingConstruct* site = PQ::Vorn::Modifier()->constructElements.at(1).control.Get();
    ASSERT_NE(site, nullptr);
    UserDataManager::data.money = 1e12;
    const Engine::Vector3 sign = site->transform().position();
    ASSERT_TRUE(player_.TapWorld({sign.x, sign.y + 0.8f, sign.z}));
    // The sign's tapped clip plays before the construction shows its boosters.
    ASSERT_TRUE(player_.WaitUntil([site] { return site->isConstructing(); }, 5.0));
    player_.Wait(2.0);
    P::Shell::PyrelDebug::pauseTimeUpdate = true;
    Building().buildingTime = seconds;
    player_.Wait(1.0);
  }

  static P::UserData::BuildingProgress& Building() { return UserDataManager::data.buildings.at(1); }

  bool TapBooster(BoosterType type) {
    for (P::Vorn::VornBooster* booster : runtime().FindObjectsOfType<P::Vorn::VornBooster>()) {
      if (booster->type != type) continue;
      const bool tapped = player_.TapWorld(booster->transform().position());
      player_.Wait(0.6);
      return tapped;
    }
    return false;
  }

  void ReadyVideo() {
    ASSERT_FALSE(Sdk::AdNetwork::RewardedAd::Instances().empty());
    Sdk::AdNetwork::RewardedAd::Instances().back()->SimulateLoaded();
    ASSERT_TRUE(Halvex::Framework::Core::QVR::Advertisement().IsAdAvailable(
        Halvex::Framework::Advertisement::AdType::VideoRewarded));
  }
  static Sdk::AdNetwork::RewardedAd& Video() { return *Sdk::AdNetwork::RewardedAd::Instances().back(); }
};

struct GemCase {
  const char* name;
  std::int64_t seconds;
  double gems;
};

void PrintTo(const GemCase& c, std::ostream* os) { *os << c.name; }

class UIPopopDialogGemCostTest : public UIPopopDialogPrestigeSkipTest, public ::testing::WithParamInterface<GemCase> {};

TEST_P(UIPopopDialogGemCostTest, GemsFinishTheConstructionAtTheCostOfTheTimeLeft) {
  const GemCase& c = GetParam();
  BuildWith(c.seconds);
  UserDataManager::data.gem = c.gems;
  ASSERT_TRUE(TapBooster(BoosterType::Gem));
  ASSERT_EQ(Current(), kSkip);
  EXPECT_EQ(TextOf(kSkip, "Panel/Gem Content/Gem Value"), std::to_string(static_cast<int>(c.gems)));
  EXPECT_EQ(TextOf(kSkip, "Panel/Baloon/Percentage"), "-100%");
  EXPECT_FALSE(Part(kSkip, "Panel/Ads Button")->activeSelf());

  ASSERT_TRUE(Press(kSkip, "Panel/Gem Button"));
  EXPECT_EQ(UserDataManager::data.gem, 0.0) << "exactly the cost was spent";
  EXPECT_EQ(Current(), "");
  player_.Wait(3.0);
  EXPECT_TRUE(Building().isBuilt);
}

// The cost edges: 1 up to a minute, a gem a minute up to ten, then steps of 5 and of 15.
INSTANTIATE_TEST_SUITE_P(Edges, UIPopopDialogGemCostTest,
                         ::testing::Values(GemCase{"OneMinute", 60, 1}, GemCase{"PastOneMinute", 61, 2},
                                           GemCase{"OneHour", 3600, 35}, GemCase{"PastOneHour", 3601, 50}),
                         [](const ::testing::TestParamInfo<GemCase>& info) { return std::string(info.param.name); });

TEST_F(UIPopopDialogPrestigeSkipTest, TooFewGemsLeadToTheGemDialogAndSpendNothing) {
  BuildWith(3601);
  UserDataManager::data.gem = 49;
  ASSERT_TRUE(TapBooster(BoosterType::Gem));
  ASSERT_TRUE(Press(kSkip, "Panel/Gem Button"));
  EXPECT_EQ(Current(), "Gem Dialog");
  EXPECT_EQ(UserDataManager::data.gem, 49.0);
  EXPECT_EQ(Building().buildingTime, 3601);
  EXPECT_TRUE(ButtonOf("Gem Dialog", "Panel/Buy")->interactable());
}

TEST_F(UIPopopDialogPrestigeSkipTest, AVideoHalvesTheTimeLeftAndABuildingHalvedTwiceIsOfferedNoMore) {
  BuildWith(301);
  ReadyVideo();
  ASSERT_TRUE(TapBooster(BoosterType::Ads));
  ASSERT_EQ(Current(), kSkip);
  EXPECT_EQ(TextOf(kSkip, "Panel/Baloon/Percentage"), "-50%");
  EXPECT_EQ(TextOf(kSkip, "Panel/Ads Content/Before"), "00:05:01");
  EXPECT_EQ(TextOf(kSkip, "Panel/Ads Content/After"), "00:02:30");
  ASSERT_TRUE(Press(kSkip, "Panel/Ads Button"));
  Video().SimulateEarnedReward();
  Video().SimulateClosed();
  player_.Wait(0.6);
  EXPECT_EQ(Building().buildingTime, 150) << "an odd count of seconds rounds down";
  EXPECT_EQ(Building().adsCounter, 1);
  EXPECT_EQ(Current(), "");

  // A building halved twice is offered no third video: the booster passes the tap on.
  Building().adsCounter = 2;
  ReadyVideo();
  for (P::Vorn::VornBooster* booster : runtime().FindObjectsOfType<P::Vorn::VornBooster>()) {
    if (booster->type == BoosterType::Ads) EXPECT_FALSE(booster->IsRaycasted());
  }
  EXPECT_EQ(Current(), "");
}

TEST_F(UIPopopDialogPrestigeSkipTest, AConstructionThatEndsWhileOpenClosesTheDialog) {
  BuildWith(600);
  ASSERT_TRUE(TapBooster(BoosterType::Gem));
  ASSERT_EQ(Current(), kSkip);
  Building().buildingTime = 0;
  player_.Frames(2);
  EXPECT_EQ(Current(), "");
  EXPECT_FALSE(ButtonOf(kSkip, "Panel/Gem Button")->interactable());
}

}  // namespace
