/*
 * Runs one NotificationManager through a table of steps and, after each step, compares the last
 * Log entry with an exact expected line. The steps share the manager and the ids it has recorded,
 * so their order matters: the second cancel lists 3,5 only because the two schedule steps ran
 * before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Device/DeviceBridge.h"
#include "Framework/Package/Notification/NotificationData.h"
#include "Framework/Package/Notification/NotificationManager.h"
#include "tests/Framework/Integrator/OnlineFixture.h"

// The framework log is written in Development builds only.
namespace {

using Halvex::Framework::Notification::NotificationData;
using Halvex::Framework::Notification::NotificationManager;

class NotificationLogTest : public Testing::OnlineFixture {
 protected:
  void SetUp() override { Engine::DeviceBridge::Reset(); }
};

TEST_F(NotificationLogTest, SchedulingCancellingAndTheSwitchAreLoggedWithTheirIds) {
  NotificationManager notifications;
  notifications.Init(nullptr);
  struct Step {
    std::function<void()> act;
    std::string line;
  };
  // Id 3 is scheduled in two steps yet appears once in the later cancel line. The step with two
  // items expects the text of its second item, because only the last entry is compared.
  const std::vector<Step> steps = {
      {[&] { notifications.CancelAllPendingLocalNotification(); },
       "QVR Notification => Cancel All Pending Notification. Canceled ID : "},
      {[&] { notifications.ScheduleLocalNotification(NotificationData(3, "Sewa", "Penuh", 60)); },
       "QVR Notification => Id:3 Delay:60 Title:Sewa Message:Penuh"},
      {[&] { notifications.ScheduleLocalNotification(std::vector<NotificationData>{{5, "a", "b", 1}, {3, "c", "d", 2}}); },
       "QVR Notification => Id:3 Delay:2 Title:c Message:d"},
      {[&] { notifications.CancelAllPendingLocalNotification(); },
       "QVR Notification => Cancel All Pending Notification. Canceled ID : 3,5"},
      {[&] { notifications.ClearAllDisplayedNotification(); }, "QVR Notification => Clear All Displayed Notification"},
      {[&] {
         // The switch goes off inside the same step, so whatever it logs itself comes before the
         // refusal being checked.
         notifications.EnableLocalNotification(false);
         notifications.ScheduleLocalNotification(NotificationData(9, "x", "y", 1));
       },
       "QVR Notification => Notification not scheduled, because it is disabled from setting"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.line);
    log_.Clear();
    step.act();
    const auto lines = log_.OfType(Engine::LogType::Log);
    // This has to stop the test, since back() on an empty vector is undefined.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().message, step.line);
  }
}

}  // namespace
