/*
 * Builds the news popup in code and registers it under two template paths, one per screen
 * orientation. Registration only stores a builder; Build runs when a template is instantiated,
 * creates the canvas, card, strip and controls under the given root, and ends by handing them to
 * NewsPanel::Bind. Pages and dots come later, from the two builder functions the panel receives.
 * The small helpers create a child, place it and give it its image or text.
 */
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
#include "Framework/Package/UI/Art/FrameworkSprites.h"

namespace Halvex::Framework::News {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;

// Sizes are in units of the reference screen, not pixels. In portrait a 640-wide card leaves 40 on
// each side of 720, and the 560-wide strip leaves 40 on each side of the card.
struct Layout {
  Vector2 reference;
  float matchWidthOrHeight;
  Vector2 card;
  Vector2 strip;
};

constexpr Layout kPortrait{{720.0f, 1280.0f}, 0.0f, {640.0f, 1000.0f}, {560.0f, 700.0f}};
constexpr Layout kLandscape{{1280.0f, 720.0f}, 1.0f, {1000.0f, 640.0f}, {760.0f, 420.0f}};

using Sprites = UI::Art::FrameworkSprites;

constexpr Color kPicture{0.36f, 0.62f, 0.78f, 1.0f};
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

// Fills the parent less `inset` on each side: 6 in a 340 by 80 button leaves 328 by 68.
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
  // The text must not take the tap meant for the button or row it lies on.
  label.SetRaycastTarget(false);
  return label;
}

/// The object drawn with one of the framework's sprites, sliced when the sprite has a border.
Engine::Image& Art(GameObject& object, const char* sprite) {
  Engine::Image& image = object.AddComponent<Engine::Image>();
  image.SetSprite(Sprites::Get(sprite));
  if (Sprites::Find(sprite).border > 0.0f) image.SetType(Engine::Image::Type::Sliced);
  return image;
}

/// A button drawn whole by `sprite`, with an optional label over it.
Engine::Button& ArtButton(GameObject& parent, std::string name, const char* sprite, const std::string& text, Vector2 anchor,
                          Vector2 offset, Vector2 size) {
  GameObject& object = Child(parent, std::move(name), anchor, offset, size);
  Engine::Image& image = Art(object, sprite);
  if (!text.empty()) Label(Stretched(object, "Label", 6.0f), text, 30, Color::White());
  Engine::Button& button = object.AddComponent<Engine::Button>();
  button.SetTargetGraphic(&image);
  return button;
}

// Heights are shares of the strip. In portrait, with 700, the picture's centre is 210 below the
// top and it is 350 high, so it covers 35 to 385; the text covers 112 to 308 above the bottom, and
// the button 20 to 100. The size set here is replaced when the panel fits its pages to the
// viewport.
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
  item.newsButton = ArtButton(page, "Read More", Sprites::BUTTON_ORANGE, "Baca selengkapnya", {0.5f, 0.0f}, {0.0f, 60.0f},
                              {340.0f, 80.0f});
  return page;
}

