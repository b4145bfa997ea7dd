#pragma once
#include "Engine/Core/Event.h"
#include "Engine/UI/Selectable.h"

namespace Engine {

/// A widget that calls its listeners when clicked while interactable.
class Button final : public Selectable, public IPointerClickHandler {
 public:
  Event<>& onClick() { return onClick_; }

  void OnPointerClick(PointerEvent& event) override;

 private:
  Event<> onClick_;
};

}  // namespace Engine
