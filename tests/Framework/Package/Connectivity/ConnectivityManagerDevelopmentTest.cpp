// The connectivity package's log lines, as a Development build writes them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Device/DeviceBridge.h"
#include "Framework/Package/Connectivity/ConnectivityManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Connectivity/ConnectivityDebug.h"
#include "Framework/Package/Debug/DebugInspector.h"
#include "Framework/Package/Debug/DebugManager.h"
#include "Framework/Package/Debug/DebugPanel.h"
#include "support/EngineFixture.h"

namespace {

using Halvex::Framework::Connectivity::ConnectivityState;
using Halvex::Framework::Core::QVR;

// Picks the package's own lines out of the log that the engine fixture collects, so that other
// packages' messages do not disturb the comparison.
class ConnectivityDevelopmentTest : public Testing::EngineFixture {
 protected:
  // The device bridge's state is static, so it is reset on both sides of a test. The tests below
  // count on the reset device reporting a network: their first Init() has to find Connected.
  void SetUp() override { Engine::DeviceBridge::Reset(); }
  void TearDown() override {
    Engine::DeviceBridge::Reset();
    EngineFixture::TearDown();
  }
  std::vector<std::string> ConnectivityLines() const {
    std::vector<std::string> lines;
    for (const auto& entry : log_.entries()) {
      // Searching backwards from position 0 can match only at the start, so this is a prefix test
      // that does not scan the rest of the message.
      if (entry.message.rfind("QVR Connectivity => ", 0) == 0) lines.push_back(entry.message);
    }
    return lines;
  }
};

TEST_F(ConnectivityDevelopmentTest, EveryAppliedStateIsLoggedAndOnlyChangesAreAnnounced) {
  int events = 0;
  // Subscribed before Init(), because the first state is announced inside that call.
  const Engine::Subscription subscription =
      QVR::Connectivity().OnConnectivityStateChanged().Add([&events](ConnectivityState) { ++events; });
  QVR::Connectivity().Init();
  StepSeconds(3.1);  // a poll with the same answer applies nothing
  QVR::Connectivity().SetConnectivityState(ConnectivityState::Connected);
  QVR::Connectivity().SetConnectivityState(ConnectivityState::NotConnected);
  // Init() and both direct calls each log a line, although the first direct call repeats
  // Connected. Events follow changes only: one for Init() and one for NotConnected, hence three
  // lines but two events.
  EXPECT_EQ(ConnectivityLines(), (std::vector<std::string>{
                                     "QVR Connectivity => Connectivity Status Updated to Connected",
                                     "QVR Connectivity => Connectivity Status Updated to Connected",
                                     "QVR Connectivity => Connectivity Status Updated to NotConnected",
                                 }));
  EXPECT_EQ(events, 2);
}

TEST_F(ConnectivityDevelopmentTest, TheDebugTabShowsTheLiveStateInItsTwoRows) {
  using Halvex::Framework::Connectivity::ConnectivityDebug;
  using Halvex::Framework::Debug::DebugInspector;
  QVR::Connectivity().Init();
  Halvex::Framework::Debug::DebugPanel* panel = QVR::Debug().Panel();
  ASSERT_NE(panel, nullptr);
  std::vector<std::string> rows;
  for (const auto& control : *panel->ControlsIn(ConnectivityDebug::TAB)) rows.push_back(control->Caption());
  EXPECT_EQ(rows, (std::vector<std::string>{"Connection State", "Is Connected"}));
  // The tab is opened before the states change, so the rows have to follow the state while they
  // are on screen.
  panel->Show(true);
  panel->GoToTab(ConnectivityDebug::TAB);

  struct Case {
    ConnectivityState state;
    const char* shownState;
    const char* shownConnected;
  };
  // Init() has left the state at Connected, so NotConnected comes first; that way both cases are
  // real changes and neither passes on a value already shown.
  for (const Case c : {Case{ConnectivityState::NotConnected, "NotConnected", "False"},
                       Case{ConnectivityState::Connected, "Connected", "True"}}) {
    QVR::Connectivity().SetConnectivityState(c.state);
    // The shown text is compared after a frame, which gives the open tab the chance to refresh its
    // rows.
    StepFrame();
    // The cast is unchecked and relies on both rows being inspectors; the captions are the two
    // confirmed above.
    EXPECT_EQ(static_cast<DebugInspector*>(panel->FindControl(ConnectivityDebug::TAB, "Connection State"))->ShownValue(),
              c.shownState);
    EXPECT_EQ(static_cast<DebugInspector*>(panel->FindControl(ConnectivityDebug::TAB, "Is Connected"))->ShownValue(),
              c.shownConnected);
  }
}

}  // namespace
