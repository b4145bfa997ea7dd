#pragma once
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"

namespace Halvex::Framework::UI::Legacy {

class BaseUI;

/// The legacy back-key stack: the shown screens that join it, top last. The back key asks the
/// top one to close; with none shown it quits the application.
class UILegacyStack final : public Engine::Behaviour {
 public:
  void Process(BaseUI* target, bool isShow);
  void Reset() { uiStack.clear(); }
  void EnableBackButton(bool val) { enableBack = val; }

  const std::vector<Engine::Ref<BaseUI>>& Screens() const { return uiStack; }
  bool BackEnabled() const { return enableBack; }

 protected:
  void Update() override;

 private:
  std::vector<Engine::Ref<BaseUI>> uiStack;
  bool enableBack = true;
};

}  // namespace Halvex::Framework::UI::Legacy
