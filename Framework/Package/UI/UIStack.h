#pragma once
#include <vector>

#include "Engine/Core/Ref.h"
#include "Framework/Package/Pattern/PersistentSingletonBehaviour.h"

namespace Halvex::Framework::UI {

class UIObjectHandler;

/// The back-key stack: one process-wide instance, kept across scene loads. The back key closes
/// the topmost handler; with none open it quits the application.
class UIStack : public Pattern::PersistentSingletonBehaviour<UIStack> {
 public:
  /// Puts `target` on top (moving it there when it is already on the stack).
  void Add(UIObjectHandler* target);
  void Remove(UIObjectHandler* target);
  void Reset();
  void EnableBackButton(bool val) { enableBack = val; }
  /// The stack if it exists, without creating it.
  static UIStack* Live() { return live_.Get(); }

  /// Top last.
  const std::vector<Engine::Ref<UIObjectHandler>>& Handlers() const { return _uiStack; }

 protected:
  void Awake() override { live_ = this; }
  void Update() override;

 private:
  inline static Engine::Ref<UIStack> live_;
  std::vector<Engine::Ref<UIObjectHandler>> _uiStack;
  bool enableBack = true;
};

}  // namespace Halvex::Framework::UI
