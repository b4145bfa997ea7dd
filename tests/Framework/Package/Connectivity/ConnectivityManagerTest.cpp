/*
 * Checks how the connectivity service follows the device's network and tells its listeners. A test
 * sets the network on the simulated device; a check started by Init(), by the three-second poll or
 * by a pause or focus change then reads it, and the manager raises an event if the state changed.
 * The fixture subscribes before the test body runs, so the event raised inside Init() is recorded
 * too. Counting the device's network queries tells a check that found nothing new from no check at
 * all. The manager is shared and keeps its state, so tests that expect an uninitialised service
 * need a process of their own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "Engine/Core/Runtime.h"
#include "Engine/Device/DeviceBridge.h"
#include "Framework/Package/Connectivity/ConnectivityDebug.h"
#include "Framework/Package/Connectivity/ConnectivityHandler.h"
#include "Framework/Package/Connectivity/ConnectivityManager.h"
#include "Framework/Package/Connectivity/ConnectivityUpdater.h"
#include "Framework/Package/Core/QVR.h"
#include "support/EngineFixture.h"

namespace {

using Engine::DeviceBridge;
using Engine::NetworkKind;
using Engine::NetworkStatus;
using Halvex::Framework::Connectivity::ConnectivityDebug;
using Halvex::Framework::Connectivity::ConnectivityHandler;
using Halvex::Framework::Connectivity::ConnectivityManager;
using Halvex::Framework::Connectivity::ConnectivityState;
using Halvex::Framework::Connectivity::ConnectivityUpdater;
using Halvex::Framework::Core::QVR;

// The flag is true for a network that is connected or still connecting; the kind says which
// network it is.
const NetworkStatus kWifi{true, NetworkKind::Wifi};
const NetworkStatus kNoNetwork{false, NetworkKind::None};

// Records every state the manager announces.
class ConnectivityTest : public Testing::EngineFixture {
 protected:
  void SetUp() override {
    // Brings back the default network and a query count of zero. Several tests call Init() without
    // choosing a network and expect Connected from this default.
    DeviceBridge::Reset();
    subscription_ = QVR::Connectivity().OnConnectivityStateChanged().Add(
        [this](ConnectivityState state) { events_.push_back(state); });
  }
  void TearDown() override {
    DeviceBridge::Reset();
    EngineFixture::TearDown();
  }

  // A running total since the last reset, so most tests compare it with a value taken earlier.
  static int NetworkQueries() { return DeviceBridge::Calls().QueryCount(Engine::DeviceQuery::ActiveNetwork); }

  std::vector<ConnectivityState> events_;
  // Declared after events_, so it is destroyed first and its callback does not outlive the vector
  // it fills.
  Engine::Subscription subscription_;
};

TEST_F(ConnectivityTest, ActiveNetworkReadsAsConnectedWhileConnectedOrConnecting) {
  struct Case {
    const char* name;
    NetworkStatus network;
    bool connected;
  };
  // Both parts of the status matter: {true, Mobile} counts as connected, while {true, None} does
  // not, because without an active network the flag is ignored.
  const std::vector<Case> cases = {
      {"wifi", kWifi, true},
      {"mobile, still connecting", {true, NetworkKind::Mobile}, true},
      {"ethernet, disconnected", {false, NetworkKind::Ethernet}, false},
      {"no active network", kNoNetwork, false},
      {"no active network, inconsistent flag", {true, NetworkKind::None}, false},
  };
  // One handler serves all the cases, which shows that it asks the device on each call and keeps
  // no earlier answer.
  const ConnectivityHandler handler;
  for (const Case& c : cases) {
    DeviceBridge::SetActiveNetwork(c.network);
    EXPECT_EQ(handler.IsConnectedToNetwork(), c.connected) << c.name;
  }
}

TEST_F(ConnectivityTest, BeforeInitTheStateIsNotInitializedAndNothingIsAsked) {
  ConnectivityManager& connectivity = QVR::Connectivity();
  connectivity.RefreshConnectivityState();
  // Ten seconds would hold three polls at the normal interval, so a query count of zero shows that
  // none is running before Init().
  StepSeconds(10);
  EXPECT_FALSE(connectivity.IsInitialized());
  EXPECT_EQ(connectivity.State(), ConnectivityState::NotInitialized);
  EXPECT_FALSE(connectivity.IsConnected());
  EXPECT_EQ(NetworkQueries(), 0);
  EXPECT_TRUE(events_.empty());
}

// The name becomes part of the generated test name, so it must be unique and made of letters,
// digits or underscores only.
struct FirstCheck {
  const char* name;
  NetworkStatus network;
  ConnectivityState state;

  // GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
  // of the raw bytes of the struct.
  friend void PrintTo(const FirstCheck& check, std::ostream* out) { *out << check.name; }
};

// Parameterised, so that each case runs in its own process with a fresh manager.
class FirstInitTest : public ConnectivityTest, public ::testing::WithParamInterface<FirstCheck> {};

TEST_P(FirstInitTest, AnnouncesTheCurrentStateOnceInsideInit) {
  DeviceBridge::SetActiveNetwork(GetParam().network);
  QVR::Connectivity().Init();
  // Compared before any frame is stepped, so the first check has to finish inside Init() and not
  // wait for the first poll.
  EXPECT_EQ(events_, std::vector<ConnectivityState>{GetParam().state});
  QVR::Connectivity().Init();
  StepFrames(3);
  EXPECT_TRUE(QVR::Connectivity().IsInitialized());
  EXPECT_EQ(QVR::Connectivity().State(), GetParam().state);
  EXPECT_EQ(QVR::Connectivity().IsConnected(), GetParam().state == ConnectivityState::Connected);
  EXPECT_EQ(events_.size(), 1u);
  // The total covers both Init() calls and the three frames, so the single query is the one from
  // the first call.
  EXPECT_EQ(NetworkQueries(), 1) << "a second Init checks nothing";
}

INSTANTIATE_TEST_SUITE_P(Networks, FirstInitTest,
                         ::testing::Values(FirstCheck{"Connected", kWifi, ConnectivityState::Connected},
                                           FirstCheck{"Connecting", {true, NetworkKind::Mobile},
                                                      ConnectivityState::Connected},
                                           FirstCheck{"Offline", kNoNetwork, ConnectivityState::NotConnected}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConnectivityTest, LosingTheNetworkIsNoticedAtTheNextThreeSecondPoll) {
  QVR::Connectivity().Init();
  ASSERT_EQ(events_, std::vector<ConnectivityState>{ConnectivityState::Connected});

  DeviceBridge::SetActiveNetwork(kNoNetwork);
  StepSeconds(2.9);
  EXPECT_TRUE(QVR::Connectivity().IsConnected()) << "no poll before 3 seconds";
  StepSeconds(0.2);
  EXPECT_EQ(QVR::Connectivity().State(), ConnectivityState::NotConnected);

  // The poll ran at 3 s, so the next is due at 6 s.
  DeviceBridge::SetActiveNetwork(kWifi);
  // The clock stands at 3.1 s here. Another 2.5 s makes 5.6 s, still before the poll due at 6 s,
  // and the final 0.5 s reaches 6.1 s, just past it.
  StepSeconds(2.5);
  EXPECT_FALSE(QVR::Connectivity().IsConnected());
  StepSeconds(0.5);
  EXPECT_TRUE(QVR::Connectivity().IsConnected());
  EXPECT_EQ(events_, (std::vector<ConnectivityState>{ConnectivityState::Connected, ConnectivityState::NotConnected,
                                                     ConnectivityState::Connected}));
}

TEST_F(ConnectivityTest, PollsWithTheSameAnswerRaiseNoEvent) {
  QVR::Connectivity().Init();
  const int afterInit = NetworkQueries();
  // Polls fall at 3, 6 and 9 seconds; the extra 0.1 s keeps the last one from landing exactly on
  // the edge of the step.
  StepSeconds(9.1);
  EXPECT_EQ(NetworkQueries(), afterInit + 3) << "one poll every 3 seconds";
  EXPECT_EQ(events_, std::vector<ConnectivityState>{ConnectivityState::Connected});
}

TEST_F(ConnectivityTest, PollsWaitGameTime) {
  QVR::Connectivity().Init();
  const int afterInit = NetworkQueries();
  runtime().SetTimeScale(0.0f);
  StepSeconds(10);
  EXPECT_EQ(NetworkQueries(), afterInit) << "the game clock stood still";
  // The time spent at scale 0 added nothing to the wait, so it starts from zero here. At double
  // speed 1.6 s gives 3.2 s of game time: past the poll at 3 s and well short of the one at 6 s.
  runtime().SetTimeScale(2.0f);
  StepSeconds(1.6);
  EXPECT_EQ(NetworkQueries(), afterInit + 1) << "3 seconds of game time in 1.5 real ones";
}

TEST_F(ConnectivityTest, PauseAndFocusChangesCheckAtOnce) {
  struct Case {
    const char* name;
    std::function<void(Engine::Runtime&)> notify;
  };
  const std::vector<Case> cases = {
      {"paused", [](Engine::Runtime& r) { r.SendApplicationPause(true); }},
      {"resumed", [](Engine::Runtime& r) { r.SendApplicationPause(false); }},
      {"focus lost", [](Engine::Runtime& r) { r.SendApplicationFocus(false); }},
      {"focus regained", [](Engine::Runtime& r) { r.SendApplicationFocus(true); }},
  };
  QVR::Connectivity().Init();
  // Starts as the state Init() finds and flips in every case, giving offline, online, offline,
  // online. Each notification thus meets a real change and raises one event, five in all with the
  // first.
  bool online = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    online = !online;
    DeviceBridge::SetActiveNetwork(online ? kWifi : kNoNetwork);
    const int before = NetworkQueries();
    c.notify(runtime());
    // Exactly one query, so a notification neither skips the check nor makes it twice.
    EXPECT_EQ(NetworkQueries(), before + 1);
    EXPECT_EQ(QVR::Connectivity().IsConnected(), online) << "without waiting for a frame";
  }
  EXPECT_EQ(events_.size(), 1 + cases.size());
}

TEST_F(ConnectivityTest, SetStateAnnouncesOnlyRealChanges) {
  ConnectivityManager& connectivity = QVR::Connectivity();
  connectivity.Init();
  connectivity.SetConnectivityState(ConnectivityState::Connected);
  connectivity.SetConnectivityState(ConnectivityState::NotConnected);
  connectivity.SetConnectivityState(ConnectivityState::NotConnected);
  EXPECT_EQ(events_, (std::vector<ConnectivityState>{ConnectivityState::Connected, ConnectivityState::NotConnected}));

  // A forced state lasts until a check sees otherwise.
  StepSeconds(3.1);
  // The device still reports a network, so the poll at 3 s overrules the forced NotConnected and
  // raises the third event. A state set by hand is therefore temporary while polling runs.
  EXPECT_EQ(connectivity.State(), ConnectivityState::Connected);
  EXPECT_EQ(events_.size(), 3u);
}

TEST_F(ConnectivityTest, TheUpdaterIsOnePersistentObjectAndASecondInitKeepsOnePoll) {
  QVR::Connectivity().Init();
  EXPECT_EQ(Engine::FindObjectsOfType<ConnectivityUpdater>().size(), 1u);
  int calls = 0;
  // Calls the updater directly with a new callback, which takes the place of the one the manager
  // gave it. The polls at 3 s and 6 s then make two calls.
  ConnectivityUpdater::Instance().Init([&calls] { ++calls; });
  StepSeconds(6.1);
  EXPECT_EQ(calls, 2) << "the earlier poll was replaced, not doubled";
}

TEST_F(ConnectivityTest, DebugPageReadsTheLiveServiceAndSetsThroughTheManager) {
  ConnectivityManager& connectivity = QVR::Connectivity();
  ConnectivityDebug debug;
  EXPECT_FALSE(debug.IsInitialized());
  // Until Init() supplies a setter, the page has nowhere to send the state, so the request is
  // dropped and the manager stays as it was.
  debug.SetState(ConnectivityState::NotConnected);
  EXPECT_EQ(connectivity.State(), ConnectivityState::NotInitialized) << "no setter before Init";

  debug.Init([&connectivity](ConnectivityState state) { connectivity.SetConnectivityState(state); });
  ASSERT_TRUE(debug.IsInitialized());
  ASSERT_EQ(debug.Readouts().size(), 2u);
  EXPECT_EQ(debug.Readouts()[0].caption, "Connection State");
  EXPECT_EQ(debug.Readouts()[1].caption, "Is Connected");
  // Starting the page does not start the service, so the manager still reports its initial state.
  EXPECT_EQ(debug.Readouts()[0].value(), "NotInitialized");
  EXPECT_EQ(debug.Readouts()[1].value(), "False");

  debug.SetState(ConnectivityState::Connected);
  // Each readout is a function that asks the service when called, so it now returns the new state
  // with no refresh in between.
  EXPECT_EQ(debug.Readouts()[0].value(), "Connected");
  EXPECT_EQ(debug.Readouts()[1].value(), "True");
  // The page's change went through the setter to the manager, so listeners hear of it like any
  // other change, even though the manager's own Init() was not called.
  EXPECT_EQ(events_, std::vector<ConnectivityState>{ConnectivityState::Connected});
}

}  // namespace
