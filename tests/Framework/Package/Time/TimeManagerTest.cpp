/*
 * Drives the time manager through init, pause, resume, retry and restart, and checks its state
 * changes, clock value and stored cache. Time comes either from the device clock, which syncs
 * inside the call, or from the "Date" header of a local HTTP server, which needs frames to be
 * stepped until the fetch settles. In each fixture test the config, network flags and cache are
 * prepared before Init. The base fixture records the state changes in states_, so a test can
 * compare the whole sequence and not just the last state.
 */
#include "Framework/Package/Time/TimeManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Engine/Device/DeviceBridge.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Framework/Package/Connectivity/ConnectivityManager.h"
#include "Framework/Package/Core/QVR.h"
#include "DateServer.h"
#include "SilentServer.h"
#include "TimeFixture.h"

namespace {

using Halvex::Framework::Core::QVR;
using Halvex::Framework::Time::TimeManager;
using Halvex::Framework::Time::TimeSyncState;
using Halvex::Framework::Time::TimeUnit;
using State = TimeSyncState;

// Day 9084 after the epoch begins at 784857600000, and 08:12:31 adds 29551000 ms.
constexpr std::int64_t kNovember1994 = 784887151000;  // Tue, 15 Nov 1994 08:12:31 GMT
constexpr const char* kNovember1994Text = "Tue, 15 Nov 1994 08:12:31 GMT";

class TimeSync : public Testing::TimeFixture {
 protected:
  Testing::DateServer server_;
};

// Init only announces the fetch; the failure arrives with the next frame. The hit count of zero
// shows that no request reaches the server while the device is offline.
TEST_F(TimeSync, NothingBeforeInitAndAnOfflineFirstLaunchFailsOneFrameLater) {
  WriteConfig(server_.Uri());
  SetConnected(false);
  EXPECT_EQ(Time().Now(), 0);
  EXPECT_EQ(Time().SyncState(), State::NotInitialized);
  EXPECT_FALSE(Time().IsInitialized());

  Time().Init();
  EXPECT_TRUE(Time().IsInitialized());
  EXPECT_EQ(states_, (std::vector<State>{State::FetchingServerTime}));
  StepFrame();
  EXPECT_EQ(states_, (std::vector<State>{State::FetchingServerTime, State::FailedToSync}));
  EXPECT_EQ(Time().Now(), 0);
  EXPECT_EQ(server_.Hits(), 0);

  // A second Init changes nothing.
  Time().Init();
  StepFrame();
  EXPECT_EQ(states_.size(), 2u);
}

TEST_F(TimeSync, DateHeaderSetsTheClockAndPauseFreezesItUntilTheResumeSyncs) {
  WriteConfig(server_.Uri());
  server_.Reply(200, kNovember1994Text);
  Time().Init();
  EXPECT_EQ(Time().SyncState(), State::FetchingServerTime);
  ASSERT_TRUE(StepUntilSettled());
  ASSERT_EQ(Time().SyncState(), State::OnSync);
  EXPECT_TRUE(Time().IsTimeOnSync());
  // The benchmark is the received header value itself, so it can be compared exactly.
  EXPECT_EQ(Time().Synchronizer()->BenchmarkServerTime(), kNovember1994);
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey(kCacheKey)) << "a successful sync does not write the cache";

  // Now follows the device clock from the received time.
  const std::int64_t synced = Time().Now();
  const std::int64_t deviceAtSync = clock_.UtcMilliseconds();
  StepFrame(1.0);
  // The first check is exact, because both sides are differences of integer milliseconds. The
  // second ties the difference to the one-second step and leaves 1 ms for rounding.
  EXPECT_EQ(Time().Now() - synced, clock_.UtcMilliseconds() - deviceAtSync);
  EXPECT_NEAR(static_cast<double>(Time().Now() - synced), 1000.0, 1.0);

  runtime().SendApplicationPause(true);
  EXPECT_EQ(Time().SyncState(), State::OutOfSync);
  const std::int64_t frozen = Time().Now();
  // The pause writes the cache, with the trusted time and the cheat buffer as separate fields. The
  // text is compared literally, so field order and spacing count.
  EXPECT_EQ(Engine::PlayerPrefs::GetString(kCacheKey),
            "{\"_bufferTime\":0,\"_serverTime\":" + std::to_string(frozen) + "}");
  StepFrames(30);
  EXPECT_EQ(Time().Now(), frozen);

