/*
 * Receives push data and turns a valid gem value into a saved gift. Start points a process-wide
 * relay at this component and registers the relay with the notification service; OnDestroy
 * detaches it again. A message then passes from the service through the relay to
 * ProcessPushNotificationData, which parses the amount, queues it for the popup, opens the popup
 * if the screen is free, and finally adds the gems and saves.
 */
#include "Game/Notification/NotificationPushHandler.h"

#include <optional>
#include <string>

#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Notification/NotificationManager.h"
#include "Game/Shell/PQ.h"
#include "Game/Shell/PyrelDebug.h"
#include "Game/Tutorial/TutorialMain.h"
#include "Game/UI/Popop/Main/UIPopopMainPeriodic.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UserData/UserDataManager.h"

namespace Halvex::Vadozu::Pyrel::Notification {

namespace {

using Shell::PQ;
using Shell::PyrelDebug;

// The notification service keeps the handler it was first given for the whole process, while
// this component goes with its scene: the service holds this relay, which hands each message to
// the handler of the scene that stands.
class Relay final : public Framework::Notification::INotificationHandler {
 public:
  // Not owned; null while no handler is attached, in which case messages are dropped with a
  // warning.
  NotificationPushHandler* current = nullptr;

  void ProcessPushNotificationData(const std::map<std::string, std::string>& data) override {
    if (current != nullptr) {
      current->ProcessPushNotificationData(data);
    } else {
      PyrelDebug::LogWarning("Notification arrived outside the game scene; it is ignored");
    }
  }
};

Relay& TheRelay() {
  static Relay relay;
  return relay;
}

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

}  // namespace

void NotificationPushHandler::Start() {
  // Set before Init, so that a message handed over during registration already finds its handler.
  TheRelay().current = this;
  Framework::Core::QVR::Notification().Init(&TheRelay());
}

void NotificationPushHandler::OnDestroy() {
  // When scenes overlap, the next handler may have started before this one is destroyed; the test
  // keeps the old one from detaching the new one.
  if (TheRelay().current == this) TheRelay().current = nullptr;
}

std::optional<int> NotificationPushHandler::ParseGem(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  if (text.empty()) return std::nullopt;
  long long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // Checked after each digit, so value never exceeds 10000 before the next multiplication and a
    // digit string of any length cannot overflow. "10001" fails at its last digit, while leading
    // zeros are harmless: "007" gives 7.
    if (value > MAX_PUSH_GEM) return std::nullopt;
  }
  if (value < 1) return std::nullopt;
  return static_cast<int>(value);
}

void NotificationPushHandler::ProcessPushNotificationData(const std::map<std::string, std::string>& data) {
  PyrelDebug::Log("Receiving Notification ...");
  const auto found = data.find(GEM_KEY);
  if (found == data.end()) return;
  const std::optional<int> gems = ParseGem(found->second);
  if (!gems) {
    PyrelDebug::LogWarning("Notification Parsing Failed!");
    return;
  }
  if (UI::Popop::UIPopupMain* popups = PQ::UI::Popop()) {
    // Queued even when the popup cannot open now, so the gift can still be shown later.
    popups->queuedNotifKey = GEM_KEY;
    // The popup shows the amount that was granted, not the text as it came.
    popups->queuedNotifValue = std::to_string(*gems);
    const Tutorial::TutorialMain* tutorial = PQ::Tutorial::Main();
    const bool lessonRuns = tutorial != nullptr && tutorial->onProgress;
    if (!popups->lastPopop && !lessonRuns) {
      popups->descriptionIndex = 1;
      popups->isCloseable = false;
      popups->ShowPopUp(true, true, true, std::string(UI::Popop::Main::UIPopopMainPeriodic::POPUP_ID));
    }
  }
  // Stands outside the popup branch: the gems are granted and saved whether or not there is a
  // popup to show them.
  UserData::UserDataManager::AddGem(*gems, UserData::GemSourceType::Notification);
  UserData::UserDataManager::Save(true);
}

}  // namespace Halvex::Vadozu::Pyrel::Notification
