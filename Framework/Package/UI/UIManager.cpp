#include "Framework/Package/UI/UIManager.h"

#include "Framework/Package/UI/UIStack.h"

namespace Halvex::Framework::UI {

void UIManager::ResetStack() { UIStack::Instance().Reset(); }

void UIManager::AddToStack(UIObjectHandler* obj) { UIStack::Instance().Add(obj); }

void UIManager::RemoveFromStack(UIObjectHandler* obj) {
  // Nothing to remove from a stack not yet made; and handlers leave as their scenes are torn
  // down, when no new stack may be made.
  if (UIStack* stack = UIStack::Live()) stack->Remove(obj);
}

}  // namespace Halvex::Framework::UI
