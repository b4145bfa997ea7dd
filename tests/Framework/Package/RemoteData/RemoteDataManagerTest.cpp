/*
 * Checks how the remote data manager fetches its values, answers its handler and derives the
 * maintenance and update status. Init starts the back end and a two-second limit together: values
 * that arrive in time go to the handler and into the cache, and otherwise the limit produces an
 * answer. An empty answer is replaced by the cache when that is enabled and was written by the
 * same build. The first tests script the back end's answers, while the later fixture serves a JSON
 * document over a local HTTP server. Preferences and the RemoteConfig state are shared between
 * managers, so loops that depend on a clean start reset them.
 */
#include "Framework/Package/RemoteData/RemoteDataManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <chrono>
#include <thread>

#include "Engine/Core/Time.h"
#include "Engine/Net/WebClient.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Framework/Package/RemoteData/IRemoteDataHandler.h"
#include "Framework/Package/RemoteData/Implementor/FirebaseRemoteDataImplementor.h"
#include "Framework/Package/RemoteData/RemoteDataVendor.h"
#include "Sdk/MobileBackend/App.h"
#include "Sdk/MobileBackend/RemoteConfig.h"
#include "tests/Engine/Net/LocalServer.h"
#include "tests/Framework/Integrator/OnlineFixture.h"

namespace {

using Halvex::Framework::RemoteData::IRemoteDataHandler;
using Halvex::Framework::RemoteData::RemoteDataItem;
using Halvex::Framework::RemoteData::RemoteDataManager;
using Halvex::Framework::RemoteData::RemoteDataState;
using Sdk::MobileBackend::RemoteConfig;
using Values = std::map<std::string, std::string>;

// Has to match the build version written by the fixture's constructor, which is also the version
// the cache entries in these tests carry.
constexpr const char* kBuild = "1.9.9.9.9";

class RecordingHandler : public IRemoteDataHandler {
 public:
  struct Answer {
    double at;  // real seconds since the manager started
    Values values;
  };
  double start = 0;
  std::vector<Answer> answers;

  void OnReceiveRemoteData(const RemoteDataItem& data) override {
    Values values;
    // Copies the values out, so a recorded answer does not change when the manager receives data
    // later.
    for (const std::string& key : data.GetKeys()) values[key] = data.GetValue(key);
    answers.push_back({Engine::Time::RealtimeSinceStartup() - start, values});
  }
};

class RemoteDataManagerTest : public Testing::OnlineFixture {
 protected:
  // Written before a test creates its first manager, because the version decides whether a cache
  // is accepted and what the latest version defaults to.
  RemoteDataManagerTest() { WriteSettings("Core/AppConfig", R"({"version":{"buildVersion":"1.9.9.9.9"}})"); }

  /// A fresh manager, as in a new process. It lives as long as the test, since its back end's
  /// waits outlive a case.
  RemoteDataManager& NewManager() { return *managers_.emplace_back(std::make_unique<RemoteDataManager>()); }
  RecordingHandler& NewHandler() { return *handlers_.emplace_back(std::make_unique<RecordingHandler>()); }

  /// Starts `manager` with `handler` and runs `seconds` of frames.
  void Run(RemoteDataManager& manager, RecordingHandler& handler, double seconds = 4.0) {
    // Taken right before Init, so the recorded times count from the moment the limit starts.
    handler.start = Engine::Time::RealtimeSinceStartup();
    manager.Init(&handler);
    StepSeconds(seconds);
  }

