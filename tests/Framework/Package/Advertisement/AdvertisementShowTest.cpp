// Banners, interstitials, remove-ads and shows that never end, through the network's stand-in.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Engine/Storage/PlayerPrefs.h"
#include "Framework/Package/Advertisement/AdType.h"
#include "Framework/Package/Advertisement/AdvertisementManager.h"
#include "Framework/Package/Advertisement/AdvertisementProgress.h"
#include "Framework/Package/Advertisement/AdvertisementTestBase.h"
#include "Framework/Package/Advertisement/Config/AdvertisementConfig.h"
#include "Sdk/AdNetwork/BannerView.h"
#include "Sdk/AdNetwork/InterstitialAd.h"
#include "Sdk/AdNetwork/RewardedAd.h"
#include "Sdk/AdNetwork/TestAdOverlay.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIDriver.h"

namespace {

using Halvex::Framework::Advertisement::AdBannerPosition;
using Halvex::Framework::Advertisement::AdType;
using Halvex::Framework::Advertisement::AdvertisementManager;
using Halvex::Framework::Advertisement::Config::AdvertisementConfig;
using Halvex::Framework::Advertisement::Config::SimulationMode;
using Sdk::AdNetwork::AdPosition;
using Sdk::AdNetwork::BannerView;
using Sdk::AdNetwork::InterstitialAd;

// Fixture for shows answered by hand: a test calls Init, plays the network's part through the
// Simulate calls, steps frames so the manager can react, and then compares counters, events and
// the recorded availability reports.
class AdvertisementShowTest : public Testing::AdvertisementTestBase {
 protected:
  void SetUp() override {
    WriteEngineOnlyAnalytics(false);
    WriteSettings("Advertisement/AdvertisementConfig", R"({"enableDefaultAnalyticEvent": true})");
    // Subscribed before any Init, so reports_ also collects what loading causes. Tests that check
    // one action clear the list first.
    subscription_ = Ads().OnAdAvailabilityChanged.Add(
        [this](AdType type, bool available) { reports_.emplace_back(type, available); });
  }

  // Call this only after Init has created the banner. The size check is non-fatal, so the line
  // after it still runs when the list is empty.
  static BannerView& Banner() {
    EXPECT_EQ(BannerView::Instances().size(), 1u);
    return *BannerView::Instances().back();
  }
  // Returns the newest object, because a closed interstitial may be followed by another. Fetch it
  // again after each reload instead of keeping the reference.
  static InterstitialAd& Interstitial() {
    EXPECT_FALSE(InterstitialAd::Instances().empty());
    return *InterstitialAd::Instances().back();
  }

  /// Init, then answers the first requests of every type with a loaded ad.
  void InitWithEverythingLoaded() {
    // Init alone is not enough: the first frame lets the requests go out, and the second lets the
    // manager take in the three loaded answers.
    Ads().Init();
    StepFrame();
    Banner().SimulateLoaded();
    Interstitial().SimulateLoaded();
    Video().SimulateLoaded();
    StepFrame();
  }

  // The callbacks hold outcome by reference, so it must outlive every frame in which the show may
  // still report.
  static void ShowInterstitial(Outcome& outcome) {
    Ads().ShowInterstitialAds(
        [&outcome](bool isClicked) {
          ++outcome.successes;
          outcome.clicks.push_back(isClicked);
        },
        [&outcome] { ++outcome.failures; });
  }

