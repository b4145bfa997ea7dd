#include "Framework/Package/Notification/NotificationManager.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Engine/Core/Application.h"
#include "Framework/Integrator/Firebase/FirebaseIntegrator.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Notification/INotificationHandler.h"
#include "Sdk/MobileBackend/App.h"
#include "Sdk/MobileBackend/Messaging.h"
#include "tests/Framework/Integrator/OnlineFixture.h"

namespace {

using Halvex::Framework::Core::QVR;
using Halvex::Framework::Integrator::Firebase::FirebaseIntegrator;
using Halvex::Framework::Notification::INotificationHandler;
using Halvex::Framework::Notification::NotificationManager;
using Sdk::MobileBackend::Message;
using Sdk::MobileBackend::Messaging;
using Data = std::map<std::string, std::string>;

class RecordingHandler : public INotificationHandler {
 public:
  std::vector<Data> received;
  std::vector<std::string> openedBefore;  // addresses already opened when each map arrived
  void ProcessPushNotificationData(const Data& data) override {
    received.push_back(data);
    openedBefore = Engine::Application::OpenedURLs();
  }
};

class NotificationManagerTest : public Testing::OnlineFixture {
 protected:
  void SetUp() override { Engine::Application::Reset(); }

  void InitAndWaitForTheBackEnd() {
    QVR::Notification().Init(&handler_);
    ASSERT_TRUE(StepUntil([] { return FirebaseIntegrator::Instance().IsReady(); }));
    StepFrames(2);  // the relay subscribes one frame after it sees the gate open
  }

  RecordingHandler handler_;
};

TEST_F(NotificationManagerTest, PushDataOpensItsAddressAndThenReachesTheHandlerWhole) {
  InitAndWaitForTheBackEnd();
  const Data data = {{"openURL", "https://example.com/promo?id=3"}, {"gem", "5"}};
  Messaging::DeliverMessage(Message{"sender", data});
  EXPECT_EQ(Engine::Application::OpenedURLs(), (std::vector<std::string>{"https://example.com/promo?id=3"}));
  ASSERT_EQ(handler_.received.size(), 1u);
  EXPECT_EQ(handler_.received[0], data);
  EXPECT_EQ(handler_.openedBefore.size(), 1u) << "the address opens before the handler runs";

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
    Engine::Application::Reset();
    handler_.received.clear();
    log_.Clear();
    Messaging::DeliverMessage(Message{"sender", Data{{"openURL", c.url}}});
    EXPECT_EQ(Engine::Application::OpenedURLs().size(), c.opened ? 1u : 0u);
    EXPECT_EQ(handler_.received.size(), 1u) << "the map reaches the handler either way";
    EXPECT_EQ(log_.OfType(Engine::LogType::Warning).size(), c.opened ? 0u : 1u);
    EXPECT_EQ(NotificationManager::IsOpenableURL(c.url), c.opened);
  }
}

TEST_F(NotificationManagerTest, NothingIsRelayedWithoutDataOrBeforeTheBackEndIsReady) {
  Sdk::MobileBackend::App::SetLatency(1.0f);
  QVR::Notification().Init(&handler_);
  RecordingHandler later;
  QVR::Notification().Init(&later);  // ignored
  EXPECT_TRUE(QVR::Notification().IsInitialized());
  Messaging::DeliverMessage(Message{"sender", Data{{"gem", "1"}}});
  StepSeconds(2);
  EXPECT_TRUE(handler_.received.empty()) << "messages before the gate opened are not relayed";

  Messaging::DeliverMessage(Message{"sender", std::nullopt});
  EXPECT_TRUE(handler_.received.empty());
  Messaging::DeliverMessage(Message{"sender", Data{{"gem", "2"}}});
  ASSERT_EQ(handler_.received.size(), 1u);
  EXPECT_EQ(handler_.received[0].at("gem"), "2");
  EXPECT_TRUE(later.received.empty());
}

}  // namespace
