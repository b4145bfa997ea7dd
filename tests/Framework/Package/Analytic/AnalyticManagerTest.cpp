#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Runtime.h"
#include "Engine/Storage/Resources.h"
#include "Framework/Package/Analytic/AnalyticManager.h"
#include "Framework/Package/Analytic/AnalyticProgress.h"
#include "Framework/Package/Analytic/AnalyticUpdater.h"
#include "Framework/Package/Analytic/MonetisationFixture.h"
#include "Framework/Package/CloudSave/CloudSaveManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Sdk/Attribution/AppsFlyer.h"
#include "Sdk/EngineServices/Analytics.h"

namespace {

using Halvex::Framework::Analytic::AnalyticManager;
using Halvex::Framework::Analytic::AnalyticUpdater;
using Halvex::Framework::Analytic::EventPayload;
using Halvex::Framework::Analytic::IPayloadProvider;
using Halvex::Framework::Core::QVR;
using Sdk::EngineServices::Analytics;
using Sdk::EngineServices::EventData;
using Sdk::EngineServices::EventValue;

// Adds its own keys, and one that every provider shares.
class TestProvider : public IPayloadProvider {
 public:
  TestProvider(std::string key, int value) : key_(std::move(key)), value_(value) {}
  void PopulatePayload(EventPayload& payload) override {
    // The shared key holds the provider's own name, so the delivered event shows which provider
    // filled it first.
    payload.Add("shared", key_);
    payload.Add(key_, value_);
  }

 private:
  std::string key_;
  int value_;
};

class AnalyticManagerTest : public Testing::MonetisationFixture {
 protected:
  static AnalyticManager& Analytic() { return QVR::Analytic(); }

  // Keeps the order of the event data, so tests can check the order in which keys were added as
  // well as their presence.
  static std::vector<std::string> Keys(const EventData& data) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : data) keys.push_back(key);
    return keys;
  }

  /// The data of the only recorded event.
  static EventData OnlyEventData() {
    // These checks do not stop the test, so an event that is missing or has no data yields an
    // empty result instead of a bad access. An empty result alone therefore does not prove that an
    // event was sent; the count check does.
    EXPECT_EQ(Analytics::Events().size(), 1u);
    if (Analytics::Events().empty() || !Analytics::Events().front().data) return {};
    return *Analytics::Events().front().data;
  }
};

TEST_F(AnalyticManagerTest, InitStartsTheVendorsAndTheRecordOnce) {
  WriteEngineOnlyAnalytics(false);
  Analytic().Init();
  Analytic().Init();
  EXPECT_TRUE(Analytic().IsInitialized());
  EXPECT_TRUE(Analytics::Enabled());
  EXPECT_TRUE(Analytics::DeviceStatsEnabled());
  EXPECT_TRUE(Analytics::PerformanceReportingEnabled());

  Analytic().TrackEvent("game.start");
  // Two adapters for the engine vendor would have recorded the event twice.
  EXPECT_EQ(SentEvents(), std::vector<std::string>{"game.start"}) << "one adapter per vendor, however often Init ran";

  ASSERT_NE(Analytic().Progress(), nullptr);
  // Init also registers the analytics record for cloud saving. One entry after two Inits shows
  // that it was added only once.
  const auto& providers = Halvex::Framework::CloudSave::CloudSaveManager::Instance().ProviderList();
  ASSERT_EQ(providers.size(), 1u);
  EXPECT_EQ(providers.front()->GetProviderID(), "_AnalyticProgress_");
}

// One combination of a vendor's two settings, with the number of SDK starts and the delivery it
// should lead to.
struct VendorSwitches {
  const char* name;
  bool initialize;
  bool send;
  int sdkStarts;
  bool receives;

  // Found by GoogleTest through argument-dependent lookup, so a failing case prints its name
  // instead of raw bytes.
  friend void PrintTo(const VendorSwitches& c, std::ostream* out) { *out << c.name; }
};

// One process per case: Init runs once per process.
class VendorSwitchTest : public AnalyticManagerTest, public ::testing::WithParamInterface<VendorSwitches> {};

TEST_P(VendorSwitchTest, OnlyStartedVendorsThatMaySendReceiveEvents) {
  const VendorSwitches& c = GetParam();
  // The same block is used for sandbox and production, so the result does not depend on which of
  // the two the build reads.
  const std::string block = std::string("{\"enableInitialize\": ") + (c.initialize ? "true" : "false") +
                            ", \"enableSendEvent\": " + (c.send ? "true" : "false") + "}";
  WriteSettings("Analytic/AnalyticConfig",
                "{\"appsflyerAnalytic\": {\"sandbox\": " + block + ", \"production\": " + block +
                    "}, \"facebookAnalytic\": " + R"({"production": {"enableInitialize": false}})" +
                    ", \"firebaseAnalytic\": " + R"({"production": {"enableInitialize": false}})" + "}");
  Analytic().Init();
  Analytic().TrackEvent("qvr.session.startApp");

  // Starting and sending are separate gates: with initialize on and send off the SDK starts once
  // but gets no event, and with send alone it never starts and gets none either.
  EXPECT_EQ(Sdk::Attribution::AppsFlyer::InitCount(), c.sdkStarts);
  EXPECT_EQ(Sdk::Attribution::AppsFlyer::StartCount(), c.sdkStarts);
  EXPECT_EQ(Sdk::Attribution::AppsFlyer::Events().size(), c.receives ? 1u : 0u);
  EXPECT_EQ(SentEvents(), std::vector<std::string>{"qvr.session.startApp"}) << "the other vendors are untouched";
}

// The last argument turns each case's name into the test's suffix. GoogleTest requires such names
// to be unique and made of letters, digits or underscores, so keep spaces out of them.
INSTANTIATE_TEST_SUITE_P(Switches, VendorSwitchTest,
                         ::testing::Values(VendorSwitches{"InitializeAndSend", true, true, 1, true},
                                           VendorSwitches{"InitializeOnly", true, false, 1, false},
                                           VendorSwitches{"SendWithoutInitialize", false, true, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnalyticManagerTest, ProvidersFillThePayloadInRegistrationOrderAndTheCallersKeysWin) {
  WriteEngineOnlyAnalytics(false);
  Analytic().Init();
  TestProvider game("game", 1);
  TestProvider extra("extra", 2);
  Analytic().AddEventPayloadProvider(&game);
  Analytic().payload().AddPayloadProvider(&extra);
  // Registered a second time and through the other entry point than extra, to show that both reach
  // the same list. The providers are passed by address, so they must live until the event is
  // tracked.
  Analytic().AddEventPayloadProvider(&game);

  EventPayload payload;
  payload.Add("shared", "caller");
  payload.Add("game", 99);
  Analytic().TrackEvent("game.tap", payload);

  const EventData data = OnlyEventData();
  // The caller's shared and game come first and keep their values; the game provider then finds
  // both keys taken, and extra can add only its own. The int 99 arrives as a 64-bit value.
  EXPECT_EQ(Keys(data), (std::vector<std::string>{"shared", "game", "extra"}));
  EXPECT_EQ(data, (EventData{{"shared", EventValue(std::string("caller"))},
                             {"game", EventValue(std::int64_t{99})},
                             {"extra", EventValue(std::int64_t{2})}}));
  EXPECT_NE(payload.Find("extra"), nullptr) << "the caller's own payload was filled";
}

TEST_F(AnalyticManagerTest, AnEventWithoutPayloadCarriesOnlyTheProvidersKeys) {
  WriteEngineOnlyAnalytics(false);
  Analytic().Init();
  TestProvider game("game", 1);
  TestProvider extra("extra", 2);
  Analytic().AddEventPayloadProvider(&game);
  Analytic().AddEventPayloadProvider(&extra);
  Analytic().RemoveEventPayloadProvider(&extra);

  Analytic().TrackEvent("game.idle");
  // With extra removed, shared holds "game" and no extra key appears.
  EXPECT_EQ(OnlyEventData(),
            (EventData{{"shared", EventValue(std::string("game"))}, {"game", EventValue(std::int64_t{1})}}));
}

TEST_F(AnalyticManagerTest, WithDefaultEventsTheRecordIsTheFirstProvider) {
  WriteEngineOnlyAnalytics(true);
  Analytic().Init();
  TestProvider game("game", 1);
  // Added after Init, which has already registered the record, so the record's keys come before
  // shared and game.
  Analytic().AddEventPayloadProvider(&game);

  EventPayload payload;
  payload.Add("sessionCount", 42);
  Analytic().TrackEvent("game.tap", payload);

  const EventData data = OnlyEventData();
  EXPECT_EQ(Keys(data), (std::vector<std::string>{"sessionCount", "daySinceInstall", "totalSessionDuration",
                                                  "currentSessionDuration", "currentVersion", "shared", "game"}));
  // sessionCount leads the list because the caller added it before any provider ran, and the
  // record does not overwrite the 42.
  EXPECT_EQ(data.front().second, EventValue(std::int64_t{42})) << "the caller's session count stays";
}

TEST_F(AnalyticManagerTest, TheBigQueryFormatAddsNoRecordKeys) {
  WriteEngineOnlyAnalytics(true, 1);
  Analytic().Init();
  // Default events are switched on in the settings, yet the format chosen by the second argument
  // turns them off, so the event goes out without the record's keys.
  EXPECT_FALSE(Analytic().IsDefaultEvent());
  Analytic().TrackEvent("qvr.session");
  EXPECT_TRUE(OnlyEventData().empty());
}

TEST_F(AnalyticManagerTest, WithoutAnySettingsEveryVendorStaysOff) {
  // Limits the lookup to the test's own folder, where this test writes no analytics settings, so
  // Init finds none and has to cope.
  Engine::Resources::SetRoots({settings_.Path()});
  Analytic().Init();
  StepFrames(3);
  Analytic().TrackEvent("game.start");
  EXPECT_TRUE(log_.Contains("every analytics vendor is off"));
  EXPECT_FALSE(Analytics::Enabled()) << "the engine's service was not even started";
  EXPECT_TRUE(SentEvents().empty());
  EXPECT_EQ(Sdk::Attribution::AppsFlyer::InitCount(), 0);
}

TEST_F(AnalyticManagerTest, TheUpdaterRelaysFramesPausesAndResumes) {
  int frames = 0;
  int pauses = 0;
  int resumes = 0;
  AnalyticUpdater& updater = AnalyticUpdater::Instance();
  // The callbacks capture this test's locals by reference, while the updater is a shared instance.
  // They must be replaced before the test returns.
  updater.Init([&] { ++frames; }, [&] { ++pauses; }, [&] { ++resumes; });
  StepFrames(3);
  runtime().SendApplicationPause(true);
  runtime().SendApplicationPause(false);
  // A repeated resume is passed on as it comes, without comparing it to the previous state, hence
  // one pause but two resumes.
  runtime().SendApplicationPause(false);
  EXPECT_EQ(frames, 3);
  EXPECT_EQ(pauses, 1);
  EXPECT_EQ(resumes, 2);

  // A second Init replaces the callbacks, and null ones are skipped: the next frame and pause
  // leave the counts at 3 and 1.
  updater.Init(nullptr, nullptr, nullptr);
  StepFrame();
  runtime().SendApplicationPause(true);
  EXPECT_EQ(frames, 3);
  EXPECT_EQ(pauses, 1);
}

}  // namespace
