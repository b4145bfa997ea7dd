/*
 * Builds the object trees of the debug panel, its profiler and its controls in code, and registers
 * one builder per class as an object template. A builder adds the control component to the root it
 * is given, hangs the child objects below it, and hands the finished pieces to the control through
 * its setters or Wire. Widget events are bound to lambdas that hold an Engine::Ref to the control
 * and test it on every call, so an event that comes after the control has gone does nothing.
 * Anchors are shares of the parent from 0 to 1, while offsets are pixels.
 */
#include "Framework/Package/Debug/DebugTemplates.h"

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/PointerEvent.h"
#include "Engine/UI/PointerHandlers.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Framework/Package/Debug/DebugButton.h"
#include "Framework/Package/Debug/DebugDropdown.h"
#include "Framework/Package/Debug/DebugFactory.h"
#include "Framework/Package/Debug/DebugImageViewer.h"
#include "Framework/Package/Debug/DebugInput.h"
#include "Framework/Package/Debug/DebugInspector.h"
#include "Framework/Package/Debug/DebugPanel.h"
#include "Framework/Package/Debug/DebugProfiler.h"
#include "Framework/Package/Debug/DebugSlider.h"
#include "Framework/Package/Debug/DebugToggle.h"
#include "Framework/Package/UI/Art/FrameworkSprites.h"