 private:
  std::vector<std::unique_ptr<RemoteDataManager>> managers_;
  std::vector<std::unique_ptr<RecordingHandler>> handlers_;
};

// The four seconds that Run steps go past both the limit and the late answer at 3.0, so a second
// callback would show up in the count.
TEST_F(RemoteDataManagerTest, TheHandlerGetsExactlyOneAnswerFromTheBackEndOrAtTheTimeLimit) {
  const Values fetched = {{"GameStatusConfig", R"({"IsMaintenance":true})"}, {"motd", "hello"}};
  struct Case {
    const char* name;
    std::function<void()> script;
    double earliest;
    double latest;
    Values answer;
  };
  const std::vector<Case> cases = {
      {"answers in time", [&] { RemoteConfig::SetAnswer(fetched, 0.5f); }, 0.5, 0.65, fetched},
      // The late values are dropped: the answer at the limit stays the only one.
      {"answers late", [&] { RemoteConfig::SetAnswer(fetched, 3.0f); }, 2.0, 2.05, {}},
      {"never answers", [] { RemoteConfig::SetNeverAnswers(); }, 2.0, 2.05, {}},
      {"fetch fails", [] { RemoteConfig::SetFailure(0.5f); }, 2.0, 2.05, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The first case leaves its values in the cache. Without this, the cases after it would be
    // answered from there and not with an empty set.
    Engine::PlayerPrefs::DeleteAll();
    RemoteConfig::Reset();
    c.script();
    RemoteDataManager& manager = NewManager();
    RecordingHandler& handler = NewHandler();
    Run(manager, handler);
    ASSERT_EQ(handler.answers.size(), 1u);
    EXPECT_GE(handler.answers[0].at, c.earliest);
    EXPECT_LE(handler.answers[0].at, c.latest);
    EXPECT_EQ(handler.answers[0].values, c.answer);
    // A timeout still leaves a data object, only an empty one; before Init there is none.
    ASSERT_TRUE(manager.GetRemoteData());
    EXPECT_EQ(manager.GetRemoteData()->IsEmpty(), c.answer.empty());
    EXPECT_EQ(manager.IsUnderMaintenance(), !c.answer.empty());
    // A failed fetch at 0.5 seconds does not answer early. The manager waits for the limit and
    // ends in Timeout, as when nothing comes at all.
    EXPECT_EQ(manager.State(), c.answer.empty() ? RemoteDataState::Timeout : RemoteDataState::DataReady);
  }
}

TEST_F(RemoteDataManagerTest, AnEmptyAnswerIsReplacedByTheCacheOfTheSameBuildOnly) {
  const Values fetched = {{"GameStatusConfig", R"({"IsForceUpdate":true,"LatestVersion":"2.0.0.0.0"})"}};
  RemoteConfig::SetAnswer(fetched, 0.2f);
  RemoteDataManager& online = NewManager();
  RecordingHandler& first = NewHandler();
  Run(online, first);
  // The saved form is pinned exactly: the build version, then key and value pairs, with JSON
  // values escaped as strings.
  EXPECT_EQ(Engine::PlayerPrefs::GetString("_RemoteData_Cache"),
            R"({"version":"1.9.9.9.9","data":[{"key":"GameStatusConfig",)"
            R"("value":"{\"IsForceUpdate\":true,\"LatestVersion\":\"2.0.0.0.0\"}"}]})");

  // The next launch gets no answer in time: the cache stands in, status included.
  RemoteConfig::SetNeverAnswers();
  RemoteDataManager& offline = NewManager();
  RecordingHandler& second = NewHandler();
  Run(offline, second);
  ASSERT_EQ(second.answers.size(), 1u);
  EXPECT_EQ(second.answers[0].values, fetched);
  EXPECT_TRUE(offline.ShouldUpdateGame());

  // A cache another build wrote is not used.
  Engine::PlayerPrefs::SetString("_RemoteData_Cache", R"({"version":"1.0.0.0.0","data":[{"key":"a","value":"b"}]})");
  RemoteDataManager& upgraded = NewManager();
  RecordingHandler& third = NewHandler();
  Run(upgraded, third);
  ASSERT_EQ(third.answers.size(), 1u);
  EXPECT_TRUE(third.answers[0].values.empty());

  // Nor one that cannot be read; that is reported.
  Engine::PlayerPrefs::SetString("_RemoteData_Cache", "{\"version\":");
  RemoteDataManager& damaged = NewManager();
  RecordingHandler& fourth = NewHandler();
  Run(damaged, fourth);
  ASSERT_EQ(fourth.answers.size(), 1u);
  EXPECT_TRUE(fourth.answers[0].values.empty());
  // The log has been collecting since the start of the test, so a single warning also means that
  // the cache of another build was passed over without one.
  EXPECT_EQ(log_.OfType(Engine::LogType::Warning).size(), 1u);
}

