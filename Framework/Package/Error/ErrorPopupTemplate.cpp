/*
 * Builds the error popup in code and registers one template for each orientation, so no authored
 * asset is needed. Register only stores builders under two paths; the object tree is made when a
 * template is instantiated. Settings reach a template by naming its path in their Prefab field.
 * Both orientations share one builder and differ only in their Layout numbers.
 */
#include "Framework/Package/Error/ErrorPopupTemplate.h"

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Framework/Package/Error/ErrorPopup.h"

namespace Halvex::Framework::Error {

namespace {

struct Layout {
  Engine::Vector2 reference;
  float matchWidthOrHeight;
  Engine::Vector2 panel;
  Engine::Vector2 button;
};

// The match value picks the 720 side in both layouts: width for portrait at 0, height for
// landscape at 1.
constexpr Layout kPortrait{{720.0f, 1280.0f}, 0.0f, {620.0f, 560.0f}, {380.0f, 100.0f}};
constexpr Layout kLandscape{{1280.0f, 720.0f}, 1.0f, {820.0f, 460.0f}, {380.0f, 96.0f}};

Engine::RectTransform& Stretched(Engine::GameObject& object) {
  Engine::RectTransform& rect = Engine::RectTransform::Of(object);
  rect.SetAnchorMin({0.0f, 0.0f});
  rect.SetAnchorMax({1.0f, 1.0f});
  // With the anchors on opposite corners, the size delta is added to the parent's size, so zero
  // makes the object fill its parent exactly.
  rect.SetSizeDelta({0.0f, 0.0f});
  rect.SetAnchoredPosition({0.0f, 0.0f});
  return rect;
}

/// A rectangle of `size` whose centre sits at `anchor` (shares of the parent) moved by `offset`.
Engine::RectTransform& Placed(Engine::GameObject& object, Engine::Vector2 anchor, Engine::Vector2 offset,
                              Engine::Vector2 size) {
  Engine::RectTransform& rect = Engine::RectTransform::Of(object);
  rect.SetAnchorMin(anchor);
  rect.SetAnchorMax(anchor);
  // Both anchors are the same point, so the size delta is the whole size and not an addition to
  // the parent's.
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(offset);
  return rect;
}

Engine::Text& Label(Engine::GameObject& object, int fontSize, Engine::Color color) {
  Engine::Text& text = object.AddComponent<Engine::Text>();
  text.SetFontSize(fontSize);
  text.SetColor(color);
  text.SetAlignment(Engine::RectAlignment::MiddleCenter);
  // Labels never take a tap away from the button or the overlay beneath them.
  text.SetRaycastTarget(false);
  return text;
}

void Build(Engine::GameObject& root, const Layout& layout) {
  auto& canvas = root.AddComponent<Engine::Canvas>();
  canvas.SetRenderMode(Engine::RenderMode::ScreenSpaceOverlay);
  canvas.SetSortingOrder(ErrorPopupTemplate::SORTING_ORDER);
  auto& scaler = root.AddComponent<Engine::CanvasScaler>();
  scaler.SetScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler.SetReferenceResolution(layout.reference);
  scaler.SetMatchWidthOrHeight(layout.matchWidthOrHeight);

  // An error can come in a scene without any event system; the button must still work there.
  if (Engine::EventSystem::current() == nullptr) {
    // Made a child of the popup's root, so it lives as long as the popup and survives scene
    // changes with it.
    Engine::GameObject::Create("EventSystem", &root.transform()).AddComponent<Engine::EventSystem>();
  }

  auto& overlay = Engine::GameObject::Create("Overlay", &root.transform());
  Stretched(overlay);
  overlay.AddComponent<Engine::Image>().SetColor(Engine::Color::Black().WithAlpha(0.75f));

  auto& panel = Engine::GameObject::Create("Panel", &root.transform());
  Placed(panel, {0.5f, 0.5f}, {0.0f, 0.0f}, layout.panel);
  panel.AddComponent<Engine::Image>().SetColor(Engine::Color::White());

  // Leaves 30 units free on each side: 560 of 620 in portrait, 760 of 820 in landscape.
  const float width = layout.panel.x - 60.0f;
  auto& title = Engine::GameObject::Create("Title", &panel.transform());
  Placed(title, {0.5f, 1.0f}, {0.0f, -60.0f}, {width, 80.0f});
  Engine::Text& titleText = Label(title, 40, {0.8f, 0.15f, 0.15f, 1.0f});

  auto& caption = Engine::GameObject::Create("Caption", &panel.transform());
  // The 280 units taken off make room for title and button. In portrait the caption is 280 high
  // and spans 160 above to 120 below the panel's centre; the title ends at 180 above and the
  // button starts at 150 below.
  Placed(caption, {0.5f, 0.5f}, {0.0f, 20.0f}, {width, layout.panel.y - 280.0f});
  Engine::Text& captionText = Label(caption, 26, {0.2f, 0.2f, 0.2f, 1.0f});

  auto& buttonObject = Engine::GameObject::Create("Send Mail Button", &panel.transform());
  // Half the height plus 30 keeps the lower edge 30 above the panel's bottom: in portrait the
  // centre is at 50 + 30 = 80.
  Placed(buttonObject, {0.5f, 0.0f}, {0.0f, layout.button.y / 2.0f + 30.0f}, layout.button);
  buttonObject.AddComponent<Engine::Image>().SetColor({0.16f, 0.5f, 0.86f, 1.0f});
  auto& button = buttonObject.AddComponent<Engine::Button>();

  auto& buttonLabel = Engine::GameObject::Create("Label", &buttonObject.transform());
  Stretched(buttonLabel);
  Engine::Text& buttonText = Label(buttonLabel, 32, Engine::Color::White());

  // ErrorPopup::Awake subscribes to the button bound here, so binding has to come before Awake or
  // a press does nothing.
  root.AddComponent<ErrorPopup>().Bind(&button, &buttonText, &titleText, &captionText);
}

void RegisterOnce(std::string_view path, const Layout& layout) {
  const std::string key(path);
  // A template already registered at this path is kept, which also makes repeated calls to
  // Register harmless.
  if (Engine::ObjectTemplate::Find(key) != nullptr) return;
  // The builder keeps a reference to the layout and runs later, so pass only layouts with static
  // lifetime, such as the two constants above.
  Engine::ObjectTemplate::Register(key, [&layout](Engine::GameObject& root) { Build(root, layout); });
}

}  // namespace

void ErrorPopupTemplate::Register() {
  RegisterOnce(LANDSCAPE_PATH, kLandscape);
  RegisterOnce(PORTRAIT_PATH, kPortrait);
}

}  // namespace Halvex::Framework::Error