namespace Halvex::Framework::Debug {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;

using Sprites = UI::Art::FrameworkSprites;

// Text colours on the slate plates: light ink, dark ink on the light fields, amber for values.
constexpr Color kInk{0.95f, 0.95f, 0.95f, 1.0f};
constexpr Color kDarkInk{0.10f, 0.10f, 0.12f, 1.0f};
constexpr Color kAccent{0.98f, 0.72f, 0.20f, 1.0f};
// The size Label gives every text; the show button's label is the one that replaces it afterwards.
constexpr int kFont = 18;

/// Stretched over the share [min, max] of the parent, inset by `inset` pixels on every side.
Engine::RectTransform& Span(GameObject& object, Vector2 min, Vector2 max, float inset = 0.0f) {
  return Engine::RectTransform::Of(object).Place(min, max, {inset, inset}, {-inset, -inset});
}

// The inset is the same on all four sides. Where the sides need different margins, the builders
// call Place on the child afterwards, which replaces what was set here.
GameObject& Child(GameObject& parent, const char* name, Vector2 min, Vector2 max, float inset = 0.0f) {
  GameObject& child = GameObject::Create(name, &parent.transform());
  Span(child, min, max, inset);
  return child;
}

/// The object drawn with one of the framework's sprites, sliced when the sprite has a border.
Engine::Image& Art(GameObject& object, const char* sprite) {
  Engine::Image& image = object.AddComponent<Engine::Image>();
  image.SetSprite(Sprites::Get(sprite));
  // Slicing keeps a bordered sprite's edges at their own size while the middle stretches, so one
  // plate picture fits rows of different widths.
  if (Sprites::Find(sprite).border > 0.0f) image.SetType(Engine::Image::Type::Sliced);
  return image;
}

Engine::Text& Label(GameObject& object, Color color, Engine::RectAlignment alignment) {
  Engine::Text& text = object.AddComponent<Engine::Text>();
  text.SetFontSize(kFont);
  text.SetColor(color);
  text.SetAlignment(alignment);
  // Texts lie over plates and buttons; as raycast targets they would take the pointer before the
  // widget beneath them.
  text.SetRaycastTarget(false);
  return text;
}

// `share` is the part of the row's width the caption takes from the left. Builders start their own
// widget at or just after that share, so the two numbers have to change together.
Engine::Text& CaptionLabel(GameObject& row, float share) {
  GameObject& caption = Child(row, "Caption", {0.0f, 0.0f}, {share, 1.0f});
  // Clear of the plate's rounded edge.
  Engine::RectTransform::Of(caption).Place({0.0f, 0.0f}, {share, 1.0f}, {10.0f, 4.0f}, {-4.0f, -4.0f});
  return Label(caption, kInk, Engine::RectAlignment::MiddleLeft);
}

template <class F>
Engine::Button& PushButton(GameObject& object, const char* sprite, F onClick) {
  Art(object, sprite);
  Engine::Button& button = object.AddComponent<Engine::Button>();
  // The listener is never taken off again, which is why the callbacks passed in hold a Ref and
  // check it instead of keeping a plain pointer.
  button.onClick().AddForever(onClick);
  return button;
}

// The whole root is the button. The child's name matters: StyleOpenTabButton finds it as
// "Caption", and under another name the restyling of the text would be skipped silently.
void BuildButton(GameObject& root) {
  auto& control = root.AddComponent<DebugButton>();
  const Engine::Ref<DebugButton> ref(&control);
  PushButton(root, Sprites::BUTTON_BLUE, [ref] {
    if (DebugButton* button = ref.Get()) button->Click();
  });
  GameObject& caption = Child(root, "Caption", {0.0f, 0.0f}, {1.0f, 1.0f}, 4.0f);
  control.SetCaptionText(&Label(caption, kInk, Engine::RectAlignment::MiddleCenter));
}

// The whole row is clickable, with the caption on the left 45 percent and the value on the rest.
void BuildInspector(GameObject& root) {
  auto& control = root.AddComponent<DebugInspector>();
  const Engine::Ref<DebugInspector> ref(&control);
  PushButton(root, Sprites::DEBUG_ROW, [ref] {
    if (DebugInspector* inspector = ref.Get()) inspector->Click();
  });
  control.SetCaptionText(&CaptionLabel(root, 0.45f));
  GameObject& value = Child(root, "Value", {0.45f, 0.0f}, {1.0f, 1.0f}, 4.0f);
  // Replaces the even inset of 4 with 10 pixels on the right, matching the 10 pixels CaptionLabel
  // leaves on the left.
  Engine::RectTransform::Of(value).Place({0.45f, 0.0f}, {1.0f, 1.0f}, {4.0f, 4.0f}, {-10.0f, -4.0f});
  control.SetValueText(&Label(value, kAccent, Engine::RectAlignment::MiddleRight));
}

void BuildToggle(GameObject& root) {
  Art(root, Sprites::DEBUG_ROW);
  auto& control = root.AddComponent<DebugToggle>();
  control.SetCaptionText(&CaptionLabel(root, 0.75f));
  // A switch: the "on" picture over the "off" one, shown while the toggle is on.
  GameObject& box = GameObject::Create("Toggle", &root.transform());
  // Both anchors sit on the middle of the row's right edge, so the offsets alone give the size:
  // -74 to -10 is 64 pixels wide, -14 to 14 is 28 high, ending 10 pixels short of the edge
  // whatever the row's width.
  Engine::RectTransform::Of(box).Place({1.0f, 0.5f}, {1.0f, 0.5f}, {-74.0f, -14.0f}, {-10.0f, 14.0f});
  Art(box, Sprites::SWITCH_OFF);
  GameObject& check = Child(box, "Checkmark", {0.0f, 0.0f}, {1.0f, 1.0f});
  Engine::Image& mark = Art(check, Sprites::SWITCH_ON);
  // The picture covers the whole switch, so it must let the pointer through to the box that
  // carries the toggle.
  mark.SetRaycastTarget(false);
  Engine::Toggle& toggle = box.AddComponent<Engine::Toggle>();
  toggle.SetGraphic(&mark);
  control.SetToggle(&toggle);
  const Engine::Ref<DebugToggle> ref(&control);
  // The event's argument is ignored because UpdateValue reads the state from the widget handed
  // over by SetToggle.
  toggle.onValueChanged().AddForever([ref](bool) {
    if (DebugToggle* t = ref.Get()) t->UpdateValue();
  });
}

void BuildSlider(GameObject& root) {
  Art(root, Sprites::DEBUG_ROW);
  auto& control = root.AddComponent<DebugSlider>();
  control.SetCaptionText(&CaptionLabel(root, 0.5f));
  // The track takes 43 percent of the row's width and the middle 36 percent of its height. It
  // carries the slider component, so it stays a raycast target while the fill and the handle on
  // top of it do not.
  GameObject& track = Child(root, "Slider", {0.53f, 0.32f}, {0.96f, 0.68f});
  Art(track, Sprites::SLIDER_TRACK);
  GameObject& fillArea = Child(track, "Fill", {0.0f, 0.0f}, {0.0f, 1.0f});
  Art(fillArea, Sprites::SLIDER_FILL).SetRaycastTarget(false);
  GameObject& handle = Child(track, "Handle", {0.0f, 0.0f}, {0.0f, 1.0f});
  // The anchors span no width and the full height, so the handle becomes 24 pixels wide and 12
  // pixels taller than the track, 6 above and 6 below.
  Engine::RectTransform::Of(handle).SetSizeDelta({24.0f, 12.0f});
  Art(handle, Sprites::SLIDER_HANDLE).SetRaycastTarget(false);
  Engine::Slider& slider = track.AddComponent<Engine::Slider>();
  slider.SetFillRect(&Engine::RectTransform::Of(fillArea));
  slider.SetHandleRect(&Engine::RectTransform::Of(handle));
  // DebugSlider relies on these limits: it divides by its own range before setting the handle and
  // multiplies after reading it. With other limits here the value would no longer match the
  // handle.
  slider.SetMinValue(0.0f);
  slider.SetMaxValue(1.0f);
  control.SetSlider(&slider);
  const Engine::Ref<DebugSlider> ref(&control);
  slider.onValueChanged().AddForever([ref](float) {
    if (DebugSlider* s = ref.Get()) s->UpdateValue();
  });
}

// There is no pop-up list: two buttons step through the options by -1 and 1, and the field between
// them shows the current one. The shares 0 to 0.4, 0.41 to 0.49, 0.5 to 0.89 and 0.9 to 0.98 leave
// a gap of one percent between neighbours.
void BuildDropdown(GameObject& root) {
  Art(root, Sprites::DEBUG_ROW);
  auto& control = root.AddComponent<DebugDropdown>();
  control.SetCaptionText(&CaptionLabel(root, 0.4f));
  const Engine::Ref<DebugDropdown> ref(&control);
  GameObject& previous = Child(root, "Previous", {0.41f, 0.1f}, {0.49f, 0.9f});
  PushButton(previous, Sprites::BUTTON_BLUE, [ref] {
    if (DebugDropdown* d = ref.Get()) d->Step(-1);
  });
  Label(Child(previous, "Label", {0.0f, 0.0f}, {1.0f, 1.0f}), kInk, Engine::RectAlignment::MiddleCenter).SetText("<");
  GameObject& option = Child(root, "Option", {0.5f, 0.1f}, {0.89f, 0.9f});
  // The field is a read-out here, not something to press, so it takes no pointer events.
  Art(option, Sprites::FIELD).SetRaycastTarget(false);
  control.SetOptionText(&Label(Child(option, "Label", {0.0f, 0.0f}, {1.0f, 1.0f}, 4.0f), kDarkInk,
                               Engine::RectAlignment::MiddleCenter));
  GameObject& next = Child(root, "Next", {0.9f, 0.1f}, {0.98f, 0.9f});
  PushButton(next, Sprites::BUTTON_BLUE, [ref] {
    if (DebugDropdown* d = ref.Get()) d->Step(1);
  });
  Label(Child(next, "Label", {0.0f, 0.0f}, {1.0f, 1.0f}), kInk, Engine::RectAlignment::MiddleCenter).SetText(">");
}

void BuildInput(GameObject& root) {
  Art(root, Sprites::DEBUG_ROW);
  auto& control = root.AddComponent<DebugInput>();
  control.SetCaptionText(&CaptionLabel(root, 0.4f));
  GameObject& fieldObject = Child(root, "Input", {0.41f, 0.1f}, {0.98f, 0.9f});
  Art(fieldObject, Sprites::FIELD);
  Engine::Text& text = Label(Child(fieldObject, "Text", {0.0f, 0.0f}, {1.0f, 1.0f}, 6.0f), kDarkInk,
                             Engine::RectAlignment::MiddleLeft);
  Engine::InputField& field = fieldObject.AddComponent<Engine::InputField>();
  field.SetTextComponent(&text);
  control.SetInput(&field);
  const Engine::Ref<DebugInput> ref(&control);
  // Bound to the end of an edit rather than to each keystroke, so half-typed text is not passed
  // on.
  field.onEndEdit().AddForever([ref](const std::string&) {
    if (DebugInput* input = ref.Get()) input->UpdateValue();
  });
}

void BuildImageViewer(GameObject& root) {
  Art(root, Sprites::DEBUG_ROW);
  auto& control = root.AddComponent<DebugImageViewer>();
  control.SetCaptionText(&CaptionLabel(root, 0.6f));
  GameObject& picture = Child(root, "Image", {0.62f, 0.05f}, {0.98f, 0.95f});
  // Added directly rather than through Art, since no framework sprite belongs here; the control is
  // handed the empty image instead.
  Engine::Image& image = picture.AddComponent<Engine::Image>();
  image.SetColor(Color::White());
  // Keeps a picture of another shape from being stretched to the frame.
  image.SetPreserveAspect(true);
  control.SetImage(&image);
}

/// Moves the show button with the pointer that drags it.
class ShowButtonDrag final : public Engine::Behaviour, public Engine::IDragHandler {
 public:
  // The component only forwards the pointer's position; moving the button is left to the panel.
  void SetPanel(Engine::Ref<DebugPanel> panel) { panel_ = panel; }
  void OnDrag(Engine::PointerEvent& event) override {
    if (DebugPanel* panel = panel_.Get()) panel->DragShowButton(event.position);
  }