TEST_F(RemoteDataManagerTest, WithTheCacheOffAnEmptyAnswerStaysEmpty) {
  WriteSettings("RemoteData/RemoteDataConfig", R"({"enableCache":false})");
  // This cache is readable and from the current build, so only the setting can keep it from being
  // used.
  Engine::PlayerPrefs::SetString("_RemoteData_Cache", R"({"version":"1.9.9.9.9","data":[{"key":"a","value":"b"}]})");
  RemoteConfig::SetNeverAnswers();
  RemoteDataManager& manager = NewManager();
  RecordingHandler& handler = NewHandler();
  Run(manager, handler);
  ASSERT_EQ(handler.answers.size(), 1u);
  EXPECT_TRUE(handler.answers[0].values.empty());
  EXPECT_FALSE(manager.IsUnderMaintenance());
  EXPECT_FALSE(manager.ShouldUpdateGame());
  EXPECT_EQ(manager.GetLatestVersion(), kBuild);
}

TEST_F(RemoteDataManagerTest, TheStatusRecordIsReadFromGameStatusConfigAndABadValueKeepsTheDefaults) {
  struct Case {
    const char* value;  // nullptr: no such key
    bool maintenance;
    bool shouldUpdate;
    std::string latest;
    // An update is due only when it is forced and the version is newer: 2.0.0.0.0 without the
    // force flag is newer but not due. "2.0" is reported as the latest version but, not having the
    // five parts of the build's version, does not count as newer.
    bool newer;
    bool warned;
  };
  const std::vector<Case> cases = {
      {nullptr, false, false, kBuild, false, false},
      {R"({"IsMaintenance":true})", true, false, kBuild, false, false},
      {R"({"IsForceUpdate":true,"LatestVersion":"2.0.0.0.0"})", false, true, "2.0.0.0.0", true, false},
      {R"({"IsForceUpdate":false,"LatestVersion":"2.0.0.0.0"})", false, false, "2.0.0.0.0", true, false},
      {R"({"IsForceUpdate":true,"LatestVersion":"2.0"})", false, false, "2.0", false, false},
      {R"({"IsForceUpdate":true,"LatestVersion":"1.9.9.9.9"})", false, false, kBuild, false, false},
      // All or nothing: one value of the wrong kind and no field is taken.
      {R"({"IsMaintenance":"yes","IsForceUpdate":true})", false, false, kBuild, false, true},
      {R"([true])", false, false, kBuild, false, true},
      {"not json", false, false, kBuild, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value != nullptr ? c.value : "no key");
    log_.Clear();
    // The extra key keeps the answer from being empty, since an empty one would be replaced by the
    // cache.
    Values values = {{"other", "1"}};
    if (c.value != nullptr) values["GameStatusConfig"] = c.value;
    RemoteConfig::SetAnswer(values, 0.0f);
    RemoteDataManager& manager = NewManager();
    // Earlier cases have left a status in the cache by now, so this also shows that a new manager
    // does not read it before it has an answer.
    EXPECT_FALSE(manager.IsUnderMaintenance());
    EXPECT_EQ(manager.GetLatestVersion(), kBuild) << "the defaults hold until the answer";
    RecordingHandler& handler = NewHandler();
    Run(manager, handler, 0.5);
    ASSERT_EQ(handler.answers.size(), 1u);
    EXPECT_EQ(manager.IsUnderMaintenance(), c.maintenance);
    EXPECT_EQ(manager.ShouldUpdateGame(), c.shouldUpdate);
    EXPECT_EQ(manager.GetLatestVersion(), c.latest);
    EXPECT_EQ(manager.IsNewVersionAvailable(), c.newer);
    EXPECT_EQ(log_.Contains("Cannot Parse JSON Object for Config : GameStatusConfig"), c.warned);
  }
}