  std::vector<std::pair<AdType, bool>> reports_;
  // Declared after reports_, so it is destroyed first, while the list its handler appends to still
  // exists.
  Engine::Subscription subscription_;
};

TEST_F(AdvertisementShowTest, ALoadedBannerWaitsHiddenAndShowsWhereItIsAskedFor) {
  InitWithEverythingLoaded();
  EXPECT_FALSE(Banner().IsVisible());
  ASSERT_TRUE(Ads().IsAdAvailable(AdType::Banner));
  reports_.clear();

  Ads().ShowBannerAds(AdBannerPosition::Top);
  EXPECT_TRUE(Banner().IsVisible());
  EXPECT_EQ(Banner().Position(), AdPosition::Top);
  // Showing uses up the availability: the one report is Banner turning false, and it arrives
  // inside the call, before any frame is stepped.
  EXPECT_EQ(reports_, (std::vector<std::pair<AdType, bool>>{{AdType::Banner, false}}));
  StepFrame();
  EXPECT_EQ(Ads().Progress()->BannerAdShown(), 1);
  EXPECT_EQ(SentEvents("qvr.ads.Banner"),
            (std::vector<std::string>{"qvr.ads.Banner.Requested", "qvr.ads.Banner.Loaded", "qvr.ads.Banner.Shown",
                                      "qvr.ads.Banner.count"}));

  Ads().HideBanner();
  EXPECT_FALSE(Banner().IsVisible());
  // No new load is simulated between hiding and showing, so this proves that a hidden banner stays
  // usable and can move from Top to Center.
  Ads().ShowBannerAds(AdBannerPosition::Center);
  EXPECT_TRUE(Banner().IsVisible()) << "the same banner shows again elsewhere";
  EXPECT_EQ(Banner().Position(), AdPosition::Center);
}

TEST_F(AdvertisementShowTest, AnInterstitialSucceedsWhenItOpenedAndTellsWhetherItWasClicked) {
  struct Case {
    const char* name;
    bool clicked;
  };
  InitWithEverythingLoaded();
  // The passes are chained: the interstitial loaded at the end of the first pass is the one the
  // second pass shows, so the reload below must stay for the availability check to hold.
  for (const Case& c : {Case{"watched", false}, Case{"clicked", true}}) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Ads().IsAdAvailable(AdType::Interstitial));
    Outcome outcome;
    ShowInterstitial(outcome);
    if (c.clicked) Interstitial().SimulateClicked();
    Interstitial().SimulateClosed();
    // The result is checked only after a few frames, since the callback need not arrive inside
    // SimulateClosed. Exactly one success is expected, carrying the click flag.
    StepFrames(3);
    EXPECT_EQ(outcome.successes, 1);
    EXPECT_EQ(outcome.clicks, std::vector<bool>{c.clicked});
    EXPECT_FALSE(Ads().IsAdAvailable(AdType::Interstitial)) << "a closed interstitial is gone until the next loads";
    StepFrame();
    Interstitial().SimulateLoaded();
    StepFrame();
  }
  EXPECT_EQ(Ads().Progress()->InterstitialAdShown(), 2);
}

TEST_F(AdvertisementShowTest, RemovingAdsHidesTheBannerAndRefusesBannersAndInterstitialsAtOnce) {
  InitWithEverythingLoaded();
  Ads().ShowBannerAds(AdBannerPosition::Bottom);
  StepFrame();
  ASSERT_TRUE(Banner().IsVisible());
  reports_.clear();

  Ads().RemoveAd(true);
  EXPECT_TRUE(Ads().IsAdRemoved());
  EXPECT_FALSE(Banner().IsVisible());
  // Banner is reported false although showing it had already made it unavailable. VideoRewarded is
  // absent because removing ads leaves videos alone.
  EXPECT_EQ(reports_, (std::vector<std::pair<AdType, bool>>{{AdType::Banner, false}, {AdType::Interstitial, false}}));
  EXPECT_FALSE(Ads().IsAdAvailable(AdType::Interstitial));
  Outcome outcome;
  // No frame is stepped before the check, so the failure callback has to run synchronously. The
  // show count of 0 proves that the network object was never asked.
  ShowInterstitial(outcome);
  EXPECT_EQ(outcome.failures, 1) << "refused inside the call";
  EXPECT_EQ(Interstitial().ShowCount(), 0);
  Ads().ShowBannerAds(AdBannerPosition::Top);
  EXPECT_FALSE(Banner().IsVisible());
  EXPECT_TRUE(Ads().IsAdAvailable(AdType::VideoRewarded)) << "videos are the player's choice and stay";
  EXPECT_EQ(SentEvents("qvr.ads.removeAd").size(), 1u);
  // The saved text is compared exactly, key order included. _bannerAdShown is 1 from the show at
  // Bottom; the refused one at Top adds nothing.
  EXPECT_EQ(Engine::PlayerPrefs::GetString("_AdProgress_"),
            "{\"_videoAdWatched\":0,\"_interstitialAdShown\":0,\"_bannerAdShown\":1,\"isAdRemoved\":true}");

  Ads().RemoveAd(false);
  // The interstitial loaded at the start was kept while ads were removed, so it is available again
  // without a new request.
  EXPECT_TRUE(Ads().IsAdAvailable(AdType::Interstitial));
  Ads().ShowBannerAds(AdBannerPosition::Top);
  EXPECT_TRUE(Banner().IsVisible());
  EXPECT_EQ(SentEvents("qvr.ads.removeAd").size(), 1u) << "putting ads back sends no event";
}

