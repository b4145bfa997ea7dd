#include "Engine/UI/Button.h"

namespace Engine {

void Button::OnPointerClick(PointerEvent& /*event*/) {
  if (Responds()) onClick_.Invoke();
}

}  // namespace Engine
