/*
 * Drives push messages and local notification requests through the manager and watches where they
 * come out: the handler's maps, the opened addresses, the device's request records and the stored
 * preferences. Push tests must call Init and then step frames until the Firebase integrator is
 * ready and the relay has subscribed; local requests work straight after Init. The device and
 * application records are static, so the fixture resets them before each test. Warnings are
 * counted through the fixture's log.
 */
#include "Framework/Package/Notification/NotificationManager.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Device/DeviceBridge.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Framework/Integrator/Firebase/FirebaseIntegrator.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Notification/INotificationHandler.h"
#include "Framework/Package/Notification/NotificationData.h"
#include "Sdk/MobileBackend/App.h"
#include "Sdk/MobileBackend/Messaging.h"
#include "tests/Framework/Integrator/OnlineFixture.h"

namespace {

using Halvex::Framework::Core::QVR;
using Halvex::Framework::Integrator::Firebase::FirebaseIntegrator;
using Halvex::Framework::Notification::INotificationHandler;
using Halvex::Framework::Notification::NotificationData;
using Halvex::Framework::Notification::NotificationManager;
using Engine::NotificationRequest;
using Sdk::MobileBackend::Message;
using Sdk::MobileBackend::Messaging;
using Data = std::map<std::string, std::string>;

// Takes its snapshot of the opened addresses inside the callback, which lets a test tell whether
// an address was opened before or after the handler ran.
class RecordingHandler : public INotificationHandler {
 public:
  std::vector<Data> received;
  std::vector<std::string> openedBefore;  // addresses already opened when each map arrived
  void ProcessPushNotificationData(const Data& data) override {
    received.push_back(data);
    // Assigned rather than appended, so after several messages it holds only the snapshot taken at
    // the latest one.
    openedBefore = Engine::Application::OpenedURLs();
  }
};

class NotificationManagerTest : public Testing::OnlineFixture {
 protected:
  void SetUp() override {
    Engine::Application::Reset();
    Engine::DeviceBridge::Reset();
  }

  /// What the device was asked, one line per request: "schedule 3 12s Title / Message",
  /// "cancel 3", "clear".
  static std::vector<std::string> DeviceRequests() {
    // Flattening the records into text lets a test compare kinds, order and contents in one vector
    // comparison. Cancel lines carry just the id, and clear lines carry nothing more.
    std::vector<std::string> lines;
    for (const Engine::NotificationRecord& r : Engine::DeviceBridge::Calls().notifications) {
      switch (r.request) {
        case NotificationRequest::Schedule:
          lines.push_back("schedule " + std::to_string(r.intent.id) + " " + std::to_string(r.intent.delaySeconds) +
                          "s " + r.intent.title + " / " + r.intent.message);
          break;
        case NotificationRequest::CancelPending: lines.push_back("cancel " + std::to_string(r.intent.id)); break;
        case NotificationRequest::ClearDisplayed: lines.push_back("clear"); break;
      }
    }
    return lines;
  }

  void InitAndWaitForTheBackEnd() {
    // The handler is passed by pointer and belongs to the fixture, so it stays alive for the whole
    // test body.
    QVR::Notification().Init(&handler_);
    // ASSERT macros need a void function, which is why this helper returns nothing. A failure here
    // leaves the helper only; the calling test goes on.
    ASSERT_TRUE(StepUntil([] { return FirebaseIntegrator::Instance().IsReady(); }));
    StepFrames(2);  // the relay subscribes one frame after it sees the gate open
  }