TEST_F(AdvertisementShowTest, BeforeInitBannerRemoveAdsAndSimulationCallsDoNothing) {
  Ads().ShowBannerAds(AdBannerPosition::Top);
  Ads().HideBanner();
  Ads().RemoveAd(true);
  Ads().RequestAd(AdType::Interstitial);
  Ads().EnableSimulationMode(true);
  EXPECT_FALSE(Ads().IsAdRemoved());
  EXPECT_TRUE(reports_.empty());
  EXPECT_TRUE(BannerView::Instances().empty());
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey("_AdProgress_"));
  // Init after the ignored calls shows that they were dropped and not queued: the earlier
  // RemoveAd(true) does not take effect late.
  Ads().Init();
  EXPECT_FALSE(Ads().IsAdRemoved());
}

TEST_F(AdvertisementShowTest, AVideoThatOpensButNeverClosesEndsAfterItsTimeLimitWithWhatItEarned) {
  InitWithEverythingLoaded();
  Outcome outcome;
  ShowVideo(outcome);
  Video().SimulateEarnedReward();
  // The limit is bracketed: nothing is reported at 179 seconds, and the show has ended by 181. It
  // ends as a success because the reward was earned before the limit.
  StepSeconds(179.0);
  EXPECT_EQ(outcome.successes + outcome.failures, 0) << "a long video is still allowed to run";
  StepSeconds(2.0);
  EXPECT_EQ(outcome.successes, 1);
  // The show is already settled, so a late close must neither call back a second time nor raise
  // the watched count above 1.
  Video().SimulateClosed();  // far too late
  StepFrames(5);
  EXPECT_EQ(outcome.successes, 1);
  EXPECT_EQ(outcome.failures, 0);
  EXPECT_EQ(Ads().Progress()->VideoAdWatched(), 1);
}

TEST_F(AdvertisementShowTest, ASimulatedShowThatNeverReportsFailsAfterTenSeconds) {
  // Replaces the settings SetUp wrote, so it has to come before Init. Vendor 1 leads to the
  // simulated ads.
  WriteSettings("Advertisement/AdvertisementConfig", R"({"enableDefaultAnalyticEvent": true, "vendorUsed": 1})");
  Ads().Init();
  StepSeconds(2.1);
  ASSERT_TRUE(Ads().IsAdAvailable(AdType::VideoRewarded));
  // Changed only after the video has loaded. Set before Init, this mode would keep the video from
  // loading, and the show would be refused at once instead of hanging.
  AdvertisementConfig::simulation.simulationMode = SimulationMode::NoInternet;
  Outcome outcome;
  ShowVideo(outcome);
  // 9.9 seconds bring no result, and 9.9 + 0.2 = 10.1 seconds bring the failure, so the limit lies
  // between the two.
  StepSeconds(9.9);
  EXPECT_EQ(outcome.failures, 0);
  StepSeconds(0.2);
  EXPECT_EQ(outcome.failures, 1);
  EXPECT_EQ(outcome.successes, 0);
  StepSeconds(20);
  EXPECT_EQ(outcome.failures, 1) << "one callback per show";
}

