#pragma once
// The game's receiver of push data: a message whose data carries "gem" gives the player that many
// gems and shows them in the reward popup, at once or as soon as no popup and no lesson holds the
// screen.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/Behaviour.h"
#include "Framework/Package/Notification/INotificationHandler.h"

namespace Halvex::Vadozu::Pyrel::Notification {

class NotificationPushHandler : public Engine::Behaviour, public Framework::Notification::INotificationHandler {
 public:
  static constexpr const char* GEM_KEY = "gem";
  /// More than the largest pack sells: a bigger gift is a mistake on the sending side.
  static constexpr int MAX_PUSH_GEM = 10000;

  void ProcessPushNotificationData(const std::map<std::string, std::string>& data) override;

  /// The gems of a "gem" value: decimal digits, surrounding spaces allowed, from 1 to
  /// MAX_PUSH_GEM; none for anything else (a sign, a fraction, an exponent, zero, too many).
  static std::optional<int> ParseGem(std::string_view text);

 protected:
  void Start() override;
  void OnDestroy() override;
};

}  // namespace Halvex::Vadozu::Pyrel::Notification
