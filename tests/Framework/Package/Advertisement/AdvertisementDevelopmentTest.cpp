// The ads package's log lines and user properties, as a Development build writes them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Framework/Package/Advertisement/AdvertisementTestBase.h"
#include "Framework/Package/Analytic/AnalyticManager.h"

namespace {

class AdvertisementDevelopmentTest : public Testing::AdvertisementTestBase {
 protected:
  // Matches anywhere in a message and returns whole lines in log order, so comparing the result
  // checks text, order and number of lines together.
  std::vector<std::string> LinesWith(const std::string& fragment) const {
    std::vector<std::string> lines;
    for (const auto& entry : log_.entries()) {
      if (entry.message.find(fragment) != std::string::npos) lines.push_back(entry.message);
    }
    return lines;
  }
};

TEST_F(AdvertisementDevelopmentTest, InitPushesTheCountersAndARefusedShowIsLogged) {
  WriteEngineOnlyAnalytics(false);
  Ads().Init(320, 50);
  // Shown before any video has loaded, so it is refused. With both callbacks null, the log line is
  // the only trace.
  Ads().ShowRewardedVideoAds(nullptr, nullptr);
  // The full list is compared: each counter is pushed once, at zero for a player without progress,
  // and the refused show adds no further push.
  EXPECT_EQ(LinesWith("Track User Property"), (std::vector<std::string>{
                                                  "QVR Analytic => Track User Property qvr.bannerAdShown : 0",
                                                  "QVR Analytic => Track User Property qvr.interstitialAdShown : 0",
                                                  "QVR Analytic => Track User Property qvr.videoAdWatched : 0",
                                                  "QVR Analytic => Track User Property qvr.adRemoved : 0",
                                              }));
  EXPECT_TRUE(log_.Contains("QVR Advertisement => Initialize Advertisement with Banner Size [320,50]"));
  EXPECT_TRUE(log_.Contains("QVR Advertisement => Failed to show Video Rewarded Ad, because it is not available"));
}

TEST_F(AdvertisementDevelopmentTest, WithTheAnalyticsSwitchOffNothingReachesAnalytics) {
  WriteEngineOnlyAnalytics(false);
  // Written before Init, so the switch is already off when the first counters would be pushed.
  WriteSettings("Advertisement/AdvertisementConfig", R"({"enableDefaultAnalyticEvent": false})");
  InitWithLoadedVideo();
  Outcome outcome;
  ShowVideo(outcome);
  Video().SimulateEarnedReward();
  Video().SimulateClosed();
  // Reward and close are handled some frames after the SDK reports them.
  StepFrames(5);
  // Proves that the video really was paid out; otherwise the empty lists below could simply mean
  // that nothing had happened.
  EXPECT_EQ(outcome.successes, 1);
  EXPECT_TRUE(LinesWith("Track User Property").empty());
  EXPECT_TRUE(SentEvents().empty());
  // The ads run in full without analytics, so the switch also spares the start of that package.
  EXPECT_FALSE(Halvex::Framework::Core::QVR::Analytic().IsInitialized()) << "the ads package did not start it";
}

}  // namespace
