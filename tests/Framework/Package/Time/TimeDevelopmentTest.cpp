/*
 * Pins down the text and order of the messages logged with the "QVR Time => " prefix. One test
 * runs wholly on the device clock, driving init, a redundant sync, cheats, a pause and a resume,
 * and compares the filtered log as one ordered list, so an extra, lost or swapped message fails
 * it. The other sends the fetch to a port that refuses connections and steps frames until the
 * state settles.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Device/DeviceBridge.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Time/TimeManager.h"
#include "SilentServer.h"
#include "TimeFixture.h"

namespace {

using Halvex::Framework::Time::TimeUnit;

class TimeLog : public Testing::TimeFixture {
 protected:
  // Filters by prefix and keeps log order, so messages from other parts of the engine cannot
  // disturb the comparison.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (const auto& entry : log_.entries()) {
      if (entry.message.starts_with("QVR Time => ")) lines.push_back(entry.message);
    }
    return lines;
  }
};

TEST_F(TimeLog, SyncWithTheDeviceClockAndCheats) {
  // The base fixture switches network time off, so it is switched on here, before Init. The sync
  // then completes inside the call and no frame has to be stepped.
  Engine::DeviceBridge::SetNetworkTimeEnabled(true);
  WriteConfig("");
  Time().Init();
  Time().SyncTime();
  Time().AddCheatTime(TimeUnit::Hour, 1.5f);
  Time().AddCheatTime(TimeUnit::Day, std::int64_t{2});
  Time().ResetCheatTime();
  runtime().SendApplicationPause(true);
  runtime().SendApplicationPause(false);
  EXPECT_EQ(Lines(), (std::vector<std::string>{
                         "QVR Time => Time Sync Initialized",
                         "QVR Time => Trying to Fetch Server Time",
                         "QVR Time => Sync State Changed to FetchingServerTime",
                         "QVR Time => Device Auto Detect Network Time On",
                         "QVR Time => Sync State Changed to OnSync",
                         "QVR Time => Fetching Server Time Success",
                         "QVR Time => Cannot Sync Time while time is onSync or onFetching",
                         "QVR Time => Add Cheat Time 1.5 Hour",
                         "QVR Time => Add Cheat Time 2 Day",
                         "QVR Time => Reset Cheat Time",
                         "QVR Time => Sync State Changed to OutOfSync",
                         "QVR Time => Pause Syncing...",
                         "QVR Time => Trying to Fetch Server Time",
                         "QVR Time => Sync State Changed to FetchingServerTime",
                         "QVR Time => Device Auto Detect Network Time On",
                         "QVR Time => Sync State Changed to OnSync",
                         "QVR Time => Fetching Server Time Success",
                         "QVR Time => Resume Syncing...",
                     }));
}

TEST_F(TimeLog, ANetworkErrorIsLoggedWithItsText) {
  WriteConfig(Testing::SilentServer::RefusingUri());
  Time().Init();
  ASSERT_TRUE(StepUntilSettled());
  const auto errors = log_.OfType(Engine::LogType::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].message.starts_with("QVR Time => Error: ")) << errors[0].message;
  // The prefix check alone would also pass for an empty error text; this one asks for at least one
  // character after it.
  EXPECT_GT(errors[0].message.size(), std::string("QVR Time => Error: ").size()) << "the error text is kept";
  EXPECT_TRUE(log_.Contains("QVR Time => Failed to Fetch Server Time"));
}

}  // namespace