// Dots are 24 wide and 36 apart, leaving gaps of 12. The index gives the raw place: dots 0, 1 and
// 2 stand at 0, 36 and 72 until the panel centres the row.
GameObject& BuildIndicator(Engine::Transform& parent, int index) {
  GameObject& indicator = GameObject::Create("Page Indicator", &parent);
  Engine::RectTransform& rect = Engine::RectTransform::Of(indicator);
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect.SetSizeDelta({24.0f, 24.0f});
  Art(indicator, Sprites::DOT_OFF);
  // The lit dot over the plain one, shown while its page is the current one.
  Engine::Image& dot = Art(Stretched(indicator, "Dot"), Sprites::DOT_ON);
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
  // Taps need an event system to reach the buttons. One made here is a child of the root, so it
  // goes when the popup is destroyed.
  if (Engine::EventSystem::current() == nullptr) {
    GameObject::Create("EventSystem", &root.transform()).AddComponent<Engine::EventSystem>();
  }

  // The overlay takes every tap that misses the card, so nothing beneath reacts.
  Stretched(root, "Overlay").AddComponent<Engine::Image>().SetColor(Color::Black().WithAlpha(0.7f));
  GameObject& card = Child(root, "Card", {0.5f, 0.5f}, {0.0f, 0.0f}, layout.card);
  Art(card, Sprites::CARD);
  Label(Child(card, "Title", {0.5f, 1.0f}, {0.0f, -60.0f}, {layout.card.x - 200.0f, 80.0f}), "Berita", 44, kInk);
  Engine::Button& close = ArtButton(card, "Close", Sprites::CLOSE, "", {1.0f, 1.0f}, {-56.0f, -56.0f}, {80.0f, 80.0f});

  GameObject& strip = Child(card, "Scroll View", {0.5f, 0.5f}, {0.0f, 20.0f}, layout.strip);
  Art(strip, Sprites::STRIP);
  strip.AddComponent<Engine::RectMask>();
  GameObject& content = GameObject::Create("Content", &strip.transform());
  Engine::RectTransform& contentRect = Engine::RectTransform::Of(content);
  // Anchored and pivoted at the left, as the pages are, so x = 0 shows page 0 and x = -560 shows
  // page 1 of a 560-wide strip.
  contentRect.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
  contentRect.SetPivot({0.0f, 0.5f});
  contentRect.SetSizeDelta(layout.strip);
  NewsPanel& panel = strip.AddComponent<NewsPanel>();

  // Thirty units under the strip's lower edge. The strip is 20 above the card's centre, hence the
  // 20 added below: in portrait -350 - 30 + 20 = -360.
  const float below = -layout.strip.y * 0.5f - 30.0f;
  GameObject& dots = Child(card, "Page Indicators", {0.5f, 0.5f}, {0.0f, 20.0f + below}, {24.0f, 24.0f});
  dots.AddComponent<Engine::ToggleGroup>();
  // In portrait the arrows overlap the strip, which starts 40 inside the card's edge while an
  // arrow covers 8 to 64. In landscape the strip starts at 120 and they stay clear of it.
  Engine::Button& prev = ArtButton(card, "Prev", Sprites::ARROW_LEFT, "", {0.0f, 0.5f}, {36.0f, 20.0f}, {56.0f, 120.0f});
  Engine::Button& next = ArtButton(card, "Next", Sprites::ARROW_RIGHT, "", {1.0f, 0.5f}, {-36.0f, 20.0f}, {56.0f, 120.0f});

  GameObject& hide = Child(card, "Hide Today", {0.5f, 0.0f}, {0.0f, 70.0f}, {layout.card.x - 80.0f, 64.0f});
  // Clear: the whole line takes the tap, the card shows through.
  hide.AddComponent<Engine::Image>().SetColor(Color::Clear());
  GameObject& box = Child(hide, "Box", {0.0f, 0.5f}, {40.0f, 0.0f}, {48.0f, 48.0f});
  // Box, tick and label let the tap through to the row, which carries the toggle.
  Art(box, Sprites::CHECKBOX).SetRaycastTarget(false);
  Engine::Image& tick = Art(Stretched(box, "Tick"), Sprites::CHECK);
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
  // The counter belongs to this function object, so each popup built numbers its dots from 0.
  parts.pageIndicatorTemplate = [count = 0](Engine::Transform& parent) mutable -> GameObject& {
    return BuildIndicator(parent, count++);
  };
  parts.CloseButton = close;
  parts.NextButton = next;
  parts.PrevButton = prev;
  parts.HideTodayToggle = toggle;
  // Comes last: Bind wires the controls it is given and hides the popup, so the parts must all be
  // filled in by then.
  panel.Bind(std::move(parts));
}

void RegisterOnce(std::string_view path, const Layout& layout) {
  const std::string key(path);
  // A path already registered keeps its template, so repeated calls change nothing.
  if (Engine::ObjectTemplate::Find(key) != nullptr) return;
  // The layout is captured by reference, so it must live as long as the template does; the two
  // constants at the top do.
  Engine::ObjectTemplate::Register(key, [&layout](GameObject& root) { Build(root, layout); });
}

}  // namespace

void NewsPanelTemplate::Register() {
  // Sprites are registered first because Build looks them up by name.
  Sprites::Register();
  RegisterOnce(PORTRAIT_PATH, kPortrait);
  RegisterOnce(LANDSCAPE_PATH, kLandscape);
}

}  // namespace Halvex::Framework::News