 private:
  Engine::Ref<DebugPanel> panel_;
};

// The root fills its parent and holds two branches: the body, with the title bar above the
// scrolling tab area, and the show button beside it, so the button does not depend on the body
// being active. One Ref serves the back, close and show callbacks as well as the drag component.
void BuildPanel(GameObject& root) {
  Span(root, {0.0f, 0.0f}, {1.0f, 1.0f});
  auto& panel = root.AddComponent<DebugPanel>();
  const Engine::Ref<DebugPanel> ref(&panel);

  GameObject& body = Child(root, "Panel", {0.0f, 0.0f}, {1.0f, 1.0f});
  Art(body, Sprites::DEBUG_BODY);
  GameObject& bar = Child(body, "Title Bar", {0.0f, 1.0f}, {1.0f, 1.0f});
  // Anchored to the body's top edge and reaching 48 pixels down, so the bar keeps its height at
  // any screen size. The scroll area below gives up the same 48 pixels at its top; change both
  // together.
  Engine::RectTransform::Of(bar).Place({0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -48.0f}, {0.0f, 0.0f});
  Art(bar, Sprites::DEBUG_BAR);
  GameObject& back = Child(bar, "Back", {0.0f, 0.0f}, {0.18f, 1.0f}, 5.0f);
  PushButton(back, Sprites::BUTTON_BLUE, [ref] {
    if (DebugPanel* p = ref.Get()) p->GoToParentTab();
  });
  Label(Child(back, "Label", {0.0f, 0.0f}, {1.0f, 1.0f}), kInk, Engine::RectAlignment::MiddleCenter).SetText("Back");
  Engine::Text& title = Label(Child(bar, "Title", {0.19f, 0.0f}, {0.81f, 1.0f}), kInk, Engine::RectAlignment::MiddleCenter);
  GameObject& close = Child(bar, "Close", {0.82f, 0.0f}, {1.0f, 1.0f}, 5.0f);
  PushButton(close, Sprites::BUTTON_RED, [ref] {
    if (DebugPanel* p = ref.Get()) p->Show(false);
  });
  Label(Child(close, "Label", {0.0f, 0.0f}, {1.0f, 1.0f}), kInk, Engine::RectAlignment::MiddleCenter).SetText("Close");

  GameObject& scroll = Child(body, "Tabs", {0.0f, 0.0f}, {1.0f, 1.0f});
  Engine::RectTransform::Of(scroll).Place({0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, -48.0f});
  GameObject& viewport = Child(scroll, "Viewport", {0.0f, 0.0f}, {1.0f, 1.0f});
  // Fully transparent, so the body's own plate stays visible behind the rows.
  viewport.AddComponent<Engine::Image>().SetColor(Color::Clear());
  // Cuts off the rows that are scrolled outside the viewport, which would otherwise run over the
  // title bar.
  viewport.AddComponent<Engine::RectMask>();
  GameObject& content = GameObject::Create("Content", &viewport.transform());
  Engine::RectTransform& contentRect = Engine::RectTransform::Of(content);
  // Full width and pinned to the top edge. With the pivot on the top as well, added height extends
  // the content downwards and the first row stays in place; the height starts at 0.
  contentRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  contentRect.SetPivot({0.5f, 1.0f});
  contentRect.SetSizeDelta({0.0f, 0.0f});
  contentRect.SetAnchoredPosition({0.0f, 0.0f});
  Engine::ScrollRect& scrollRect = scroll.AddComponent<Engine::ScrollRect>();
  scrollRect.SetHorizontal(false);
  scrollRect.SetContent(&contentRect);
  scrollRect.SetViewport(&Engine::RectTransform::Of(viewport));

  GameObject& show = Child(root, "Show Button", {0.0f, 1.0f}, {0.0f, 1.0f});
  // A square of 44 by 44 pixels (8 to 52 across, -52 to -8 down), 8 pixels from the top left
  // corner.
  Engine::RectTransform::Of(show).Place({0.0f, 1.0f}, {0.0f, 1.0f}, {8.0f, -52.0f}, {52.0f, -8.0f});
  PushButton(show, Sprites::DEBUG_SHOW, [ref] {
    if (DebugPanel* p = ref.Get()) p->DoubleClickToShow();
  });
  Engine::Text& showLabel = Label(Child(show, "Label", {0.0f, 0.0f}, {1.0f, 1.0f}), kDarkInk, Engine::RectAlignment::MiddleCenter);
  showLabel.SetText("QVR");
  showLabel.SetFontSize(13);  // inside the badge's rim
  // Sits on the same object as the button, so one badge answers both clicks and drags.
  show.AddComponent<ShowButtonDrag>().SetPanel(ref);

  // The braces fill the parts by position. The first three are all game objects, so swapping them
  // could compile without a warning.
  panel.Wire({&show, &body, &back, &contentRect, &title});
}

void BuildProfiler(GameObject& root) {
  // Bottom left, clear of the title bar's buttons.
  Engine::RectTransform::Of(root).Place({0.0f, 0.0f}, {0.0f, 0.0f}, {4.0f, 4.0f}, {170.0f, 44.0f});
  auto& profiler = root.AddComponent<DebugProfiler>();
  Engine::Text& fps = Label(Child(root, "FPS", {0.0f, 0.5f}, {1.0f, 1.0f}), kAccent, Engine::RectAlignment::MiddleLeft);
  Engine::Text& version = Label(Child(root, "Version", {0.0f, 0.0f}, {1.0f, 0.5f}), kAccent, Engine::RectAlignment::MiddleLeft);
  profiler.Wire(&fps, &version);
}

template <class T>
void RegisterOnce(void (*builder)(GameObject&)) {
  // The class name is part of the path, so each control type has one template. A path already
  // taken keeps its builder, which is what lets Register run more than once.
  const std::string path = std::string(DebugFactory::TEMPLATE_ROOT) + std::string(DebugClassName<T>());
  if (Engine::ObjectTemplate::Find(path) == nullptr) Engine::ObjectTemplate::Register(path, builder);
}

}  // namespace

