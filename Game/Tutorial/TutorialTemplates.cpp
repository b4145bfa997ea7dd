/*
 * Builds the lessons' screen in code instead of loading it. RegisterAll stores one builder
 * function per template path, and each builder fills the root object it is given. The canvas
 * builder makes the overlay, the street area, the spotlight and the dialogue panel in that order,
 * then hands TutorialMain references to the overlay, the spotlight and the dialoguer. The hand and
 * the rings are not part of that tree: the spotlight receives only their paths.
 */
#include "Game/Tutorial/TutorialTemplates.h"

#include <memory>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Render/Animation.h"
#include "Engine/Render/AnimationClip.h"
#include "Engine/Render/AnimationCurve.h"
#include "Engine/Render/Animator.h"
#include "Engine/Render/AnimatorController.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/Art/InterfaceSprites.h"
#include "Game/Art/InterfaceTutorialArt.h"
#include "Game/Tutorial/TutorialDialoguer.h"
#include "Game/Tutorial/TutorialMain.h"
#include "Game/Tutorial/TutorialSpotlight.h"
#include "Game/Tutorial/TutorialSpotlightable.h"
#include "Game/UI/Popop/Main/PopupWidgets.h"

namespace Halvex::Vadozu::Pyrel::Tutorial {

namespace {

using T = TutorialTemplates;
using W = UI::Popop::Main::PopupWidgets;
using Sprites = Art::InterfaceSprites;
using TArt = Art::InterfaceTutorialArt;

constexpr float IN_SECONDS = 0.3f;
// Serves as the shrink clip's length, its last key and the time of its event, so the three move
// together when it changes.
constexpr float OUT_SECONDS = 0.25f;
constexpr Engine::Color OVERLAY_COLOR{0.05f, 0.04f, 0.1f, 0.62f};

Engine::GameObject& Stretched(const std::string& name, Engine::GameObject& parent) {
  Engine::GameObject& object = W::Widget(name, parent);
  Engine::RectTransform::Of(object).Place({0.0f, 0.0f}, {1.0f, 1.0f});
  return object;
}

// An image of the interface art that takes no press.
Engine::Image& Painted(Engine::Image& image, const char* textureName, bool sliced = false) {
  // The same image is returned, so a caller can go on setting it in one expression.
  image.SetSprite(Sprites::Get(textureName));
  if (sliced) image.SetType(Engine::Image::Type::Sliced);
  return image;
}

void SetScale(Engine::GameObject& object, float scale) { object.transform().SetLocalScale({scale, scale, 1.0f}); }

Engine::AnimationCurve Keys(std::initializer_list<std::pair<float, float>> keys) {
  Engine::AnimationCurve curve;
  for (const auto& [time, value] : keys) curve.AddKey(time, value);
  return curve;
}

// The panel pops in with a small overshoot and shrinks away; the end of the shrink puts the
// lesson's screen away.
std::shared_ptr<const Engine::AnimatorController> PanelController() {
  // Built on the first call and then shared by every panel; it is const because a change would
  // reach all of them.
  static const std::shared_ptr<const Engine::AnimatorController> controller = [] {
    auto in = std::make_shared<Engine::AnimationClip>("dialogue_in", IN_SECONDS, Engine::WrapMode::Once);
    // The scale runs from 0 to 1.05 at 0.21 s and settles at 1 at 0.3 s.
    in->SetCurve("", Keys({{0.0f, 0.0f}, {IN_SECONDS * 0.7f, 1.05f}, {IN_SECONDS, 1.0f}}), SetScale);
    // Has no curve, so resting in this state leaves the scale where the pop-in ended.
    auto idle = std::make_shared<Engine::AnimationClip>("dialogue_idle", 1.0f, Engine::WrapMode::Loop);
    auto out = std::make_shared<Engine::AnimationClip>("dialogue_out", OUT_SECONDS, Engine::WrapMode::Once);
    out->SetCurve("", Keys({{0.0f, 1.0f}, {OUT_SECONDS, 0.0f}}), SetScale);
    // Fires when the scale reaches 0; an earlier time would cut the shrink short.
    out->AddEvent(OUT_SECONDS, TutorialDialoguer::OUT_EVENT);
    auto made = std::make_shared<Engine::AnimatorController>();
    made->AddParameter(TutorialDialoguer::IN_TRIGGER, Engine::AnimatorParameterType::Trigger);
    made->AddParameter(TutorialDialoguer::OUT_TRIGGER, Engine::AnimatorParameterType::Trigger);
    made->AddState("Idle", idle);
    // The trigger names double as state names here: AddState and AddTransition take them as
    // states, When takes them as parameters.
    made->AddState(TutorialDialoguer::IN_TRIGGER, in);
    made->AddState(TutorialDialoguer::OUT_TRIGGER, out);
    made->SetDefaultState("Idle");
    // Only the pop-in goes back to Idle by itself. The shrink has no such transition, so the panel
    // does not return to rest after it and waits for a trigger.
    made->AddTransition(TutorialDialoguer::IN_TRIGGER, "Idle").ExitTime(1.0f);
    // Starting from any state lets a trigger take effect even while the opposite clip is still
    // playing.
    made->AddAnyStateTransition(TutorialDialoguer::IN_TRIGGER).When(TutorialDialoguer::IN_TRIGGER, Engine::AnimatorCompare::True);
    made->AddAnyStateTransition(TutorialDialoguer::OUT_TRIGGER).When(TutorialDialoguer::OUT_TRIGGER, Engine::AnimatorCompare::True);
    return made;
  }();
  return controller;
}

// The dialoguer sits on the root while the animator sits on the panel, so switching the panel off
// does not switch the dialoguer off with it. Its fields point into the panel's tree and have to be
// filled again if a widget here is replaced.
TutorialDialoguer& BuildDialogue(Engine::GameObject& root) {
  Engine::GameObject& panel = W::Widget("Dialogue", root, {}, {T::PANEL_WIDTH, T::PANEL_HEIGHT});
  TutorialDialoguer& dialoguer = root.AddComponent<TutorialDialoguer>();
  dialoguer.rect = &Engine::RectTransform::Of(panel);
  Engine::Animator& animator = panel.AddComponent<Engine::Animator>();
  animator.SetController(PanelController());
  dialoguer.animator = &animator;

  // Offsets count from the panel's centre, so the left edge is -510. The guide is centred at -360
  // and spans -490 to -230; the bubble is centred at 150 and spans -210 to 510, ending exactly at
  // the panel's right edge.
  const float left = -T::PANEL_WIDTH / 2;
  // The glow sits behind the guide and goes with her between lines.
  // The guide's image is her group: a clear plate with the glow behind her figure.
  Engine::Image& person = W::ImageWidget("Person", panel, {left + 150, 0}, {260, 338});
  person.SetColor(Engine::Color::Clear());
  dialoguer.person = &person;
  Engine::Image& sign = Painted(W::ImageWidget("Sign Effect", person.gameObject(), {0, 30}, {300, 300}), Sprites::GLOW);
  sign.SetColor({1.0f, 0.95f, 0.7f, 0.45f});
  dialoguer.signEffect = &sign.gameObject();
  Painted(W::ImageWidget("Figure", person.gameObject(), {}, {260, 338}), TArt::GUIDE);

  constexpr float bubbleWidth = 720.0f, bubbleHeight = 300.0f;
  Engine::Image& bubble = Painted(W::ImageWidget("Bubble", panel, {left + 300 + bubbleWidth / 2, 0}, {bubbleWidth, bubbleHeight}),
                                  Sprites::PANEL, true);
  dialoguer.bubbleRect = &bubble.rectTransform();
  // Centred at -374 and 40 wide, the tail reaches to -354, 6 units inside the bubble's edge at
  // -360, so no gap shows between them.
  Painted(W::ImageWidget("Tail", bubble.gameObject(), {-bubbleWidth / 2 - 14, -20}, {40, 56}), TArt::BUBBLE_TAIL);
  // The text box is 650 by 230, which leaves 35 units at each side. Raised by 10, it leaves 25
  // above and 45 below, where the continue mark sits.
  Engine::Text& label = W::TextWidget("Text", bubble.gameObject(), {0, 10}, {bubbleWidth - 70, bubbleHeight - 70},
                                      T::DIALOGUE_FONT_SIZE);
  label.SetAlignment(Engine::RectAlignment::MiddleLeft);
  dialoguer.dialogue = &label;
  dialoguer.dialogueRect = &label.rectTransform();
  Engine::GameObject& next = W::Widget("Continue", bubble.gameObject(), {bubbleWidth / 2 - 50, -bubbleHeight / 2 + 40}, {40, 36});
  Painted(next.AddComponent<Engine::Image>(), TArt::CONTINUE).SetRaycastTarget(false);
  Engine::Animation& bob = next.AddComponent<Engine::Animation>();
  auto bobClip = std::make_shared<Engine::AnimationClip>("continue_bob", 0.8f, Engine::WrapMode::Loop);
  // The first and last keys are equal, so the loop repeats without a jump.
  bobClip->SetCurve("", Keys({{0.0f, 1.0f}, {0.4f, 0.8f}, {0.8f, 1.0f}}), SetScale);
  bob.AddClip(bobClip);
  bob.SetDefaultClip(bobClip);
  // The mark starts inactive; with this, switching it on is enough to start the bob.
  bob.SetPlayOnEnable(true);
  next.SetActive(false);
  dialoguer.continueIcon = &next;
  panel.SetActive(false);
  return dialoguer;
}

void BuildCanvas(Engine::GameObject& root) {
  Engine::RectTransform::Of(root);
  Engine::Canvas& canvas = root.AddComponent<Engine::Canvas>();
  canvas.SetRenderMode(Engine::RenderMode::ScreenSpaceOverlay);
  canvas.SetSortingOrder(T::SORTING_ORDER);
  Engine::CanvasScaler& scaler = root.AddComponent<Engine::CanvasScaler>();
  scaler.SetScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler.SetReferenceResolution({T::REFERENCE_WIDTH, T::REFERENCE_HEIGHT});
  // Halfway between following the screen's width and its height, so neither alone decides the
  // scale.
  scaler.SetMatchWidthOrHeight(0.5f);

  // Takes every press while a lesson runs: the lesson decides what a tap does.
  Engine::GameObject& overlay = Stretched("Overlay", root);
  overlay.AddComponent<Engine::Image>().SetColor(OVERLAY_COLOR);
  overlay.SetActive(false);

  // The street between the header and the panel, where taps speed the rent up.
  Engine::GameObject& street = Engine::GameObject::Create(TutorialSpotlightable::UPPER_AREA, &root.transform());
  // On a canvas 1920 units high this band runs from about 883 to 1613, across the full width.
  Engine::RectTransform::Of(street).Place({0.0f, 0.46f}, {1.0f, 0.84f});
  street.AddComponent<TutorialSpotlightable>().id = TutorialSpotlightable::UPPER_AREA;

  Engine::GameObject& spot = Stretched("Spotlight", root);
  TutorialSpotlight& spotlight = spot.AddComponent<TutorialSpotlight>();
  spotlight.spotlightMat = std::make_shared<Engine::Material>("Spotlight");
  spotlight.handPrefab = T::HAND_PATH;
  // The order is the index AddCustomSpotlight takes: 0 is the ring, 1 the wide ring. The number of
  // entries matches CUSTOM_SPOTLIGHT_COUNT.
  spotlight.customSpotlights = {T::RING_PATH, T::RING_WIDE_PATH};

  TutorialDialoguer& dialoguer = BuildDialogue(root);
  TutorialMain& main = root.AddComponent<TutorialMain>();
  main.overlay = &overlay;
  main.dialoguer = &dialoguer;
  main.spotlighter = &spotlight;
}

void BuildHand(Engine::GameObject& root) {
  Engine::RectTransform& rect = Engine::RectTransform::Of(root);
  rect.SetSizeDelta({140, 200});
  // The fingertip is the hand's origin, so its placement names the point it touches.
  rect.SetPivot({0.5f, 1.0f});
  // The hand lies over the element it points at, so it must not catch the press itself.
  Painted(root.AddComponent<Engine::Image>(), TArt::HAND).SetRaycastTarget(false);
  Engine::Animation& tap = root.AddComponent<Engine::Animation>();
  auto clip = std::make_shared<Engine::AnimationClip>("hand_tap", 0.9f, Engine::WrapMode::Loop);
  // Scaling works around the pivot, so the fingertip stays on its point while the rest of the hand
  // shrinks to 0.85 and back.
  clip->SetCurve("", Keys({{0.0f, 1.0f}, {0.45f, 0.85f}, {0.9f, 1.0f}}), SetScale);
  tap.AddClip(clip);
  tap.SetDefaultClip(clip);
  tap.SetPlayOnEnable(true);
}

void BuildRing(Engine::GameObject& root, const char* textureName, float margin) {
  // Spans the copy it is put on, a little larger.
  Engine::RectTransform::Of(root).Place({0.0f, 0.0f}, {1.0f, 1.0f}, {-margin, -margin}, {margin, margin});
  Painted(root.AddComponent<Engine::Image>(), textureName).SetRaycastTarget(false);
}

}  // namespace

void TutorialTemplates::RegisterAll() {
  // The canvas path stands for the whole set, which is why it is registered last: once it is
  // found, the hand and both rings are registered too, and a repeated call changes nothing.
  if (Engine::ObjectTemplate::Find(std::string(CANVAS_PATH)) != nullptr) return;
  Engine::ObjectTemplate::Register(HAND_PATH, BuildHand);
  // A builder receives only the root, so the lambda supplies the texture and margin that tell the
  // two rings apart.
  Engine::ObjectTemplate::Register(RING_PATH, [](Engine::GameObject& root) { BuildRing(root, TArt::RING, 24.0f); });
  Engine::ObjectTemplate::Register(RING_WIDE_PATH, [](Engine::GameObject& root) { BuildRing(root, TArt::RING_WIDE, 40.0f); });
  Engine::ObjectTemplate::Register(std::string(CANVAS_PATH), BuildCanvas);
}

}  // namespace Halvex::Vadozu::Pyrel::Tutorial