  // The resumed sync goes over HTTP again; the "Date" header counts whatever the status.
  server_.Reply(503, "Wed, 16 Nov 1994 08:12:31 GMT");
  runtime().SendApplicationPause(false);
  EXPECT_EQ(Time().SyncState(), State::FetchingServerTime);
  EXPECT_EQ(Time().Now(), frozen);
  ASSERT_TRUE(StepUntilSettled());
  EXPECT_EQ(Time().SyncState(), State::OnSync);
  // The second header is one day later, 86400000 ms, and is accepted although the reply is a 503.
  EXPECT_EQ(Time().Synchronizer()->BenchmarkServerTime(), kNovember1994 + 86400000);
  EXPECT_EQ(server_.Hits(), 2);
  EXPECT_EQ(states_, (std::vector<State>{State::FetchingServerTime, State::OnSync, State::OutOfSync,
                                         State::FetchingServerTime, State::OnSync}));
}

TEST_F(TimeSync, SyncTimeIsRefusedWhileFetchingOrOnSync) {
  WriteConfig(server_.Uri());
  server_.Reply(200, kNovember1994Text);
  Time().Init();
  // This call falls into the running fetch and the one below into the synced state. Neither may
  // add a state change or a second request, hence one hit in all.
  Time().SyncTime();
  ASSERT_TRUE(StepUntilSettled());
  ASSERT_EQ(Time().SyncState(), State::OnSync);
  Time().SyncTime();
  StepFrames(5);
  EXPECT_EQ(states_, (std::vector<State>{State::FetchingServerTime, State::OnSync}));
  EXPECT_EQ(server_.Hits(), 1);
}

// Losing focus and pausing are two signals for one trip to the background. Only one save and one
// OutOfSync may follow, and the return gives only one new fetch. The states are compared after
// both return signals, so the test does not fix which of them starts the fetch.
TEST_F(TimeSync, PauseAndFocusLossTogetherActOnce) {
  Engine::DeviceBridge::SetNetworkTimeEnabled(true);
  WriteConfig(server_.Uri());
  Time().Init();
  const int saves = Engine::PlayerPrefs::SaveCount();
  runtime().SendApplicationFocus(false);
  runtime().SendApplicationPause(true);
  EXPECT_EQ(Engine::PlayerPrefs::SaveCount(), saves + 1);
  runtime().SendApplicationPause(false);
  runtime().SendApplicationFocus(true);
  EXPECT_EQ(states_, (std::vector<State>{State::FetchingServerTime, State::OnSync, State::OutOfSync,
                                         State::FetchingServerTime, State::OnSync}));
}

TEST_F(TimeSync, PauseWhileFailedNeitherSavesNorFetchesAndSyncTimeRetries) {
  WriteConfig(server_.Uri());
  server_.Reply(200, kNovember1994Text);
  SetConnected(false);
  Time().Init();
  StepFrame();
  ASSERT_EQ(Time().SyncState(), State::FailedToSync);

  // From FailedToSync a pause has no synced time worth saving and the resume starts no fetch; only
  // an explicit SyncTime leaves this state.
  runtime().SendApplicationPause(true);
  runtime().SendApplicationPause(false);
  StepFrames(3);
  EXPECT_EQ(Time().SyncState(), State::FailedToSync);
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey(kCacheKey));
  EXPECT_EQ(server_.Hits(), 0);

  SetConnected(true);
  // SetConnected changes what the device reports. No frame runs before the retry, so the
  // connectivity state is refreshed by hand first.
  QVR::Connectivity().RefreshConnectivityState();
  Time().SyncTime();
  EXPECT_EQ(Time().SyncState(), State::FetchingServerTime);
  ASSERT_TRUE(StepUntilSettled());
  EXPECT_EQ(Time().SyncState(), State::OnSync);
  EXPECT_EQ(states_, (std::vector<State>{State::FetchingServerTime, State::FailedToSync, State::FetchingServerTime,
                                         State::OnSync}));
}

// The device clock serves at once, inside Init and inside a resume.
struct ImmediateCase {
  const char* name;
  bool networkTime;
  bool allowCheat;
};

void PrintTo(const ImmediateCase& c, std::ostream* out) { *out << c.name; }

// Runs the same steps once with automatic network time on and once with cheats allowed; either
// setting alone makes the device clock the source.
class ImmediateSync : public Testing::TimeFixture, public ::testing::WithParamInterface<ImmediateCase> {};

