#pragma once
// The building hint popup: names the context building ("Vorn " + its name) beside a pointing
// sprite. Nothing in the game opens it; its template stands ready under PATH.
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/UI/Popop/IdlingPopop.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop {

class UIPopopMainHint : public IdlingPopop {
 public:
  Engine::Ref<Engine::Button> confirmButton;
  Engine::Ref<Engine::RectTransform> spriteRect;
  Engine::Ref<Engine::Text> vornName;
  /// Never written.
  Engine::Ref<Engine::Text> highlightDesc;

  void ResetState() override;
  void OnConfirm();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  Engine::Subscription _confirmClick;
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop
