/*
 * Assembles the loading screen from engine components in code. Build makes a canvas and one screen
 * object that carries the loader, the version checker and the animator, then hands those
 * components their widgets through public fields. The helpers above it each create an object under
 * a parent and return a reference, so a caller can go on adding to it. Clips and the state machine
 * come from SharedClips, and their event, clip and parameter names are constants of LoaderMain and
 * LoaderVersionChecker, which ties the animation's timing to those two components.
 */
#include "Game/Loading/LoadingScene.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "Engine/Core/GameObject.h"
#include "Engine/Render/Animation.h"
#include "Engine/Render/AnimationClip.h"
#include "Engine/Render/AnimationCurve.h"
#include "Engine/Render/Animator.h"
#include "Engine/Render/AnimatorController.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Game/Art/InterfaceSprites.h"
#include "Game/Art/Palette.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Loading/LoaderMain.h"
#include "Game/Loading/LoaderVersionChecker.h"

namespace Halvex::Vadozu::Pyrel::Loading {

namespace {

using LS = LoadingScene;

// Clip lengths. The key times below are fractions of them, so a length can change without touching
// its curve, and an event placed at the length stays at the clip's end.
constexpr float kOpeningLength = 0.5f;
constexpr float kWaitingLength = 0.6f;
constexpr float kClosingLength = 0.4f;
constexpr float kShowLength = 0.3f;
constexpr float kIdleLength = 0.8f;

using Sprites = Art::InterfaceSprites;

Engine::Image& Painted(Engine::GameObject& object, const char* textureName) {
  Engine::Image& image = object.AddComponent<Engine::Image>();
  image.SetSprite(Sprites::Get(textureName));
  // A sprite with a border is drawn sliced, so its edges keep their thickness when the widget is
  // sized differently from the texture.
  if (image.sprite()->border) image.SetType(Engine::Image::Type::Sliced);
  return image;
}

// Both anchors are the same point of the parent, so `size` is the widget's own size whatever the
// parent measures. An anchor of {0.5, 0.15} centres it across the parent at 15% of its height.
Engine::GameObject& Widget(const char* name, Engine::GameObject& parent, Engine::Vector2 anchor, Engine::Vector2 size) {
  Engine::GameObject& object = Engine::GameObject::Create(name, &parent.transform());
  Engine::RectTransform& rect = Engine::RectTransform::Of(object);
  rect.SetAnchors(anchor, anchor);
  rect.SetSizeDelta(size);
  return object;
}

// Anchors on the parent's opposite corners with zero offsets make the object cover its parent and
// follow every change of its size.
Engine::GameObject& Stretched(const char* name, Engine::GameObject& parent) {
  Engine::GameObject& object = Engine::GameObject::Create(name, &parent.transform());
  Engine::RectTransform& rect = Engine::RectTransform::Of(object);
  rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect.SetOffsetMin({0.0f, 0.0f});
  rect.SetOffsetMax({0.0f, 0.0f});
  return object;
}

Engine::Text& Label(Engine::GameObject& object, int fontSize) {
  Engine::Text& text = object.AddComponent<Engine::Text>();
  text.SetFontSize(fontSize);
  text.SetAlignment(Engine::RectAlignment::MiddleCenter);
  // A label must not catch touches, or the text on a button would take the press meant for the
  // button beneath it.
  text.SetRaycastTarget(false);
  return text;
}

// The setter that the clips' curves drive: it gets the animated object and the curve's current
// value. Depth stays at 1 because the widgets are flat.
void SetScale(Engine::GameObject& object, float scale) { object.transform().SetLocalScale({scale, scale, 1.0f}); }

// Each pair is a time and the value at that time, added in the order written.
Engine::AnimationCurve Keys(std::initializer_list<std::pair<float, float>> keys) {
  Engine::AnimationCurve curve;
  for (const auto& [time, value] : keys) curve.AddKey(time, value);
  return curve;
}

// Clips are shared data: built once per process, played by every loading screen.
struct Clips {
  std::shared_ptr<Engine::AnimatorController> loading;
  std::shared_ptr<Engine::AnimationClip> show;
  std::shared_ptr<Engine::AnimationClip> idle;
};

// The static local is filled by the lambda on the first call and keeps its shared pointers until
// the process ends, so later screens reuse the same clips and the returned reference stays valid.
const Clips& SharedClips() {
  static const Clips clips = [] {
    Clips made;
    auto opening = std::make_shared<Engine::AnimationClip>("loading_open", kOpeningLength, Engine::WrapMode::Once);
    // The logo overshoots before it settles: scale 0 at the start, 1.1 at 0.5 × 0.7 = 0.35, then
    // 1.0 at 0.5. "Logo" has to match the name of the object made in Build.
    opening->SetCurve("Logo", Keys({{0.0f, 0.0f}, {kOpeningLength * 0.7f, 1.1f}, {kOpeningLength, 1.0f}}), SetScale);
    // Placed at the very end of the clip, so the version check is not called for until the logo
    // has settled.
    opening->AddEvent(kOpeningLength, std::string(LoaderVersionChecker::CHECK_EVENT));
    auto waiting = std::make_shared<Engine::AnimationClip>("loading_wait", kWaitingLength, Engine::WrapMode::Loop);
    // Starts and ends at 1.0, so the loop repeats without a jump and takes over smoothly from the
    // opening's last key. The peak of 1.05 comes halfway, at 0.3.
    waiting->SetCurve("Logo", Keys({{0.0f, 1.0f}, {kWaitingLength * 0.5f, 1.05f}, {kWaitingLength, 1.0f}}), SetScale);
    auto closing = std::make_shared<Engine::AnimationClip>("loading_close", kClosingLength, Engine::WrapMode::Once);
    // Swells to 1.1 at 0.4 × 0.3 = 0.12 and then shrinks to nothing. The first key equals the
    // waiting clip's resting scale.
    closing->SetCurve("Logo", Keys({{0.0f, 1.0f}, {kClosingLength * 0.3f, 1.1f}, {kClosingLength, 0.0f}}), SetScale);
    // The loader hears of completion at the last key, when the logo has vanished; an earlier event
    // would cut the closing short.
    closing->AddEvent(kClosingLength, std::string(LoaderMain::COMPLETE_EVENT));

    made.loading = std::make_shared<Engine::AnimatorController>();
    made.loading->AddParameter(std::string(LoaderMain::LOADED_PARAMETER), Engine::AnimatorParameterType::Bool);
    made.loading->AddState(LS::OPENING_STATE, opening);
    made.loading->AddState(LS::WAITING_STATE, waiting);
    made.loading->AddState(LS::CLOSING_STATE, closing);
    // An exit time of 1.0 lets the opening play through once, so its end event is reached before
    // the state changes.
    made.loading->AddTransition(LS::OPENING_STATE, LS::WAITING_STATE).ExitTime(1.0f);
    // Closing can be entered from waiting alone. A load that finishes during the opening therefore
    // still passes through waiting, where the parameter is already true.
    made.loading->AddTransition(LS::WAITING_STATE, LS::CLOSING_STATE)
        .When(LoaderMain::LOADED_PARAMETER, Engine::AnimatorCompare::True);

    made.show = std::make_shared<Engine::AnimationClip>(std::string(LoaderVersionChecker::SHOW_CLIP), kShowLength,
                                                        Engine::WrapMode::Once);
    // The same overshoot as the logo's opening: 1.1 at 0.3 × 0.7 = 0.21, then full size at 0.3.
    made.show->SetCurve("", Keys({{0.0f, 0.0f}, {kShowLength * 0.7f, 1.1f}, {kShowLength, 1.0f}}), SetScale);
    made.idle = std::make_shared<Engine::AnimationClip>(std::string(LoaderVersionChecker::IDLE_CLIP), kIdleLength,
                                                        Engine::WrapMode::Loop);
    // Equal first and last keys keep the loop seamless, and the show clip ends on the same scale.
    made.idle->SetCurve("", Keys({{0.0f, 1.0f}, {kIdleLength * 0.5f, 1.03f}, {kIdleLength, 1.0f}}), SetScale);
    return made;
  }();
  return clips;
}

Engine::Slider& BuildBar(Engine::GameObject& screen, LoaderMain& loader) {
  // Hidden until the version gate starts.
  Engine::GameObject& parent = Widget("Loading Bar", screen, {0.5f, 0.15f}, {560.0f, 120.0f});
  parent.SetActive(false);
  Engine::GameObject& barObject = Widget("Bar", parent, {0.5f, 0.7f}, {520.0f, 36.0f});
  Painted(barObject, Sprites::BAR_BACK).SetRaycastTarget(false);
  Engine::Slider& bar = barObject.AddComponent<Engine::Slider>();
  // The slider only displays progress; the player must not be able to drag it.
  bar.SetInteractable(false);
  Engine::GameObject& fill = Stretched("Fill", barObject);
  Painted(fill, Sprites::BAR_FILL).SetRaycastTarget(false);
  // The slider resizes this rectangle to show its value, so the fill has to exist before it is
  // handed over.
  bar.SetFillRect(&Engine::RectTransform::Of(fill));
  // Under the bar, so that hiding the bar hides its label too.
  Engine::GameObject& info = Widget("Info", barObject, {0.5f, -1.0f}, {520.0f, 48.0f});
  // The loader gets pointers to widgets that belong to the screen's object tree, so they are good
  // only as long as those objects exist.
  loader.loadingBar = &bar;
  loader.loadingInfo = &Label(info, 28);
  return bar;
}

// Builds the message panel and gives the checker all it needs to fill and show it: the animation,
// both labels, the button and the two text lists.
void BuildPopUp(Engine::GameObject& screen, LoaderVersionChecker& checker) {
  Engine::GameObject& popUp = Widget("Pop Up", screen, {0.5f, 0.5f}, {600.0f, 420.0f});
  Painted(popUp, Sprites::PANEL);
  Engine::Animation& animation = popUp.AddComponent<Engine::Animation>();
  animation.AddClip(SharedClips().show);
  animation.AddClip(SharedClips().idle);
  animation.SetDefaultClip(SharedClips().show);
  // The panel is hidden before its children are added; they are still created and wired, and stay
  // out of sight with it.
  popUp.SetActive(false);

  Engine::GameObject& description = Widget("Description", popUp, {0.5f, 0.65f}, {540.0f, 220.0f});
  Engine::GameObject& buttonObject = Widget("Button", popUp, {0.5f, 0.18f}, {280.0f, 90.0f});
  Engine::Image& buttonImage = Painted(buttonObject, Sprites::BUTTON_GREEN);
  Engine::Button& button = buttonObject.AddComponent<Engine::Button>();
  button.SetTargetGraphic(&buttonImage);
  Engine::GameObject& buttonLabel = Stretched("Label", buttonObject);

  checker.popUp = &animation;
  checker.description = &Label(description, 30);
  // Dark ink on the light panel.
  checker.description->SetColor(Art::Palette::Ink);
  checker.button = &button;
  checker.buttonInfo = &Label(buttonLabel, 32);
  // The two lists are read side by side, so both must come from the same source and keep the same
  // order.
  checker.descriptionTexts = LoadingScene::DescriptionTexts();
  checker.buttonTexts = LoadingScene::ButtonTexts();
}

}  // namespace

// Each entry belongs to the button label at the same index: 0 is maintenance, 1 a newer version, 2
// game data that cannot be opened. The bracketed words in entry 1 are handed on as they stand.
const std::vector<std::string>& LoadingScene::DescriptionTexts() {
  static const std::vector<std::string> texts = {
      "Permainan sedang dalam perbaikan.\nSilakan kembali lagi nanti, ya!",
      "Versi baru sudah tersedia!\nVersi kamu: [Current]\nVersi terbaru: [Latest]\n"
      "Perbarui permainan untuk terus bermain.",
      "Data permainan tidak dapat dibuka.\nPeriksa penyimpanan perangkat,\nlalu buka lagi permainannya.",
  };
  return texts;
}

// Must stay as long as DescriptionTexts and in its order. Index 1, the update message, gets
// "Perbarui" (update); the other two get "Keluar" (quit).
const std::vector<std::string>& LoadingScene::ButtonTexts() {
  static const std::vector<std::string> texts = {"Keluar", "Perbarui", "Keluar"};
  return texts;
}

void LoadingScene::Build(Engine::Scene& /*scene*/) {
  // The tables' holder is kept across loads; a copy kept from an earlier visit wins over this
  // one, which then removes itself.
  Engine::GameObject::Create("Database").AddComponent<Database::DatabaseMain>();
  Engine::GameObject::Create("EventSystem").AddComponent<Engine::EventSystem>();

  Engine::GameObject& canvas = Engine::GameObject::Create("Loading Canvas");
  Engine::RectTransform::Of(canvas);
  canvas.AddComponent<Engine::Canvas>().SetRenderMode(Engine::RenderMode::ScreenSpaceOverlay);
  Engine::CanvasScaler& scaler = canvas.AddComponent<Engine::CanvasScaler>();
  scaler.SetScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler.SetReferenceResolution({REFERENCE_WIDTH, REFERENCE_HEIGHT});
  // Halfway between matching width and matching height, so neither side of the portrait reference
  // size decides the scale alone.
  scaler.SetMatchWidthOrHeight(0.5f);

  // The animator sits on this object, and the logo is its direct child, which is where the clips
  // look for it.
  Engine::GameObject& screen = Stretched("Loading Screen", canvas);
  // The logo stands before the animator starts its opening clip, which finds it by name.
  Engine::Image& logo = Painted(Widget("Logo", screen, {0.5f, 0.6f}, {400.0f, 400.0f}), Sprites::LOGO);
  logo.SetPreserveAspect(true);
  logo.SetRaycastTarget(false);
  // Both components are added before their widgets exist. Their pointers are filled in further
  // down, so neither may use them until Build has finished.
  LoaderMain& loader = screen.AddComponent<LoaderMain>();
  LoaderVersionChecker& checker = screen.AddComponent<LoaderVersionChecker>();
  Engine::Animator& animator = screen.AddComponent<Engine::Animator>();
  animator.SetController(SharedClips().loading);
  loader.loadingAnimator = &animator;
  BuildBar(screen, loader);
  BuildPopUp(screen, checker);
}

}  // namespace Halvex::Vadozu::Pyrel::Loading