TEST_F(RemoteDataManagerTest, ASecondInitIsIgnoredAndItsHandlerNeverCalled) {
  RemoteConfig::SetAnswer({{"a", "1"}}, 0.1f);
  RemoteDataManager& manager = NewManager();
  RecordingHandler& first = NewHandler();
  RecordingHandler& second = NewHandler();
  manager.Init(&first);
  manager.Init(&second);
  // Runs past the two-second limit, so an answer to the second handler from either the fetch or
  // the limit would be seen.
  StepSeconds(3);
  EXPECT_EQ(first.answers.size(), 1u);
  EXPECT_TRUE(second.answers.empty());
  EXPECT_EQ(RemoteConfig::FetchCount(), 1);
}

TEST_F(RemoteDataManagerTest, WithTheMobileBackEndShutTheTimeLimitAnswersFromTheCache) {
  // The back end is unavailable and no fetch is made, so the answer can only come from the limit,
  // with the cache filling in.
  Sdk::MobileBackend::App::SetDependencyStatus(Sdk::MobileBackend::DependencyStatus::UnavailableDisabled);
  Engine::PlayerPrefs::SetString("_RemoteData_Cache", R"({"version":"1.9.9.9.9","data":[{"key":"a","value":"b"}]})");
  RemoteDataManager& manager = NewManager();
  RecordingHandler& handler = NewHandler();
  Run(manager, handler);
  ASSERT_EQ(handler.answers.size(), 1u);
  EXPECT_GE(handler.answers[0].at, 2.0);
  EXPECT_EQ(handler.answers[0].values, (Values{{"a", "b"}}));
  EXPECT_EQ(RemoteConfig::FetchCount(), 0);
}

}  // namespace