  RecordingHandler handler_;
};

TEST_F(NotificationManagerTest, PushDataOpensItsAddressAndThenReachesTheHandlerWhole) {
  InitAndWaitForTheBackEnd();
  // The second key shows that the map is handed on whole: openURL is acted on but not removed, and
  // gem arrives beside it.
  const Data data = {{"openURL", "https://example.com/promo?id=3"}, {"gem", "5"}};
  Messaging::DeliverMessage(Message{"sender", data});
  EXPECT_EQ(Engine::Application::OpenedURLs(), (std::vector<std::string>{"https://example.com/promo?id=3"}));
  ASSERT_EQ(handler_.received.size(), 1u);
  EXPECT_EQ(handler_.received[0], data);
  EXPECT_EQ(handler_.openedBefore.size(), 1u) << "the address opens before the handler runs";

  // Without an openURL key the handler still gets its map, and the count of opened addresses stays
  // at one.
  Messaging::DeliverMessage(Message{"sender", Data{{"gem", "1"}}});
  EXPECT_EQ(handler_.received.size(), 2u);
  EXPECT_EQ(Engine::Application::OpenedURLs().size(), 1u);
}

TEST_F(NotificationManagerTest, OnlyPlainWebAddressesAreOpened) {
  InitAndWaitForTheBackEnd();
  struct Case {
    std::string url;
    bool opened;
  };
  const std::vector<Case> cases = {
      {"http://example.com", true},
      {"HTTPS://Example.com/a#b", true},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"intent://scan/#Intent;scheme=zxing;end", false},
      {"market://details?id=x", false},
      {"https://", false},
      {"https:///path", false},
      {"https://exa mple.com", false},
      {"https://example.com/\n", false},
      {"", false},
      {"https://example.com/" + std::string(2100, 'a'), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    // Clearing the addresses, the maps and the log for each case makes the counts below belong to
    // that case alone.
    Engine::Application::Reset();
    handler_.received.clear();
    log_.Clear();
    Messaging::DeliverMessage(Message{"sender", Data{{"openURL", c.url}}});
    EXPECT_EQ(Engine::Application::OpenedURLs().size(), c.opened ? 1u : 0u);
    EXPECT_EQ(handler_.received.size(), 1u) << "the map reaches the handler either way";
    // A refusal logs exactly one warning, also for an empty address, and an accepted address logs
    // none.
    EXPECT_EQ(log_.OfType(Engine::LogType::Warning).size(), c.opened ? 0u : 1u);
    // The static check must agree with what delivery did, so both are tested against the same
    // table.
    EXPECT_EQ(NotificationManager::IsOpenableURL(c.url), c.opened);
  }
}

TEST_F(NotificationManagerTest, NothingIsRelayedWithoutDataOrBeforeTheBackEndIsReady) {
  // With one second of latency the back end is still not ready when the first message is
  // delivered; the two seconds stepped afterwards leave time for the gate to open.
  Sdk::MobileBackend::App::SetLatency(1.0f);
  QVR::Notification().Init(&handler_);
  RecordingHandler later;
  QVR::Notification().Init(&later);  // ignored
  EXPECT_TRUE(QVR::Notification().IsInitialized());
  Messaging::DeliverMessage(Message{"sender", Data{{"gem", "1"}}});
  StepSeconds(2);
  EXPECT_TRUE(handler_.received.empty()) << "messages before the gate opened are not relayed";

  // A message with no data map at all is dropped, even though the relay is listening by now.
  Messaging::DeliverMessage(Message{"sender", std::nullopt});
  EXPECT_TRUE(handler_.received.empty());
  // This message shows that the relay really is running, so the empty results above are not just
  // the sign of a relay that never started. It goes to the handler of the first Init call.
  Messaging::DeliverMessage(Message{"sender", Data{{"gem", "2"}}});
  ASSERT_EQ(handler_.received.size(), 1u);
  EXPECT_EQ(handler_.received[0].at("gem"), "2");
  EXPECT_TRUE(later.received.empty());
}

TEST_F(NotificationManagerTest, LocalNotificationsReachTheDeviceAndTheirIdsAreRecordedOnce) {
  NotificationManager& notifications = QVR::Notification();
  notifications.Init(&handler_);
  // Id 3 comes twice in the batch and id 5 comes again in the single call. The device gets all
  // four requests in call order, since a repeated id is not filtered out.
  const std::vector<NotificationData> batch = {
      {3, "Sewa penuh", "Kumpulkan uangmu", 600}, {5, "Kamar baru", "Ayo buka", 3600}, {3, "Ulang", "Lagi", 60}};
  notifications.ScheduleLocalNotification(batch);
  notifications.ScheduleLocalNotification(NotificationData(5, "Lagi", "Sekali lagi", 10));
  EXPECT_EQ(DeviceRequests(), (std::vector<std::string>{"schedule 3 600s Sewa penuh / Kumpulkan uangmu",
                                                         "schedule 5 3600s Kamar baru / Ayo buka",
                                                         "schedule 3 60s Ulang / Lagi", "schedule 5 10s Lagi / Sekali lagi"}));
  // Four requests used two ids, so the stored list holds 3 and 5 once each, in the order of first
  // use.
  EXPECT_EQ(Engine::PlayerPrefs::GetString("_NOTIF_"), R"({"scheduledID":[3,5]})");

  // Cancelling leaves the ids recorded, so a second cancel cancels them again.
  notifications.CancelAllPendingLocalNotification();
  notifications.CancelAllPendingLocalNotification();
  notifications.ClearAllDisplayedNotification();
  const std::vector<std::string> requests = DeviceRequests();
  // The first four records are the schedule requests checked above, so the comparison starts after
  // them. Each cancel call sends one request per recorded id, in stored order.
  EXPECT_EQ(std::vector<std::string>(requests.begin() + 4, requests.end()),
            (std::vector<std::string>{"cancel 3", "cancel 5", "cancel 3", "cancel 5", "clear"}));
  EXPECT_EQ(Engine::PlayerPrefs::GetString("_NOTIF_"), R"({"scheduledID":[3,5]})");
}

TEST_F(NotificationManagerTest, TheSwitchOffStopsSchedulingAndSurvivesARestart) {
  NotificationManager& notifications = QVR::Notification();
  notifications.Init(&handler_);
  EXPECT_TRUE(notifications.IsLocalNotificationEnabled());
  notifications.CancelAllPendingLocalNotification();  // nothing recorded: nothing to cancel
  notifications.ScheduleLocalNotification(NotificationData(7, "a", "b", 1));
  notifications.EnableLocalNotification(false);
  notifications.ScheduleLocalNotification(NotificationData(8, "c", "d", 1));
  notifications.ScheduleLocalNotification(std::vector<NotificationData>{{9, "e", "f", 1}});
  // Both overloads honour the switch: ids 8 and 9 reach neither the device nor the stored list.
  EXPECT_EQ(DeviceRequests(), (std::vector<std::string>{"schedule 7 1s a / b"}));
  EXPECT_EQ(Engine::PlayerPrefs::GetString("_NOTIF_"), R"({"scheduledID":[7]})");
  EXPECT_EQ(Engine::PlayerPrefs::GetString("_Notification_Setting_"), R"({"enableLocalNotification":false})");

  // A second manager plays the next launch. It shares no members with the first, so the switch
  // state and id 7 can only reach it through the stored preferences.
  Engine::PlayerPrefs::Close();
  NotificationManager relaunched;
  relaunched.Init(nullptr);
  EXPECT_FALSE(relaunched.IsLocalNotificationEnabled());
  // Cancelling works although the switch is off; the switch holds back scheduling, not the removal
  // of what was scheduled earlier.
  relaunched.CancelAllPendingLocalNotification();
  EXPECT_EQ(DeviceRequests().back(), "cancel 7") << "the recorded ids outlive the launch";
}

TEST_F(NotificationManagerTest, LocalCallsBeforeInitDoNothingButWarn) {
  // A local manager is used because the one behind QVR::Notification() may already have been
  // initialised.
  NotificationManager notifications;
  notifications.ScheduleLocalNotification(NotificationData(1, "a", "b", 1));
  notifications.ScheduleLocalNotification(std::vector<NotificationData>{{2, "a", "b", 1}});
  notifications.EnableLocalNotification(false);
  notifications.ClearAllDisplayedNotification();
  notifications.CancelAllPendingLocalNotification();
  // Before Init the query answers false, whereas a freshly initialised manager with nothing stored
  // answers true. The false passed above is not the cause, as no setting was stored.
  EXPECT_FALSE(notifications.IsLocalNotificationEnabled());
  EXPECT_TRUE(DeviceRequests().empty());
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey("_NOTIF_"));
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey("_Notification_Setting_"));
  // Five calls were made that change something, and five warnings came out: one for each, with
  // none added by the query.
  EXPECT_EQ(log_.OfType(Engine::LogType::Warning).size(), 5u);
}

}  // namespace
