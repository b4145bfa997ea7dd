#pragma once
// The popup "Staff Confirmation": the first time a room's next staff level is offered, shows the
// staff now and next with the price and hires on confirm. The confirm takes presses only while
// the player can pay, and the level counts as reached only once the payment went through.
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Framework/Package/Asset/AssetChanger.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop::Dialog {

class UIPopopDialogStaff : public Engine::Behaviour {
 public:
  static constexpr const char* POPUP_ID = "Staff Confirmation";
  static constexpr const char* LEVEL_STRING = "{Lv}";
  static constexpr const char* LOCKED_TEXT = "Terkunci";

  Engine::Ref<Framework::Asset::AssetChanger> currentStaff;
  Engine::Ref<Framework::Asset::AssetChanger> nextStaff;
  Engine::Ref<Engine::Text> currentLevel;
  Engine::Ref<Engine::Text> nextLevel;
  Engine::Ref<Engine::Text> description;
  Engine::Ref<Engine::Text> price;
  Engine::Ref<Engine::Button> confirmButton;
  /// 0 for a room without staff; 1 with "[Value]" for the staff's income multiplier.
  std::vector<std::string> descriptionTexts;

  void OnConfirm();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void Fill();
  /// The context room can pay its next staff level now.
  static bool CanPay();

  /// The confirm was pressed in this showing: it stays off until the next one.
  bool _confirmed = false;
  Engine::Subscription _confirmClick;
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::Dialog
