#pragma once
// Builds small interface scenes for the UI tests: an overlay canvas on a 720 x 1280 screen
// (one canvas unit is one pixel unless a test scales it) and an event system.
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "support/EngineFixture.h"

namespace Testing {

class UIFixture : public EngineFixture {
 protected:
  UIFixture() {
    Engine::Screen::SetSize(720, 1280);
    events_ = &Engine::GameObject::Create("EventSystem").AddComponent<Engine::EventSystem>();
  }

  static Engine::Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0) {
    auto& canvas = Engine::GameObject::Create(name).AddComponent<Engine::Canvas>();
    canvas.SetSortingOrder(sortingOrder);
    return canvas;
  }

  /// A rectangle placed by its centre, measured from the parent's bottom-left corner.
  static Engine::RectTransform& MakeRect(const std::string& name, Engine::Transform& parent, Engine::Vector2 center,
                                         Engine::Vector2 size) {
    auto& rect = Engine::RectTransform::Of(Engine::GameObject::Create(name, &parent));
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(center);
    return rect;
  }

  static Engine::Image& MakeImage(const std::string& name, Engine::Transform& parent, Engine::Vector2 center,
                                  Engine::Vector2 size) {
    return MakeRect(name, parent, center, size).gameObject().AddComponent<Engine::Image>();
  }

  void Tap(Engine::Vector2 at, int pointerId = 0) {
    events_->ProcessPointer(pointerId, at, Engine::TouchPhase::Began);
    events_->ProcessPointer(pointerId, at, Engine::TouchPhase::Ended);
  }

  Engine::EventSystem* events_ = nullptr;
};

}  // namespace Testing
