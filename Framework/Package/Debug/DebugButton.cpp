/*
 * Stores a caption and an action, and runs the action on a click unless the owner is gone or no
 * action was given.
 */
#include "Framework/Package/Debug/DebugButton.h"

#include <utility>

namespace Halvex::Framework::Debug {

void DebugButton::Init(const std::string& Caption, std::function<void()> OnClickCallback) {
  SetCaption(Caption);
  clickCallback = std::move(OnClickCallback);
}

void DebugButton::Click() {
  if (OwnerGone()) return;
  if (clickCallback) clickCallback();
}

}  // namespace Halvex::Framework::Debug
