/*
 * Assembles the object tree that UILegacyManager works with. The canvas comes first, since its
 * transform is the parent handed to the other builders. CreateRect is the common base: layers use
 * it directly, and CreateCover adds an image to it. The functions keep no state, so the caller
 * must hold on to what they return.
 */
#include "Framework/Package/UI/Legacy/UIFactory.h"

#include <cstdint>
#include <optional>

#include "Engine/Core/Color.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Framework/Package/UI/Legacy/UILegacyStack.h"

namespace Halvex::Framework::UI::Legacy {

namespace {

// Accepts 3, 4, 6 or 8 hex digits after the '#', in either case; a wrong length or a character
// that is not a hex digit gives nullopt.
std::optional<Engine::Color> ParseHtmlColor(const std::string& text) {
  if (text.size() < 2 || text[0] != '#') return std::nullopt;
  const std::string hex = text.substr(1);
  std::uint32_t digits[8] = {};
  // The bound of 8 protects the array; longer text passes through here and is turned down by the
  // length checks below.
  for (std::size_t i = 0; i < hex.size() && i < 8; ++i) {
    const char c = hex[i];
    if (c >= '0' && c <= '9') digits[i] = static_cast<std::uint32_t>(c - '0');
    else if (c >= 'a' && c <= 'f') digits[i] = static_cast<std::uint32_t>(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F') digits[i] = static_cast<std::uint32_t>(c - 'A' + 10);
    else return std::nullopt;
  }
  // Alpha starts at 1, so the forms without alpha digits come out opaque.
  float channels[4] = {0, 0, 0, 1};
  if (hex.size() == 3 || hex.size() == 4) {
    // Multiplying by 17 doubles the digit, as the short form means: 8 becomes 136, the same as
    // "88", and F becomes 255.
    for (std::size_t i = 0; i < hex.size(); ++i) channels[i] = static_cast<float>(digits[i] * 17) / 255.0f;
  } else if (hex.size() == 6 || hex.size() == 8) {
    for (std::size_t i = 0; i < hex.size() / 2; ++i) {
      // Two digits make one channel: "80" is 8 * 16 + 0 = 128, or about 0.5 after the division.
      channels[i] = static_cast<float>(digits[2 * i] * 16 + digits[2 * i + 1]) / 255.0f;
    }
  } else {
    return std::nullopt;
  }
  return Engine::Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

Engine::Canvas& UIFactory::CreateCanvas(const UIConfig& config) {
  Engine::GameObject& go = Engine::GameObject::Create("UI Canvas");
  Engine::Object::DontDestroyOnLoad(go);
  Engine::RectTransform::Of(go);
  auto& canvas = go.AddComponent<Engine::Canvas>();
  canvas.SetRenderMode(Engine::RenderMode::ScreenSpaceOverlay);
  auto& scaler = go.AddComponent<Engine::CanvasScaler>();
  scaler.SetScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler.SetReferenceResolution({static_cast<float>(config.width), static_cast<float>(config.height)});
  scaler.SetMatchWidthOrHeight(config.matchFactor);
  scaler.SetReferencePixelsPerUnit(100.0f);
  // Hit tests are the engine's own: the canvas needs no ray caster component.
  if (Engine::EventSystem::current() == nullptr) {
    Engine::GameObject::Create("Event System").AddComponent<Engine::EventSystem>();
  }
  return canvas;
}

Engine::RectTransform& UIFactory::CreateRect(const std::string& name, Engine::Transform& parent) {
  Engine::GameObject& go = Engine::GameObject::Create(name, &parent);
  Engine::RectTransform& rect = Engine::RectTransform::Of(go);
  // Anchored to opposite corners of the parent with a zero size delta, the rectangle has exactly
  // the parent's size and follows it when that changes.
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetAnchoredPosition({0, 0});
  rect.SetSizeDelta({0, 0});
  return rect;
}

UILegacyStack& UIFactory::CreateUIStack(Engine::Transform& parent) {
  Engine::GameObject& go = Engine::GameObject::Create("UI Stack", &parent);
  Engine::Object::DontDestroyOnLoad(go);
  return go.AddComponent<UILegacyStack>();
}

Engine::GameObject& UIFactory::CreateCover(const std::string& name, Engine::Transform& parent,
                                           const std::string& hexacode) {
  Engine::GameObject& go = CreateRect(name, parent).gameObject();
  auto& image = go.AddComponent<Engine::Image>();
  image.SetRaycastTarget(true);
  // The '#' is added here, so callers pass bare digits: "FFFFFF00" gives white with alpha 0,
  // invisible but still a target for taps.
  image.SetColor(ParseHtmlColor("#" + hexacode).value_or(Engine::Color::Clear()));
  return go;
}

}  // namespace Halvex::Framework::UI::Legacy
