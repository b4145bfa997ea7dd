// The simulated ads, reached through a vendor that has no network adapter of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Framework/Package/Advertisement/AdType.h"
#include "Framework/Package/Advertisement/AdvertisementProgress.h"
#include "Framework/Package/Advertisement/AdvertisementTestBase.h"
#include "Framework/Package/Advertisement/Config/AdvertisementConfig.h"
#include "Sdk/AdNetwork/RewardedAd.h"

namespace {

using Halvex::Framework::Advertisement::AdType;
using Halvex::Framework::Advertisement::Config::AdvertisementConfig;
using Halvex::Framework::Advertisement::Config::SimulationMode;

// Every test here runs on vendor 1, whose ads load and end by elapsed time alone. Stepping seconds
// therefore takes the place of the Simulate calls used with the network.
class FakeAdImplementorTest : public Testing::AdvertisementTestBase {
 protected:
  void SetUp() override {
    WriteEngineOnlyAnalytics(false);
    WriteSettings("Advertisement/AdvertisementConfig", R"({"enableDefaultAnalyticEvent": true, "vendorUsed": 1})");
  }
};

TEST_F(FakeAdImplementorTest, VideosLoadTwoSecondsAfterTheirRequestAndEndAsTheModeSays) {
  struct Case {
    SimulationMode mode;
    int successes;
    int failures;
    bool clicked;
  };
  const std::vector<Case> cases = {
      {SimulationMode::AlwaysSuccess, 1, 0, false},
      {SimulationMode::AlwaysClicked, 1, 0, true},
      {SimulationMode::AlwaysFail, 0, 1, false},
  };
  Ads().Init();
  EXPECT_TRUE(Sdk::AdNetwork::RewardedAd::Instances().empty()) << "no network objects for this vendor";
  // Brackets the load delay: not available at 1.9 seconds, available at 1.9 + 0.2 = 2.1.
  StepSeconds(1.9);
  EXPECT_FALSE(Ads().IsAdAvailable(AdType::VideoRewarded));
  StepSeconds(0.2);
  ASSERT_TRUE(Ads().IsAdAvailable(AdType::VideoRewarded));

  int watched = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    // The mode is static and is switched after the video has loaded, so the outcome follows the
    // mode in force at the show, not the one at the request.
    AdvertisementConfig::simulation.simulationMode = c.mode;
    Outcome outcome;
    ShowVideo(outcome);
    EXPECT_FALSE(Ads().IsAdAvailable(AdType::VideoRewarded));
    // The show lasts 3 seconds: at 2.99 nothing is reported, and at 3.01 it has ended.
    StepSeconds(2.99);
    EXPECT_EQ(outcome.successes + outcome.failures, 0);
    StepSeconds(0.02);  // the show ends; its callback follows one frame later
    StepFrame();
    EXPECT_EQ(outcome.successes, c.successes);
    EXPECT_EQ(outcome.failures, c.failures);
    if (c.successes == 1) {
      EXPECT_EQ(outcome.clicks, std::vector<bool>{c.clicked});
    }
    // Only successes count as watched, so the expected total runs 1, 2, 2 over the three modes.
    watched += c.successes;
    EXPECT_EQ(Ads().Progress()->VideoAdWatched(), watched);
    StepSeconds(2.1);
    EXPECT_TRUE(Ads().IsAdAvailable(AdType::VideoRewarded)) << "requested again at once, loaded 2 s later";
  }
  // Three shows leave two events, because the AlwaysFail show sends none.
  EXPECT_EQ(SentEvents(), (std::vector<std::string>{"qvr.ads.VideoRewarded.count", "qvr.ads.VideoRewarded.count"}))
      << "only the counts of successful shows, no per-step events";
}

TEST_F(FakeAdImplementorTest, WithoutInternetNothingLoads) {
  // Must be set before Init, whose first requests would otherwise load after two seconds.
  AdvertisementConfig::simulation.simulationMode = SimulationMode::NoInternet;
  Ads().Init();
  StepSeconds(10);
  EXPECT_FALSE(Ads().IsAdAvailable(AdType::VideoRewarded));
  Outcome outcome;
  ShowVideo(outcome);
  // With no video loaded the failure comes inside the call; no frame is stepped in between.
  EXPECT_EQ(outcome.failures, 1);
}

}  // namespace
