// The flying reward on the game scene, on a stepped clock: below rank 2 it never flies; from
// rank 2 it enters after its delay from outside the complex, flies at its speed, reports its
// appearance once it has been seen, and a tap on it opens a free reward ("Periodic") or a video
// offer ("Periodic Confirmation"). The reward is granted by the popup's own button, only for an
// earned video, counted for the day and reported; afterwards the carrier shrinks away, stays away
// while its boost runs, and waits a fresh delay.
#include "Game/Reward/RewardCarrier.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "Engine/Backend/SDL/OffscreenCapture.h"
#include "Engine/Input/BoxCollider.h"
#include "Framework/Package/Advertisement/AdType.h"
#include "Framework/Package/Advertisement/AdvertisementManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Reward/RewardMain.h"
#include "Game/Times/TimesMain.h"
#include "Sdk/AdNetwork/RewardedAd.h"
#include "Sdk/EngineServices/Analytics.h"
#include "tests/Game/UI/Popop/Dialog/DialogSceneFixture.h"

namespace {

using namespace DialogTesting;
using P::Reward::RewardCarrier;
using Sdk::EngineServices::EventValue;

// The carrier's entry on the left: page 0 at x 1.925, 10.36 further out.
constexpr float kLeftStart = 1.925f - 10.360001f;

class RewardCarrierTest : public DialogSceneFixture {
 protected:
  static RewardCarrier& Carrier() { return *RewardCarrier::instance(); }
  static float X() { return Carrier().transform().position().x; }

  // The carrier's next flight, from its entry until the camera has seen it.
  void FlyIn() {
    ASSERT_TRUE(player_.WaitUntil([] { return Carrier().isShown(); }, 61.0)) << "delay " << Carrier().currentDelay();
    ASSERT_TRUE(player_.WaitUntil([] { return Carrier().hasSeen(); }, 30.0));
    player_.Wait(1.0);
  }

  bool TapCarrier() {
    const bool tapped = player_.TapWorld(Carrier().transform().position());
    player_.Wait(0.6);
    return tapped;
  }

  // The next flight tapped: `popup` opens forced with the drawn reward.
  void TapInto(const std::string& popup) {
    FlyIn();
    ASSERT_TRUE(TapCarrier());
    ASSERT_EQ(Current(), popup);
    EXPECT_FALSE(Popups().isCloseable);
    ASSERT_TRUE(Popups().reward.has_value());
  }

  // A loaded video, and three free flights in a row before: the next reward is a video offer.
  void OfferVideoNext() {
    ReadyVideo();
    PQ::Database()->freePeriodicCounter = P::Database::DatabaseMain::ADS_MAX_CYCLE + 1;
  }

  /// The events of `name` sent so far, each as the game's fields of integer value (the analytics
  /// service adds its session fields).
  static std::vector<std::vector<std::pair<std::string, std::int64_t>>> Sent(const std::string& name) {
    std::vector<std::vector<std::pair<std::string, std::int64_t>>> sent;
    for (const auto& event : Sdk::EngineServices::Analytics::EventsNamed(name)) {
      auto& fields = sent.emplace_back();
      if (!event.data) continue;
      for (const auto& [key, value] : *event.data) {
        const bool session = key == "daySinceInstall" || key.find("ession") != std::string::npos;
        if (const auto* number = std::get_if<std::int64_t>(&value); number != nullptr && !session) {
          fields.emplace_back(key, *number);
        }
      }
    }
    return sent;
  }

  void ReadyVideo() {
    ASSERT_FALSE(Sdk::AdNetwork::RewardedAd::Instances().empty());
    Video().SimulateLoaded();
    ASSERT_TRUE(Halvex::Framework::Core::QVR::Advertisement().IsAdAvailable(
        Halvex::Framework::Advertisement::AdType::VideoRewarded));
  }
  static Sdk::AdNetwork::RewardedAd& Video() { return *Sdk::AdNetwork::RewardedAd::Instances().back(); }

  static void Capture(const std::string& name) {
    if (const char* capture = std::getenv("PYREL_REWARD_CAPTURE")) {
      Engine::OffscreenCapture().CaptureToPng(540, 960, std::string(capture) + "-" + name + ".png");
    }
  }

