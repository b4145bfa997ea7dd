/*
 * Carries what the debug controls share: the caption, visibility, the tie to an owner and the log
 * line for a failing getter. Controls ask OwnerGone before using their callbacks and stop when it
 * returns true.
 */
#include "Framework/Package/Debug/DebugUI.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"

namespace Halvex::Framework::Debug {

void DebugUI::SetCaption(const std::string& Caption) {
  if (Engine::Text* label = captionText.Get()) label->SetText(Caption);
  gameObject().SetName(Caption);
  caption = Caption;
}

void DebugUI::Show(bool val) { gameObject().SetActive(val); }

void DebugUI::SetOwner(Engine::Ref<Engine::Object> owner) {
  owner_ = owner;
  owned_ = true;
}

bool DebugUI::OwnerGone() {
  if (!owned_) return false;
  // An owner on its way out counts as gone: it is destroyed at the end of the frame.
  if (const Engine::Object* owner = owner_.Get(); owner != nullptr && !owner->IsDestroying()) return false;
  owned_ = false;
  if (removeHandler_) {
    // Moved into a local first, so the function being run survives even if it destroys this
    // control.
    auto handler = std::move(removeHandler_);
    handler(*this);
  } else {
    Engine::Object::Destroy(gameObject());
  }
  return true;
}

void DebugUI::ReportGetterFailure(const char* what) {
  // Read clears the flag on its next success, so a getter that recovers and fails again is logged
  // again.
  if (getterFailed_) return;
  getterFailed_ = true;
  Engine::Log::Warning("Debug control \"" + caption + "\" could not read its value: " + what);
}

}  // namespace Halvex::Framework::Debug
