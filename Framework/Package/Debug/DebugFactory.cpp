/*
 * Builds the debug overlay's objects: the canvas in code, the panel and profiler from registered
 * templates. The caller creates the canvas first, because its transform is the parent passed to
 * the other two.
 */
#include "Framework/Package/Debug/DebugFactory.h"

#include "Engine/Core/Object.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/RectTransform.h"
#include "Framework/Package/Debug/DebugPanel.h"
#include "Framework/Package/Debug/DebugProfiler.h"
#include "Framework/Package/Debug/DebugTemplates.h"

namespace Halvex::Framework::Debug {

void DebugFactory::RegisterTemplates() { DebugTemplates::Register(); }

Engine::Canvas& DebugFactory::CreateCanvas() {
  Engine::GameObject& root = Engine::GameObject::Create(CANVAS_NAME);
  // Without this the canvas, and the panel and profiler under it, would go away with the scene
  // that was active at creation.
  Engine::Object::DontDestroyOnLoad(root);
  Engine::RectTransform::Of(root);
  auto& canvas = root.AddComponent<Engine::Canvas>();
  canvas.SetRenderMode(Engine::RenderMode::ScreenSpaceOverlay);
  canvas.SetSortingOrder(SORTING_ORDER);
  auto& scaler = root.AddComponent<Engine::CanvasScaler>();
  scaler.SetScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  // The square reference works with the match below in either orientation. On a 1200 x 900 screen
  // the height is matched, so the scale is 900 / 600 = 1.5 and the width spans 800 units, which
  // holds the 600.
  scaler.SetReferenceResolution({600.0f, 600.0f});
  // The whole 600 x 600 reference stays on screen: match the screen's shorter side.
  scaler.SetMatchWidthOrHeight(Engine::Screen::Width() <= Engine::Screen::Height() ? 0.0f : 1.0f);
  scaler.SetReferencePixelsPerUnit(100.0f);
  // The sorting order puts the panel above every other canvas, so its taps come first.
  if (Engine::EventSystem::current() == nullptr) {
    Engine::GameObject& events = Engine::GameObject::Create("Event System");
    events.AddComponent<Engine::EventSystem>();
  }
  return canvas;
}

DebugPanel& DebugFactory::CreatePanel(Engine::Transform* parent) {
  DebugPanel& panel = CreateFromTemplate<DebugPanel>(parent);
  // The template only supplies the objects; the panel is not ready for use until Init has run.
  panel.Init();
  return panel;
}

DebugProfiler& DebugFactory::CreateProfiler(Engine::Transform* parent, const std::string& version) {
  DebugProfiler& profiler = CreateFromTemplate<DebugProfiler>(parent);
  profiler.SetVersion(version);
  return profiler;
}

}  // namespace Halvex::Framework::Debug