// Changes this one button, not the template. It undoes the centred caption of BuildButton, with 16
// pixels free on the left and 24 on the right. A missing image, caption child or text skips that
// step alone.
void DebugTemplates::StyleOpenTabButton(DebugButton& button) {
  if (Engine::Image* image = button.gameObject().GetComponent<Engine::Image>()) image->SetSprite(Sprites::Get(Sprites::DEBUG_TAB));
  if (Engine::Transform* caption = button.transform().Find("Caption")) {
    Engine::RectTransform::Of(caption->gameObject()).Place({0.0f, 0.0f}, {1.0f, 1.0f}, {16.0f, 4.0f}, {-24.0f, -4.0f});
    if (auto* text = caption->gameObject().GetComponent<Engine::Text>()) text->SetAlignment(Engine::RectAlignment::MiddleLeft);
  }
}

void DebugTemplates::Register() {
  // The sprites come first because the builders fetch them by name while drawing.
  Sprites::Register();
  RegisterOnce<DebugPanel>(BuildPanel);
  RegisterOnce<DebugProfiler>(BuildProfiler);
  RegisterOnce<DebugButton>(BuildButton);
  RegisterOnce<DebugInspector>(BuildInspector);
  RegisterOnce<DebugToggle>(BuildToggle);
  RegisterOnce<DebugSlider>(BuildSlider);
  RegisterOnce<DebugDropdown>(BuildDropdown);
  RegisterOnce<DebugInput>(BuildInput);
  RegisterOnce<DebugImageViewer>(BuildImageViewer);
}

}  // namespace Halvex::Framework::Debug