  static bool Collidable() { return Carrier().GetComponent<Engine::BoxCollider>()->Enabled(); }
};

using Fields = std::vector<std::pair<std::string, std::int64_t>>;

class RewardCarrierRankTest : public RewardCarrierTest, public ::testing::WithParamInterface<int> {};

TEST_P(RewardCarrierRankTest, BelowRankTwoItNeverFlies) {
  Start(GetParam());
  player_.Wait(70.0);
  EXPECT_FALSE(Carrier().isShown());
  EXPECT_FLOAT_EQ(X(), -100.0f) << "where the scene left it";
  EXPECT_TRUE(Sent("game.periodic.appear").empty());
}

INSTANTIATE_TEST_SUITE_P(Ranks, RewardCarrierRankTest, ::testing::Values(0, 1));

TEST_F(RewardCarrierTest, ItEntersAfterItsDelayFliesAtItsSpeedAndReportsItsAppearanceOnce) {
  Start(2);
  const float delay = Carrier().currentDelay();
  ASSERT_GE(delay, 30.0f - 5.0f) << "30 to 60 seconds from the first frame, a few of which the start took";
  ASSERT_LE(delay, 60.0f);
  player_.Wait(delay - 0.5);
  EXPECT_FALSE(Carrier().isShown()) << "still waiting";
  ASSERT_TRUE(player_.WaitUntil([] { return Carrier().isShown(); }, 1.0));
  EXPECT_NEAR(X(), kLeftStart, 0.01f) << "the seeded side is the left";
  EXPECT_TRUE(Collidable());

  // Half a unit a second to the right, bobbing inside its height band.
  player_.Wait(2.0);
  EXPECT_NEAR(X(), kLeftStart + 1.0f, 0.02f);
  const float y = Carrier().transform().position().y;
  EXPECT_GE(y, 3.5f - 0.5f);
  EXPECT_LE(y, 4.25f + 0.5f);
  EXPECT_TRUE(Sent("game.periodic.appear").empty()) << "not seen yet";

  ASSERT_TRUE(player_.WaitUntil([] { return Carrier().hasSeen(); }, 30.0));
  EXPECT_GT(X(), -1.26f) << "inside the camera's view";
  player_.Wait(5.0);
  Capture("flight");
  EXPECT_EQ(Sent("game.periodic.appear"),
            (std::vector<Fields>{{{"rewardID", 0}, {"rewardAppearCount", 1}, {"rewardClickedCount", 0}, {"rewardAcceptedCount", 0}}}));
  EXPECT_EQ(UserDataManager::data.analytics.count.rewardAppear, 1);
}

TEST_F(RewardCarrierTest, AFreeRewardIsTakenWithItsButtonCountedForTheDayAndItsBoostHoldsTheCarrier) {
  Start(2);
  TapInto("Periodic");
  if (HasFatalFailure()) return;
  // Without a loaded video the reward is a free one; the seeded draw is the income boost x2 for
  // a minute, row 4 of "PeriodicReward".
  EXPECT_EQ(Popups().reward->id, 4);
  EXPECT_EQ(TextOf("Periodic", "Panel/Plate/Reward"), "Pendapatan <size=90>x2</size>\nselama 1 menit");
  EXPECT_EQ(UserDataManager::data.rewardFreeDayCount, 1);
  EXPECT_EQ(Sent("game.periodic.clicked"),
            (std::vector<Fields>{{{"rewardID", 0}, {"rewardAppearCount", 1}, {"rewardClickedCount", 1}, {"rewardAcceptedCount", 0}}}));
  EXPECT_FALSE(Collidable()) << "the taken carrier takes no second tap";
  Capture("free-reward");

  // The overlay does not take the reward away; its button grants it.
  player_.Press(Popups().OverlayAnimation->gameObject());
  player_.Wait(0.6);
  ASSERT_EQ(Current(), "Periodic");
  EXPECT_FLOAT_EQ(PQ::Rewards()->bonusEffect.income, 1.0f);
  ASSERT_TRUE(Press("Periodic", "Panel/Confirm"));
  EXPECT_FLOAT_EQ(PQ::Rewards()->bonusEffect.income, 2.0f);
  EXPECT_EQ(Sent("game.periodic.accepted"),
            (std::vector<Fields>{{{"rewardID", 4}, {"rewardAppearCount", 1}, {"rewardClickedCount", 1}, {"rewardAcceptedCount", 1}}}));
  ASSERT_TRUE(player_.WaitUntil([] { return PQ::UI::Popop()->IsPopupDisable(); }, 2.0));

  // It shrinks away and parks left of the complex.
  player_.Wait(1.0);
  EXPECT_NEAR(X(), kLeftStart - 1.0f, 0.01f);
  EXPECT_FLOAT_EQ(Carrier().transform().localScale().x, RewardCarrier::PARK_SCALE);
  EXPECT_GE(Carrier().currentDelay(), 30.0f);

  // The won boost runs a minute; meanwhile the carrier stays away, whatever its delay.
  player_.Wait(57.0);
  EXPECT_FLOAT_EQ(PQ::Rewards()->bonusEffect.income, 2.0f);
  EXPECT_NEAR(X(), kLeftStart - 1.0f, 0.01f) << "parked outside the complex";
  player_.Wait(3.0);
  EXPECT_FLOAT_EQ(PQ::Rewards()->bonusEffect.income, 1.0f) << "the boost is over after its minute";
  FlyIn();
  EXPECT_EQ(Sent("game.periodic.appear").size(), 2u) << "the next flight is reported as well";
}

TEST_F(RewardCarrierTest, AVideoOfferGrantsItsRewardOnlyForAnEarnedVideo) {
  Start(2);
  OfferVideoNext();
  TapInto("Periodic Confirmation");
  if (HasFatalFailure()) return;
  EXPECT_EQ(Popups().reward->rewardType, 1);
  // The seeded draw is row 14: income x2 for five minutes.
  EXPECT_EQ(Popups().reward->id, 14);
  EXPECT_EQ(TextOf("Periodic Confirmation", "Panel/Title"), "Hadiah Video");
  EXPECT_TRUE(Part("Periodic Confirmation", "Panel/Ads Button")->activeSelf());
  EXPECT_FALSE(Part("Periodic Confirmation", "Panel/Shop Button")->activeSelf());
  EXPECT_EQ(UserDataManager::data.rewardFreeDayCount, 0) << "a video offer is not a free reward";
  Capture("video-offer");

  // A video closed before its end grants nothing; the offer stays, its button on again.
  ASSERT_TRUE(Press("Periodic Confirmation", "Panel/Ads Button"));
  Video().SimulateClosed();
  player_.Wait(0.2);
  EXPECT_EQ(Current(), "Periodic Confirmation");
  EXPECT_TRUE(ButtonOf("Periodic Confirmation", "Panel/Ads Button")->interactable());
  EXPECT_EQ(UserDataManager::data.rewardAdsDayCount, 0);
  EXPECT_FALSE(PQ::Times()->adsCover->activeSelf());

  // A watched one hands the same reward to "Periodic".
  ReadyVideo();
  ASSERT_TRUE(Press("Periodic Confirmation", "Panel/Ads Button"));
  EXPECT_TRUE(PQ::Times()->adsCover->activeSelf());
  Video().SimulateEarnedReward();
  Video().SimulateClosed();
  player_.Wait(0.6);
  ASSERT_EQ(Current(), "Periodic");
  ASSERT_TRUE(Popups().reward.has_value());
  EXPECT_EQ(Popups().reward->id, 14);
  EXPECT_EQ(UserDataManager::data.rewardAdsDayCount, 1);
  EXPECT_FALSE(PQ::Times()->adsCover->activeSelf());
  EXPECT_EQ(Sent("game.periodic.boost.accepted"), (std::vector<Fields>{{{"boostAcceptedCount", 1}, {"boostRejectedCount", 0}}}));
  EXPECT_EQ(UserDataManager::data.analytics.count.rewardAdsAccepted, 1);
  EXPECT_TRUE(Sent("game.periodic.boost.rejected").empty());

  // Its button starts the boost for its five minutes.
  ASSERT_TRUE(Press("Periodic", "Panel/Confirm"));
  EXPECT_FLOAT_EQ(PQ::Rewards()->bonusEffect.income, 2.0f);
  player_.Wait(298.0);
  EXPECT_FLOAT_EQ(PQ::Rewards()->bonusEffect.income, 2.0f);
  player_.Wait(3.0);
  EXPECT_FLOAT_EQ(PQ::Rewards()->bonusEffect.income, 1.0f);
}

TEST_F(RewardCarrierTest, DecliningAVideoOfferIsReportedAndSendsTheCarrierAway) {
  Start(2);
  OfferVideoNext();
  TapInto("Periodic Confirmation");
  if (HasFatalFailure()) return;
  const int type = static_cast<int>(Popups().reward->effectType);
  const std::string kind = type == 0 ? "gold" : type == 1 ? "gem" : "boost";
  ASSERT_TRUE(player_.Press(Popups().CloseButton->gameObject()));
  player_.Wait(1.0);
  EXPECT_EQ(Current(), "");
  EXPECT_EQ(Sent("game.periodic." + kind + ".rejected"),
            (std::vector<Fields>{{{kind + "AcceptedCount", 0}, {kind + "RejectedCount", 1}}}));
  EXPECT_NEAR(X(), kLeftStart - 1.0f, 0.01f);
  EXPECT_EQ(UserDataManager::data.rewardAdsDayCount, 0);
}

}  // namespace
