#pragma once
// The popup "Account": the device id (a tap copies it), logging in to or out of the social
// network account, and whether and how long ago the progress was saved to that account's cloud
// copy, refreshed every frame while it is up.
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Animation.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop::Main {

class UIPopopMainAccount final : public Engine::Behaviour {
 public:
  static constexpr const char* POPUP_ID = "Account";
  static constexpr const char* CLOUDSAVE_ID = "Cloudsave";

  Engine::Ref<Engine::Button> deviceButton;
  Engine::Ref<Engine::Text> deviceValue;
  Engine::Ref<Engine::Animation> copiedAnimation;
  Engine::Ref<Engine::Button> facebookButton;
  Engine::Ref<Engine::Text> lastSyncInfo;
  Engine::Ref<Engine::Text> statusSyncInfo;
  Engine::Ref<Engine::Text> statusLoginInfo;
  /// 0 logged out, 1 logged in.
  std::vector<std::string> statusLoginTexts;

  /// The last-save text for a save at `savedAt` seen at `now` (epoch milliseconds; 0 for none).
  static std::string LastSaveText(std::int64_t savedAt, std::int64_t now);
  /// The device id as shown: its first 13 and last 3 characters.
  static std::string ShortDeviceId(const std::string& id);

 protected:
  void Start() override;
  void Update() override;

 private:
  void CopyDeviceId();
  void OnAccountButton();
  void SetLoginText(bool loggedIn);

  std::vector<Engine::Subscription> _subscriptions;
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::Main