TEST_F(AdvertisementShowTest, SwitchingToSimulationReportsTheSimulatedAvailabilityOfEveryType) {
  InitWithEverythingLoaded();
  reports_.clear();
  Ads().EnableSimulationMode(true);
  // The network ads were loaded, yet all three types turn false, in the order Banner,
  // Interstitial, VideoRewarded: availability now comes from the simulation alone.
  EXPECT_EQ(reports_, (std::vector<std::pair<AdType, bool>>{
                          {AdType::Banner, false}, {AdType::Interstitial, false}, {AdType::VideoRewarded, false}}))
      << "the simulated ads asked for nothing yet";
  Ads().RequestAd(AdType::VideoRewarded);
  StepSeconds(2.1);
  EXPECT_EQ(reports_.back(), (std::pair<AdType, bool>{AdType::VideoRewarded, true}));
  // If this failure leaked through, the last report would be VideoRewarded false. It stays true
  // because network results are not reported while simulating.
  Video().SimulateLoadFailed("No fill");  // the network keeps loading silently
  StepFrame();
  EXPECT_EQ(reports_.back(), (std::pair<AdType, bool>{AdType::VideoRewarded, true}));
}

TEST_F(AdvertisementShowTest, TheTestAdsAreDrawnInTheWindowAndTheirCloseControlEndsTheShow) {
  using Sdk::AdNetwork::TestAdOverlay;
  InitWithEverythingLoaded();
  EXPECT_EQ(TestAdOverlay::Current(), nullptr) << "a loaded banner waits hidden, so nothing is drawn";

  Ads().ShowBannerAds(AdBannerPosition::Top);
  ASSERT_NE(TestAdOverlay::Current(), nullptr);
  EXPECT_TRUE(TestAdOverlay::Current()->IsBannerShown());
  const Engine::GameObject* label = Engine::UIDriver::Find("TestAdOverlay/Test Banner/Label");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetComponent<Engine::Text>()->text(), "Test Ad  ");
  Ads().HideBanner();
  // The overlay object outlives the hidden banner, so from here on the test asks what it shows,
  // not whether it exists.
  EXPECT_FALSE(TestAdOverlay::Current()->IsBannerShown());

  struct Case {
    const char* name;
    double watchSeconds;
    int successes;
  };
  // Closing after 1 second earns nothing and closing after 6 does, so the reward falls due
  // somewhere between them.
  for (const Case& c : {Case{"closed at once", 1.0, 0}, Case{"watched", 6.0, 1}}) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Ads().IsAdAvailable(AdType::VideoRewarded));
    Outcome outcome;
    ShowVideo(outcome);
    EXPECT_TRUE(TestAdOverlay::Current()->IsFullScreenShown());
    StepSeconds(c.watchSeconds);
    ASSERT_TRUE(Engine::UIDriver::Click("TestAdOverlay/Test Full Screen Ad/Close Button"));
    StepFrames(4);
    EXPECT_FALSE(TestAdOverlay::Current()->IsFullScreenShown());
    EXPECT_EQ(outcome.successes, c.successes);
    // Together with the line above this demands exactly one callback: 0 successes need 1 failure,
    // and 1 success needs 0.
    EXPECT_EQ(outcome.failures, 1 - c.successes);
    Video().SimulateLoaded();
    StepFrame();
  }
}

TEST_F(AdvertisementShowTest, TheConsentTheRequestsCarryIsThePlayersRecordedAnswer) {
  // Recorded before Init so that the very first request already carries it. The request holds the
  // text "true", while the preferences store the integer 1.
  AdvertisementManager::SetAdConsent(true);
  Ads().Init();
  StepFrame();
  EXPECT_EQ(Video().LastRequest().Extras().at("consent"), "true");
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("_AdConsent_"), 1);
}

}  // namespace
