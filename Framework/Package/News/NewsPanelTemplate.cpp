#include "Framework/Package/News/NewsPanelTemplate.h"

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/ToggleGroup.h"
#include "Framework/Package/News/NewsItem.h"
#include "Framework/Package/News/NewsPanel.h"

namespace Halvex::Framework::News {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;

struct Layout {
  Vector2 reference;
  float matchWidthOrHeight;
  Vector2 card;
  Vector2 strip;
};

constexpr Layout kPortrait{{720.0f, 1280.0f}, 0.0f, {640.0f, 1000.0f}, {560.0f, 700.0f}};
constexpr Layout kLandscape{{1280.0f, 720.0f}, 1.0f, {1000.0f, 640.0f}, {760.0f, 420.0f}};

constexpr Color kCard{0.97f, 0.93f, 0.85f, 1.0f};
constexpr Color kFrame{0.45f, 0.29f, 0.16f, 1.0f};
constexpr Color kStrip{0.88f, 0.82f, 0.72f, 1.0f};
constexpr Color kPicture{0.36f, 0.62f, 0.78f, 1.0f};
constexpr Color kButton{0.93f, 0.56f, 0.18f, 1.0f};
constexpr Color kInk{0.25f, 0.16f, 0.09f, 1.0f};

/// A child of `size` whose centre sits at `anchor` (shares of the parent) moved by `offset`.
GameObject& Child(GameObject& parent, std::string name, Vector2 anchor, Vector2 offset, Vector2 size) {
  GameObject& object = GameObject::Create(std::move(name), &parent.transform());
  Engine::RectTransform& rect = Engine::RectTransform::Of(object);
  rect.SetAnchors(anchor, anchor);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(offset);
  return object;
}

GameObject& Stretched(GameObject& parent, std::string name, float inset = 0.0f) {
  GameObject& object = GameObject::Create(std::move(name), &parent.transform());
  Engine::RectTransform::Of(object).Place({0.0f, 0.0f}, {1.0f, 1.0f}, {inset, inset}, {-inset, -inset});
  return object;
}

Engine::Text& Label(GameObject& object, const std::string& text, int fontSize, Color color) {
  Engine::Text& label = object.AddComponent<Engine::Text>();
  label.SetText(text);
  label.SetFontSize(fontSize);
  label.SetColor(color);
  label.SetAlignment(Engine::RectAlignment::MiddleCenter);
  label.SetRaycastTarget(false);
  return label;
}

/// A framed block: a dark frame with the fill `inset` pixels inside it.
Engine::Image& Framed(GameObject& object, Color fill, float inset) {
  object.AddComponent<Engine::Image>().SetColor(kFrame);
  Engine::Image& inner = Stretched(object, "Fill", inset).AddComponent<Engine::Image>();
  inner.SetColor(fill);
  inner.SetRaycastTarget(false);
  return inner;
}

Engine::Button& LabelledButton(GameObject& parent, std::string name, const std::string& text, Vector2 anchor,
                               Vector2 offset, Vector2 size) {
  GameObject& object = Child(parent, std::move(name), anchor, offset, size);
  Framed(object, kButton, 4.0f);
  Label(Stretched(object, "Label"), text, 30, Color::White());
  Engine::Button& button = object.AddComponent<Engine::Button>();
  button.SetTargetGraphic(object.GetComponent<Engine::Image>());
  return button;
}

GameObject& BuildPage(Engine::Transform& parent, Vector2 strip) {
  GameObject& page = GameObject::Create("News Item", &parent);
  Engine::RectTransform::Of(page).SetSizeDelta(strip);
  NewsItem& item = page.AddComponent<NewsItem>();
  GameObject& picture = Child(page, "Image", {0.5f, 1.0f}, {0.0f, -strip.y * 0.3f}, {strip.x - 40.0f, strip.y * 0.5f});
  Engine::Image& image = picture.AddComponent<Engine::Image>();
  image.SetColor(kPicture);
  image.SetRaycastTarget(false);
  item.newsImage = image;
  GameObject& text = Child(page, "Text", {0.5f, 0.0f}, {0.0f, strip.y * 0.3f}, {strip.x - 40.0f, strip.y * 0.28f});
  item.newsText = Label(text, "", 30, kInk);
  item.newsButton = LabelledButton(page, "Read More", "Baca selengkapnya", {0.5f, 0.0f}, {0.0f, 60.0f}, {320.0f, 80.0f});
  return page;
}

GameObject& BuildIndicator(Engine::Transform& parent, int index) {
  GameObject& indicator = GameObject::Create("Page Indicator", &parent);
  Engine::RectTransform& rect = Engine::RectTransform::Of(indicator);
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect.SetSizeDelta({24.0f, 24.0f});
  indicator.AddComponent<Engine::Image>().SetColor(kStrip);
  Engine::Image& dot = Stretched(indicator, "Dot", 4.0f).AddComponent<Engine::Image>();
  dot.SetColor(kButton);
  dot.SetRaycastTarget(false);
  Engine::Toggle& toggle = indicator.AddComponent<Engine::Toggle>();
  toggle.SetGraphic(dot);
  toggle.SetIsOn(false, false);
  // Dots sit side by side from the centre; the holder is re-laid as dots are added.
  rect.SetAnchoredPosition({static_cast<float>(index) * 36.0f, 0.0f});
  return indicator;
}

void Build(GameObject& root, const Layout& layout) {
  auto& canvas = root.AddComponent<Engine::Canvas>();
  canvas.SetRenderMode(Engine::RenderMode::ScreenSpaceOverlay);
  canvas.SetSortingOrder(NewsPanelTemplate::SORTING_ORDER);
  auto& scaler = root.AddComponent<Engine::CanvasScaler>();
  scaler.SetScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler.SetReferenceResolution(layout.reference);
  scaler.SetMatchWidthOrHeight(layout.matchWidthOrHeight);
  Engine::CanvasGroup& group = root.AddComponent<Engine::CanvasGroup>();
  if (Engine::EventSystem::current() == nullptr) {
    GameObject::Create("EventSystem", &root.transform()).AddComponent<Engine::EventSystem>();
  }

  // The overlay takes every tap that misses the card, so nothing beneath reacts.
  Stretched(root, "Overlay").AddComponent<Engine::Image>().SetColor(Color::Black().WithAlpha(0.7f));
  GameObject& card = Child(root, "Card", {0.5f, 0.5f}, {0.0f, 0.0f}, layout.card);
  Framed(card, kCard, 8.0f);
  Label(Child(card, "Title", {0.5f, 1.0f}, {0.0f, -60.0f}, {layout.card.x - 200.0f, 80.0f}), "Berita", 44, kInk);
  Engine::Button& close = LabelledButton(card, "Close", "X", {1.0f, 1.0f}, {-60.0f, -60.0f}, {80.0f, 80.0f});

  GameObject& strip = Child(card, "Scroll View", {0.5f, 0.5f}, {0.0f, 20.0f}, layout.strip);
  strip.AddComponent<Engine::Image>().SetColor(kStrip);
  strip.AddComponent<Engine::RectMask>();
  GameObject& content = GameObject::Create("Content", &strip.transform());
  Engine::RectTransform& contentRect = Engine::RectTransform::Of(content);
  contentRect.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
  contentRect.SetPivot({0.0f, 0.5f});
  contentRect.SetSizeDelta(layout.strip);
  NewsPanel& panel = strip.AddComponent<NewsPanel>();

  const float below = -layout.strip.y * 0.5f - 30.0f;
  GameObject& dots = Child(card, "Page Indicators", {0.5f, 0.5f}, {0.0f, 20.0f + below}, {24.0f, 24.0f});
  dots.AddComponent<Engine::ToggleGroup>();
  Engine::Button& prev = LabelledButton(card, "Prev", "<", {0.0f, 0.5f}, {36.0f, 20.0f}, {56.0f, 120.0f});
  Engine::Button& next = LabelledButton(card, "Next", ">", {1.0f, 0.5f}, {-36.0f, 20.0f}, {56.0f, 120.0f});

  GameObject& hide = Child(card, "Hide Today", {0.5f, 0.0f}, {0.0f, 70.0f}, {layout.card.x - 80.0f, 64.0f});
  hide.AddComponent<Engine::Image>().SetColor(kCard);
  GameObject& box = Child(hide, "Box", {0.0f, 0.5f}, {40.0f, 0.0f}, {48.0f, 48.0f});
  Framed(box, Color::White(), 4.0f);
  Engine::Image& tick = Stretched(box, "Tick", 12.0f).AddComponent<Engine::Image>();
  tick.SetColor(kButton);
  tick.SetRaycastTarget(false);
  Label(Child(hide, "Label", {0.5f, 0.5f}, {40.0f, 0.0f}, {layout.card.x - 200.0f, 56.0f}),
        "Jangan tampilkan lagi hari ini", 28, kInk);
  Engine::Toggle& toggle = hide.AddComponent<Engine::Toggle>();
  toggle.SetGraphic(tick);

  NewsPanel::Parts parts;
  parts.group = group;
  parts.viewport = Engine::RectTransform::Of(strip);
  parts.newsItemParent = contentRect;
  parts.newsItemTemplate = [strip = layout.strip](Engine::Transform& parent) -> GameObject& { return BuildPage(parent, strip); };
  parts.pageIndicatorParent = Engine::RectTransform::Of(dots);
  parts.pageIndicatorTemplate = [count = 0](Engine::Transform& parent) mutable -> GameObject& {
    return BuildIndicator(parent, count++);
  };
  parts.CloseButton = close;
  parts.NextButton = next;
  parts.PrevButton = prev;
  parts.HideTodayToggle = toggle;
  panel.Bind(std::move(parts));
}

void RegisterOnce(std::string_view path, const Layout& layout) {
  const std::string key(path);
  if (Engine::ObjectTemplate::Find(key) != nullptr) return;
  Engine::ObjectTemplate::Register(key, [&layout](GameObject& root) { Build(root, layout); });
}

}  // namespace

void NewsPanelTemplate::Register() {
  RegisterOnce(PORTRAIT_PATH, kPortrait);
  RegisterOnce(LANDSCAPE_PATH, kLandscape);
}

}  // namespace Halvex::Framework::News
