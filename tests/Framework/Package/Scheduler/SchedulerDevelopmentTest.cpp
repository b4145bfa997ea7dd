/*
 * Checks the log text written when a callback is scheduled. One test runs five scheduling calls
 * twice, with an empty name and with a given one, and compares the resulting lines in order. The
 * other schedules a lambda, which has no type name worth printing, and expects a warning in place
 * of the plain log entry.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "Engine/Core/StackTrace.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Scheduler/SchedulerManager.h"
#include "Framework/Package/Time/TimeManager.h"
#include "support/EngineFixture.h"

namespace {

using Halvex::Framework::Core::QVR;
using Halvex::Framework::Scheduler::SchedulerManager;
using Halvex::Framework::Time::Timer;
using Halvex::Framework::Time::TimeUnit;

// A named type, so the log can identify the callback by it. The expected text goes through the
// same Demangle call, which keeps the test independent of how a compiler spells the name.
struct ReloadShop {
  void operator()() const {}
};

class SchedulerLog : public Testing::EngineFixture {};

TEST_F(SchedulerLog, EveryScheduleLogsItsCallbackUnderItsName) {
  QVR::Time().Init();
  SchedulerManager& scheduler = QVR::Scheduler();
  struct Case {
    std::function<void(std::string_view)> schedule;
    const char* ownName;
  };
  // The WaitForTimer case captures this by reference, so it has to outlive the calls in the loop.
  std::shared_ptr<Timer> timer;
  const std::vector<Case> cases = {
      {[&](std::string_view name) { scheduler.WaitForSeconds(1.0f, ReloadShop{}, false, name); }, "Wait For Seconds"},
      {[&](std::string_view name) { scheduler.CallNextFrame(ReloadShop{}, name); }, "Call Next Frame"},
      {[&](std::string_view name) { scheduler.AsyncProcess({}, ReloadShop{}, name); }, "Async Process"},
      {[&](std::string_view name) { scheduler.WaitUntilReady([] { return false; }, ReloadShop{}, name); },
       "Wait Until Ready"},
      {[&](std::string_view name) { scheduler.WaitForTimer(TimeUnit::Second, 1.0f, ReloadShop{}, timer, name); },
       "Wait Until Timer"},
  };
  const std::string method =
      "QVR Scheduler => Method " + Engine::Demangle(typeid(ReloadShop).name()) + " scheduled onto ";
  for (const Case& c : cases) {
    // Drops the previous case's lines, so the comparison below sees just the two calls made here.
    log_.Clear();
    c.schedule("");
    c.schedule("Rank Blockade");
    std::vector<std::string> lines;
    for (const auto& entry : log_.OfType(Engine::LogType::Log)) {
      // Other log entries are tolerated; the prefix picks out the scheduler's own.
      if (entry.message.starts_with("QVR Scheduler => ")) lines.push_back(entry.message);
    }
    // An empty name falls back to the call's own label: CallNextFrame ends in "onto Call Next
    // Frame" first, then in "onto Rank Blockade".
    EXPECT_EQ(lines, (std::vector<std::string>{method + c.ownName, method + "Rank Blockade"}));
  }
}

TEST_F(SchedulerLog, ClosuresAreLoggedAsAnonymousMethodsWithAWarning) {
  QVR::Scheduler().CallNextFrame([] {}, "");
  const auto warnings = log_.OfType(Engine::LogType::Warning);
  ASSERT_EQ(warnings.size(), 1u);
  // Only the start and end are compared, because the text between them is not fixed by this test.
  EXPECT_TRUE(warnings[0].message.starts_with("QVR Scheduler => Anonymous Method ")) << warnings[0].message;
  EXPECT_TRUE(warnings[0].message.ends_with(" scheduled onto Call Next Frame")) << warnings[0].message;
}

}  // namespace