namespace {

using Halvex::Framework::RemoteData::RemoteDataVendor;
using Halvex::Framework::RemoteData::Vendor;

/// The mobile back end's remote configuration served over HTTP from a loopback peer.
class RemoteDocumentTest : public RemoteDataManagerTest {
 protected:
  void ServeFrom(const std::string& url) {
    WriteSettings("_MobileBackend_/RemoteConfig", R"({"documentUrl":")" + url + R"("})");
  }
  /// Lets the transfers the back end started finish in wall-clock time, so that their outcome
  /// is there at the next frame.
  static void AwaitTransfers() {
    // The cap keeps a transfer that does not end from hanging the test; the checks after it then
    // fail instead.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (Engine::WebClient::RunningTransfers() != 0 && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  /// Starts `manager` and runs the frames until the back end has asked for the document.
  void StartAndFetch(RemoteDataManager& manager, RecordingHandler& handler) {
    handler.start = Engine::Time::RealtimeSinceStartup();
    manager.Init(&handler);
    // Needs a FetchCount of 0 beforehand. With a 1 left over, the condition would hold at once,
    // before this manager had asked for anything.
    ASSERT_TRUE(StepUntil([] { return RemoteConfig::FetchCount() == 1; }, 1.0));
  }

  Testing::LocalServer server_;
  Testing::Gate gate_;
  const std::string document_ = R"({"GameStatusConfig":{"IsMaintenance":true},"motd":"halo"})";
};

TEST_F(RemoteDocumentTest, TheValuesDocumentIsFetchedFromTheConfiguredAddress) {
  server_.server().Get("/config", [this](const httplib::Request&, httplib::Response& reply) {
    reply.set_content(document_, "application/json");
  });
  server_.Start();
  ServeFrom(server_.Url("/config"));
  RemoteDataManager& manager = NewManager();
  RecordingHandler& handler = NewHandler();
  StartAndFetch(manager, handler);
  AwaitTransfers();
  StepSeconds(3);
  ASSERT_EQ(handler.answers.size(), 1u);
  // Well below the two-second limit, so the answer must come from the document and not from the
  // timeout.
  EXPECT_LT(handler.answers[0].at, 1.0);
  // A member that is not a string arrives as its JSON text.
  EXPECT_EQ(handler.answers[0].values, (Values{{"GameStatusConfig", R"({"IsMaintenance":true})"}, {"motd", "halo"}}));
  EXPECT_TRUE(manager.IsUnderMaintenance());
  EXPECT_EQ(manager.State(), RemoteDataState::DataReady);
}

TEST_F(RemoteDocumentTest, AnAnswerAfterTheTimeLimitIsDroppedAndThePeerThatNeverAnswersTimesOut) {
  server_.server().Get("/slow", [this](const httplib::Request&, httplib::Response& reply) {
    // Holds the reply until the test opens the gate, which it does only after the limit has
    // passed.
    gate_.Wait();
    reply.set_content(document_, "application/json");
  });
  server_.Start();
  // Offers an address that accepts the request but gives no reply, so this fetch is still without
  // a result when the test stops looking.
  Testing::RawPort silent(Testing::RawPort::Mode::Silent);
  struct Case {
    std::string url;
    bool answersLater;
  };
  for (const Case& c : {Case{server_.Url("/slow"), true}, Case{silent.Url("/config"), false}}) {
    const std::string& url = c.url;
    SCOPED_TRACE(url);
    Engine::PlayerPrefs::DeleteAll();
    RemoteConfig::Reset();
    ServeFrom(url);
    RemoteDataManager& manager = NewManager();
    RecordingHandler& handler = NewHandler();
    StartAndFetch(manager, handler);
    StepSeconds(2.5);
    ASSERT_EQ(handler.answers.size(), 1u);
    EXPECT_GE(handler.answers[0].at, 2.0);
    EXPECT_TRUE(handler.answers[0].values.empty());
    if (c.answersLater) {
      // Makes sure the request has reached the server before the gate opens, so the reply that
      // follows really is a late one.
      ASSERT_TRUE(gate_.AwaitArrivals(1));
      gate_.Open();
      AwaitTransfers();
    }
    StepSeconds(1);
    // A fetch that had begun before the limit belongs to the answer already given, so its late
    // values change neither the handler's count, the status nor the state.
    EXPECT_EQ(handler.answers.size(), 1u) << "the fetch was running at the limit";
    EXPECT_FALSE(manager.IsUnderMaintenance());
    EXPECT_EQ(manager.State(), RemoteDataState::Timeout);
  }
}

TEST_F(RemoteDocumentTest, ADocumentThatCannotBeReadKeepsTheDefaults) {
  struct Case {
    const char* path;
    int status;
    const char* body;
  };
  // The first body is not JSON, the second is JSON but not an object at the top, and the third is
  // a good document sent with status 500, which must be refused for its status alone.
  const std::vector<Case> cases = {
      {"/text", 200, "not json"},
      {"/array", 200, R"([{"GameStatusConfig":"{\"IsMaintenance\":true}"}])"},
      {"/error", 500, R"({"GameStatusConfig":{"IsMaintenance":true}})"},
  };
  for (const Case& c : cases) {
    // The case is captured by copy, so the handler does not depend on the loop variable when a
    // request comes in later.
    server_.server().Get(c.path, [c](const httplib::Request&, httplib::Response& reply) {
      reply.status = c.status;
      reply.set_content(c.body, "application/json");
    });
  }
  server_.Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Brings the fetch count back to 0, which StartAndFetch relies on in the next round.
    RemoteConfig::Reset();
    ServeFrom(server_.Url(c.path));
    RemoteDataManager& manager = NewManager();
    RecordingHandler& handler = NewHandler();
    StartAndFetch(manager, handler);
    AwaitTransfers();
    StepFrames(3);
    // The state shows the failure at once, while the handler still has to wait for the limit to
    // get its one empty answer.
    EXPECT_EQ(manager.State(), RemoteDataState::FetchDataFailed);
    StepSeconds(2.5);
    ASSERT_EQ(handler.answers.size(), 1u);
    EXPECT_TRUE(handler.answers[0].values.empty());
    EXPECT_FALSE(manager.IsUnderMaintenance());
    EXPECT_EQ(manager.GetLatestVersion(), kBuild);
  }
}

