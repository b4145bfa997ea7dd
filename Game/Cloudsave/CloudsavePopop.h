#pragma once
// The popup "Cloudsave": the server's copy (card 0) beside this device's progress (card 1). The
// player picks a card, confirms, reads the warning and confirms again; cancel goes back to both
// cards. Forced: only its own second confirmation closes it.
#include <array>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Animation.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/Cloudsave/CloudsaveChoiceUI.h"
#include "Game/Template/Singleton.h"
#include "Game/UserData/VornProgress.h"

namespace Halvex::Vadozu::Pyrel::Cloudsave {

class CloudsavePopop : public Template::Singleton<CloudsavePopop> {
 public:
  static constexpr Engine::Vector3 SELECTED_SIZE{1.05f, 1.0f, 1.0f};
  static constexpr const char* CONFIRM_CLIP = "pop_confirm";
  static constexpr const char* CANCEL_CLIP = "pop_cancel";
  static constexpr Engine::Vector2 POPUP_SIZE{864.1f, 1118.6f};
  static constexpr Engine::Vector2 BUTTON_GROUP_POSITION{0.0f, -384.0f};
  static constexpr Engine::Vector2 WARNING_POSITION{0.0f, -490.0f};
  static constexpr std::array<Engine::Vector2, 2> CARD_POSITIONS{{{0.0f, 79.0f}, {0.0f, -191.0f}}};

  Engine::Ref<Engine::RectTransform> popUpRect;
  Engine::Ref<Engine::RectTransform> buttonGroupRect;
  Engine::Ref<Engine::Button> cancelButton;
  Engine::Ref<Engine::Button> confirmButton;
  Engine::Ref<Engine::RectTransform> confirmRect;
  Engine::Ref<Engine::Text> description;
  Engine::Ref<Engine::CanvasGroup> warningGroup;
  Engine::Ref<Engine::RectTransform> warningRect;
  /// 0 the server's copy, 1 this device.
  std::vector<CloudsaveChoiceUI> choices;

  void SelectData(int index);
  void Confirm();
  void Cancel();
  void ResetState();
  /// Card `index` shows what `p` holds.
  void LoadGeneralData(const UserData::VornProgress& p, int index);

  int selectedIndex() const { return _selectedIndex; }
  bool isSelected() const { return _isSelected; }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  CloudsaveChoiceUI* Choice(int index);
  void SetCardShown(int index, bool shown);

  int _selectedIndex = 0;
  bool _isSelected = false;
  Engine::Ref<Engine::Animation> _animation;
  std::vector<Engine::Subscription> _clicks;
};

}  // namespace Halvex::Vadozu::Pyrel::Cloudsave
