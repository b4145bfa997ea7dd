#pragma once
// A legacy screen: shows and hides its object and reports both, and asks for input to be
// blocked while it animates. Deprecated: use UIObjectHandler instead.
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Framework/Package/UI/Legacy/UIType.h"

namespace Halvex::Framework::UI::Legacy {

class BaseUI : public Engine::Behaviour {
 public:
  /// (screen, shown)
  using OnChangeState = Engine::Event<BaseUI&, bool>;
  /// (screen, blocked)
  using OnBlockInput = Engine::Event<BaseUI&, bool>;

  virtual UIType GetUIType() const = 0;
  virtual void Show();
  virtual void ShowAnimate();
  virtual void Hide();
  virtual void HideAnimate();
  virtual void OnBackButton() { HideAnimate(); }
  virtual bool ShouldAddToUIStack() const { return false; }
  virtual bool ShouldUseCover() const { return false; }

  void ChangeState(bool val) { OnStateChanged.Invoke(*this, val); }
  void BlockInput(bool val) { OnInputBlocked.Invoke(*this, val); }

  OnChangeState OnStateChanged;
  OnBlockInput OnInputBlocked;
};

}  // namespace Halvex::Framework::UI::Legacy