TEST_F(RemoteDocumentTest, ABackEndReadyOnlyAfterTheTimeLimitStillFetchesAndAnswersASecondTime) {
  server_.server().Get("/config", [this](const httplib::Request&, httplib::Response& reply) {
    reply.set_content(document_, "application/json");
  });
  server_.Start();
  ServeFrom(server_.Url("/config"));
  // The back end becomes ready after three seconds, one second past the limit, so the fetch has
  // not even begun when the timeout answers.
  Sdk::MobileBackend::App::SetLatency(3.0f);
  RemoteDataManager& manager = NewManager();
  RecordingHandler& handler = NewHandler();
  std::vector<RemoteDataState> states;
  // The subscription is kept in a variable for the rest of the test so that the whole sequence of
  // states is recorded.
  Engine::Subscription watch = manager.OnStateChanged().Add([&](RemoteDataState s) { states.push_back(s); });
  handler.start = Engine::Time::RealtimeSinceStartup();
  manager.Init(&handler);
  StepSeconds(2.5);
  ASSERT_EQ(handler.answers.size(), 1u);
  EXPECT_TRUE(handler.answers[0].values.empty());
  ASSERT_TRUE(StepUntil([] { return RemoteConfig::FetchCount() == 1; }, 2.0));
  AwaitTransfers();
  StepSeconds(0.5);
  // Here the second answer is delivered, unlike that of a fetch already running at the limit.
  // Handlers therefore have to cope with being called twice, first with the fallback and then with
  // real values.
  ASSERT_EQ(handler.answers.size(), 2u);
  EXPECT_GE(handler.answers[1].at, 3.0);
  EXPECT_EQ(handler.answers[1].values.at("motd"), "halo");
  EXPECT_TRUE(manager.IsUnderMaintenance());
  // Timeout is not a final state: a fetch that starts after it moves the manager on to DataReady.
  EXPECT_EQ(states, (std::vector<RemoteDataState>{RemoteDataState::Initializing, RemoteDataState::Timeout,
                                                  RemoteDataState::FetchingData, RemoteDataState::DataReady}));
  // The second answer also refreshed the cache.
  EXPECT_NE(Engine::PlayerPrefs::GetString("_RemoteData_Cache").find("halo"), std::string::npos);
}

TEST_F(RemoteDataManagerTest, TheSimulatedBackEndAnswersEmptyAfterHalfASecondAndTheCacheStandsIn) {
  EXPECT_NE(dynamic_cast<Halvex::Framework::RemoteData::Implementor::FirebaseRemoteDataImplementor*>(
                RemoteDataVendor::GetVendorIntegrator(Vendor::Firebase).get()),
            nullptr);
  // Vendor value 1 selects the simulated back end, which answers by itself without any scripting.
  WriteSettings("RemoteData/RemoteDataConfig", R"({"vendorUsed":1})");
  Engine::PlayerPrefs::SetString("_RemoteData_Cache", R"({"version":"1.9.9.9.9","data":[{"key":"a","value":"b"}]})");
  RemoteDataManager& manager = NewManager();
  RecordingHandler& handler = NewHandler();
  Run(manager, handler, 3.0);
  ASSERT_EQ(handler.answers.size(), 1u);
  EXPECT_GE(handler.answers[0].at, 0.5);
  EXPECT_LE(handler.answers[0].at, 0.6);
  EXPECT_EQ(handler.answers[0].values, (Values{{"a", "b"}}));
  // An empty answer in time counts as an answer, so the state is DataReady and not Timeout even
  // though the values come from the cache.
  EXPECT_EQ(manager.State(), RemoteDataState::DataReady);
  EXPECT_EQ(RemoteConfig::FetchCount(), 0) << "the mobile back end is not asked";
}

TEST_F(RemoteDataManagerTest, GettersBeforeInitAnswerTheDefaults) {
  RemoteDataManager& manager = NewManager();
  EXPECT_FALSE(manager.IsUnderMaintenance());
  EXPECT_FALSE(manager.ShouldUpdateGame());
  EXPECT_FALSE(manager.IsNewVersionAvailable());
  EXPECT_EQ(manager.GetLatestVersion(), kBuild);
  // No data object exists before Init, so callers have to test the result before using it.
  EXPECT_FALSE(manager.GetRemoteData());
  // Clearing must also work before Init, when this manager has not loaded or saved anything.
  EXPECT_NO_THROW(manager.ClearCache());
}

}  // namespace