TEST_P(ImmediateSync, SyncsInsideInitAndInsideTheResume) {
  Engine::DeviceBridge::SetNetworkTimeEnabled(GetParam().networkTime);
  // With a refusing address and no network the HTTP path cannot succeed, so reaching OnSync proves
  // that the device clock was used.
  WriteConfig(Testing::SilentServer::RefusingUri(), GetParam().allowCheat);
  SetConnected(false);
  // The old cached time differs from the device clock, so the Now check after Init would fail if
  // the cache were still in use.
  StoreCache(1600000000000, 0);
  Time().Init();
  EXPECT_EQ(states_, (std::vector<State>{State::FetchingServerTime, State::OnSync}));
  EXPECT_EQ(Time().Synchronizer()->OffsetTime(), 0);
  EXPECT_EQ(Time().Now(), clock_.UtcMilliseconds());

  runtime().SendApplicationPause(true);
  StepFrame(5.0);
  runtime().SendApplicationPause(false);
  EXPECT_EQ(Time().SyncState(), State::OnSync);
  EXPECT_EQ(Time().Now(), clock_.UtcMilliseconds());
  // Init gives FetchingServerTime and OnSync; the pause adds OutOfSync and the resume repeats the
  // first two, five in all.
  EXPECT_EQ(states_.size(), 5u);
}

