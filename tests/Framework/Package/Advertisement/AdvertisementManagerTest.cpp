/*
 * Checks the ads manager against a scripted ad network: what Init builds, when videos are
 * requested, and how a shown video ends in one success or one failure. The tests play the
 * network's part through the Simulate calls and then step frames, because the manager handles
 * these reports later and not inside them. The usual path is Init, one frame for the first
 * request, a simulated load, a show and a close, which leads to the next request. Progress is
 * stored in PlayerPrefs under "_AdProgress_".
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Storage/PlayerPrefs.h"
#include "Framework/Package/Advertisement/AdType.h"
#include "Framework/Package/Advertisement/AdvertisementManager.h"
#include "Framework/Package/Advertisement/AdvertisementProgress.h"
#include "Framework/Package/Advertisement/AdvertisementTestBase.h"
#include "Sdk/AdNetwork/BannerView.h"
#include "Sdk/AdNetwork/InterstitialAd.h"
#include "Sdk/AdNetwork/MobileAds.h"
#include "Sdk/AdNetwork/RewardedAd.h"

namespace {

using Halvex::Framework::Advertisement::AdType;
using Sdk::AdNetwork::BannerView;
using Sdk::AdNetwork::InterstitialAd;
using Sdk::AdNetwork::RewardedAd;

class AdvertisementManagerTest : public Testing::AdvertisementTestBase {};

TEST_F(AdvertisementManagerTest, BeforeInitNothingIsAvailableAndAShowFailsAtOnce) {
  Outcome outcome;
  EXPECT_FALSE(Ads().IsAdAvailable(AdType::VideoRewarded));
  ShowVideo(outcome);
  EXPECT_EQ(outcome.failures, 1) << "inside the call";
  Ads().ShowRewardedVideoAds(nullptr, nullptr);
  StepFrames(3);
  EXPECT_EQ(outcome.failures, 1);
  EXPECT_EQ(outcome.successes, 0);
  EXPECT_FALSE(Ads().IsInitialized());
  EXPECT_TRUE(RewardedAd::Instances().empty()) << "nothing is built before Init";
}

TEST_F(AdvertisementManagerTest, InitRunsOnceAndRequestsTheFirstVideoOnTheNextFrame) {
  Ads().Init();
  // Asks for another size on purpose; the banner check further down shows that the first call won.
  Ads().Init(300, 250);
  EXPECT_TRUE(Ads().IsInitialized());
  EXPECT_EQ(Sdk::AdNetwork::MobileAds::InitializeCount(), 1);
  // The video object exists already, so building it and requesting an ad are separate steps.
  EXPECT_EQ(Video().LoadCount(), 0) << "no request inside Init";
  EXPECT_FALSE(Ads().IsAdAvailable(AdType::VideoRewarded));

  StepFrame();
  EXPECT_EQ(Video().LoadCount(), 1);
  EXPECT_EQ(Video().LastRequest().Extras().at("consent"), "false") << "no answer recorded, none claimed";
  EXPECT_FALSE(Ads().IsAdAvailable(AdType::VideoRewarded)) << "requested, not loaded";

  Video().SimulateLoaded();
  EXPECT_TRUE(Ads().IsAdAvailable(AdType::VideoRewarded));

  // Asserted, not merely expected, because front() on an empty list is undefined.
  ASSERT_EQ(BannerView::Instances().size(), 1u);
  EXPECT_EQ(BannerView::Instances().front()->Size(), Sdk::AdNetwork::AdSize::Banner())
      << "a second Init does not change the banner";
  BannerView::Instances().front()->SimulateLoaded();
  EXPECT_FALSE(BannerView::Instances().front()->IsVisible()) << "a loaded banner waits hidden";
  EXPECT_EQ(InterstitialAd::Instances().size(), 1u);
}

TEST_F(AdvertisementManagerTest, ABannerSizeGivenToTheFirstInitIsUsed) {
  Ads().Init(300, 250);
  ASSERT_EQ(BannerView::Instances().size(), 1u);
  EXPECT_EQ(BannerView::Instances().front()->Size(), (Sdk::AdNetwork::AdSize{300, 250}));
}

TEST_F(AdvertisementManagerTest, OfflineTheFirstRequestWaitsForTheNetwork) {
  SetConnected(false);
  Ads().Init();
  // Longer than one three-second poll, so the request is held back by the missing network and not
  // just by timing.
  StepSeconds(5);
  EXPECT_EQ(Video().LoadCount(), 0);
  SetConnected(true);
  StepSeconds(3.1);  // the connectivity poll notices within three seconds
  EXPECT_EQ(Video().LoadCount(), 1);
}

TEST_F(AdvertisementManagerTest, ARewardIsGrantedOnlyWhenEarnedAndExactlyOneCallbackArrives) {
  // One way a shown video can end. The events are those sent from the show up to the next request,
  // in order.
  struct Case {
    const char* name;
    bool earned;
    bool clicked;
    bool succeeds;
    std::vector<std::string> events;
  };
  const std::string v = "qvr.ads.VideoRewarded.";
  // "Success" and "count" depend on the reward alone: a click adds "Clicked" but does not pay.
  // Each case ends in "Requested", since a used video is replaced whatever its outcome.
  const std::vector<Case> cases = {
      {"watched to the end", true, false, true, {v + "Shown", v + "Success", v + "count", v + "Requested"}},
      {"watched and clicked",
       true,
       true,
       true,
       {v + "Shown", v + "Clicked", v + "Success", v + "count", v + "Requested"}},
      {"clicked, closed before the reward",
       false,
       true,
       false,
       {v + "Shown", v + "Clicked", v + "Failure", v + "Requested"}},
      {"closed before the reward", false, false, false, {v + "Shown", v + "Failure", v + "Requested"}},
  };
  WriteEngineOnlyAnalytics(false);
  InitWithLoadedVideo();
  // Runs on across the cases, because the stored counter does too.
  int watched = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Ads().IsAdAvailable(AdType::VideoRewarded));
    // Sent events pile up over the whole test, so each case compares only the tail that begins at
    // this index.
    const std::size_t eventsBefore = SentEvents().size();
    const int loadsBefore = Video().LoadCount();
    Outcome outcome;
    ShowVideo(outcome);
    EXPECT_FALSE(Ads().IsAdAvailable(AdType::VideoRewarded)) << "a shown video is used up";
    if (c.clicked) Video().SimulateClicked();
    if (c.earned) Video().SimulateEarnedReward();
    Video().SimulateClosed();

    StepFrames(2);
    // The outcome is settled in the third frame after the close. For two frames neither callback
    // may run, even when the reward has already been earned.
    EXPECT_EQ(outcome.successes + outcome.failures, 0) << "nothing before the close has been handled";
    StepFrame();
    EXPECT_EQ(outcome.successes, c.succeeds ? 1 : 0);
    EXPECT_EQ(outcome.failures, c.succeeds ? 0 : 1);
    if (c.succeeds) {
      // The success callback is told whether the video was clicked; a failure has no such value to
      // check.
      EXPECT_EQ(outcome.clicks, std::vector<bool>{c.clicked});
    }
    EXPECT_EQ(Video().LoadCount(), loadsBefore + 1) << "the next video is requested at once";
    // Three more frames would bring out a second callback, such as a failure following the
    // success.
    StepFrames(3);
    EXPECT_EQ(outcome.successes + outcome.failures, 1);

    const std::vector<std::string> all = SentEvents();
    EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(eventsBefore), all.end()), c.events);
    if (c.succeeds) ++watched;
    EXPECT_EQ(Ads().Progress()->VideoAdWatched(), watched);

    // Readies the video that was just requested, so that the next case starts with one available.
    Video().SimulateLoaded();
    StepFrame();
  }
  // Two of the four cases earned the reward, hence 2. No banner or interstitial was shown, so
  // their counters stay at 0.
  EXPECT_EQ(Engine::PlayerPrefs::GetString("_AdProgress_"),
            "{\"_videoAdWatched\":2,\"_interstitialAdShown\":0,\"_bannerAdShown\":0,\"isAdRemoved\":false}");
}

TEST_F(AdvertisementManagerTest, ARepeatedCloseNeitherPaysNorCountsTwice) {
  InitWithLoadedVideo();
  Outcome outcome;
  ShowVideo(outcome);
  Video().SimulateEarnedReward();
  Video().SimulateClosed();
  // Twice the three frames a close needs, so the first one is fully settled before it is repeated.
  StepFrames(6);
  Video().SimulateClosed();
  StepFrames(6);
  EXPECT_EQ(outcome.successes, 1);
  EXPECT_EQ(Ads().Progress()->VideoAdWatched(), 1);
}

TEST_F(AdvertisementManagerTest, AFailedLoadIsRetriedAfterTheReloadInterval) {
  Ads().Init();
  StepFrame();
  Video().SimulateLoadFailed("No fill");
  // 29.5 s and then 30.5 s in total bracket the moment of the retry. The first wait shows that it
  // does not come early, the second that it does come.
  StepSeconds(29.5);
  EXPECT_EQ(Video().LoadCount(), 1);
  StepSeconds(1.0);
  EXPECT_EQ(Video().LoadCount(), 2);
}

TEST_F(AdvertisementManagerTest, RemovedAdsStillLoadRewardedVideos) {
  // Holds two of the four stored fields, and has to be in place before Init, which decides from it
  // what to build.
  Engine::PlayerPrefs::SetString("_AdProgress_", R"({"isAdRemoved":true,"_videoAdWatched":4})");
  Ads().Init();
  StepFrame();
  // Removing ads covers banners and interstitials, which are not even built. Rewarded videos stay,
  // and the watched count carries on from 4.
  EXPECT_TRUE(BannerView::Instances().empty());
  EXPECT_TRUE(InterstitialAd::Instances().empty());
  EXPECT_EQ(Video().LoadCount(), 1);
  EXPECT_TRUE(Ads().Progress()->IsAdRemoved());
  EXPECT_EQ(Ads().Progress()->VideoAdWatched(), 4);
}

TEST_F(AdvertisementManagerTest, ATypeDisabledInTheSettingsIsNeitherBuiltNorRequested) {
  WriteSettings("Advertisement/AdvertisementConfig", R"({"general": {"enableVideoRewarded": false}})");
  Ads().Init();
  StepFrames(3);
  // Init skips the type altogether, so the show below fails inside the call, just as it does
  // before Init.
  EXPECT_TRUE(RewardedAd::Instances().empty());
  Outcome outcome;
  ShowVideo(outcome);
  EXPECT_EQ(outcome.failures, 1);
}

}  // namespace