INSTANTIATE_TEST_SUITE_P(DeviceClock, ImmediateSync,
                         ::testing::Values(ImmediateCase{"NetworkTime", true, false},
                                           ImmediateCase{"AllowCheat", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every way the HTTP path can fail ends in FailedToSync with the clock left at its cached value.
struct FailureCase {
  const char* name;
  float requestTimeout;
  // Sets up the servers for one case and returns the address to put in the config. The silent
  // server is passed as an empty optional, so only the case that needs it opens one.
  std::function<std::string(Testing::DateServer&, std::optional<Testing::SilentServer>&)> prepare;
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class SyncFailure : public Testing::TimeFixture, public ::testing::WithParamInterface<FailureCase> {
 protected:
  Testing::DateServer server_;
  // Also serves as a flag: when it holds a server, the test checks how long the request took.
  std::optional<Testing::SilentServer> silent_;
};

TEST_P(SyncFailure, EndsInFailedToSyncWithTheCachedTime) {
  WriteConfig(GetParam().prepare(server_, silent_), false, GetParam().requestTimeout);
  StoreCache(1600000000000, 5);
  Time().Init();
  // The cached time and buffer add up, 1600000000000 + 5, and this holds while the fetch is still
  // running.
  EXPECT_EQ(Time().Now(), 1600000000005) << "the cached time and buffer until the first sync";

  const auto started = std::chrono::steady_clock::now();
  // The wait of 5 s is shorter than the 10 s request limit of most cases, so those must fail for
  // their own reason and not by running out of time.
  ASSERT_TRUE(StepUntilSettled(5.0));
  EXPECT_EQ(Time().SyncState(), State::FailedToSync);
  EXPECT_EQ(Time().Now(), 1600000000005);
  EXPECT_EQ(states_, (std::vector<State>{State::FetchingServerTime, State::FailedToSync}));
  if (silent_) {
    // The limit is 0.3 s, but the measurement begins after Init has already sent the request, so
    // 250 ms leaves room for the part that has passed.
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(250))
        << "only the time limit ends a request that gets no answer";
  }

  // Nothing retries by itself; SyncTime does.
  StepFrames(10);
  EXPECT_EQ(states_.size(), 2u);
  Time().SyncTime();
  // Only the start of the retry is checked; its outcome is not awaited.
  EXPECT_EQ(Time().SyncState(), State::FetchingServerTime);
}

INSTANTIATE_TEST_SUITE_P(
    HttpPath, SyncFailure,
    ::testing::Values(
        FailureCase{"RefusedConnection", 10.0f, [](auto&, auto&) { return Testing::SilentServer::RefusingUri(); }},
        FailureCase{"NoDateHeader", 10.0f,
                    [](auto& server, auto&) {
                      server.Reply(200, std::nullopt);
                      return server.Uri();
                    }},
        FailureCase{"DateHeaderNotAnHttpDate", 10.0f,
                    [](auto& server, auto&) {
                      server.Reply(200, "yesterday");
                      return server.Uri();
                    }},
        FailureCase{"ServerNeverAnswers", 0.3f,
                    [](auto&, auto& silent) {
                      silent.emplace();
                      return silent->Uri();
                    }},
        FailureCase{"NoAddress", 10.0f, [](auto&, auto&) { return std::string(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Starts each test already synced to the device clock, with no HTTP involved, so Now can be
// compared exactly as long as no frame is stepped.
class CheatBuffer : public Testing::TimeFixture {
 protected:
  void SetUp() override {
    Engine::DeviceBridge::SetNetworkTimeEnabled(true);
    WriteConfig("");
    Time().Init();
    ASSERT_TRUE(Time().IsTimeOnSync());
  }
  void TearDown() override {
    // The second manager is destroyed before the engine is torn down, so it does not outlive what
    // it runs on.
    restarted_.reset();
    EngineFixture::TearDown();
  }
  std::unique_ptr<TimeManager> restarted_;
};

TEST_F(CheatBuffer, MovesNowAtOnceAndSurvivesARestart) {
  const std::int64_t trusted = Time().Now();
  Time().AddCheatTime(TimeUnit::Hour, 1.5f);
  // 1.5 hours are 5400000 ms. The two minutes below add 120000, which gives the 5520000 stored as
  // the buffer; the cached server time stays free of cheats.
  EXPECT_EQ(Time().Now(), trusted + 5400000);
  Time().AddCheatTime(TimeUnit::Minute, std::int64_t{2});
  EXPECT_EQ(Time().Now(), trusted + 5400000 + 120000);
  EXPECT_EQ(Engine::PlayerPrefs::GetString(kCacheKey),
            "{\"_bufferTime\":5520000,\"_serverTime\":" + std::to_string(trusted) + "}");

  // The process ends in the background; the next one starts offline, then gets network time.
  runtime().SendApplicationPause(true);
  // Taken after the pause and without the buffer: this is the trusted time the restarted manager
  // has to continue from.
  const std::int64_t lastTrusted = Time().Synchronizer()->CurrentServerTime();
  Engine::PlayerPrefs::Close();
  // A minute passes between the two managers. It must not show in the offline clock, which resumes
  // from the cached time.
  StepFrame(60.0);
  restarted_ = std::make_unique<TimeManager>();
  Engine::DeviceBridge::SetNetworkTimeEnabled(false);
  SetConnected(false);
  restarted_->Init();
  EXPECT_EQ(restarted_->Now(), lastTrusted + 5520000);
  StepFrame();
  ASSERT_EQ(restarted_->SyncState(), State::FailedToSync);
  EXPECT_EQ(restarted_->Now(), lastTrusted + 5520000);

  Engine::DeviceBridge::SetNetworkTimeEnabled(true);
  restarted_->SyncTime();
  // The new sync replaces the trusted time but keeps the buffer, so the cheat still sits on top of
  // the device clock.
  EXPECT_EQ(restarted_->Now(), clock_.UtcMilliseconds() + 5520000);
}

TEST_F(CheatBuffer, ResetReturnsToTheTrustedTimeAndSaves) {
  Time().AddCheatTime(TimeUnit::Day, 1.0f);
  const int saves = Engine::PlayerPrefs::SaveCount();
  Time().ResetCheatTime();
  EXPECT_EQ(Time().Now(), Time().Synchronizer()->CurrentServerTime());
  EXPECT_EQ(Time().Synchronizer()->BufferTime(), 0);
  // The reset itself saves, exactly once, without waiting for a pause.
  EXPECT_EQ(Engine::PlayerPrefs::SaveCount(), saves + 1);
  EXPECT_EQ(Engine::PlayerPrefs::GetString(kCacheKey),
            "{\"_bufferTime\":0,\"_serverTime\":" + std::to_string(Time().Now()) + "}");
}

// While the clock is frozen a cheat changes the buffer but not Now. The resume syncs inside the
// call, and the 30000 ms appear with it.
TEST_F(CheatBuffer, AChangeOutOfSyncWaitsForTheNextSync) {
  runtime().SendApplicationPause(true);
  const std::int64_t frozen = Time().Now();
  Time().AddCheatTime(TimeUnit::Second, 30.0f);
  EXPECT_EQ(Time().Now(), frozen);
  runtime().SendApplicationPause(false);
  EXPECT_EQ(Time().Now(), clock_.UtcMilliseconds() + 30000);
}

// Runs without the engine fixture and never calls Init. It relies on the shared manager being
// uninitialized at this point, whatever ran before.
TEST(TimeBeforeInit, CheatTimeIsIgnored) {
  TimeManager& time = QVR::Time();
  time.AddCheatTime(TimeUnit::Hour, 1.0f);
  time.ResetCheatTime();
  EXPECT_EQ(time.Now(), 0);
  EXPECT_FALSE(time.IsInitialized());
}

}  // namespace
