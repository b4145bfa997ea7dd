/*
 * Builds the heads-up display's widgets in code and hands the display the paths, sprites and clips
 * it works with. RegisterAll stores a builder function under each template path. A builder
 * receives a root object, adds children and components to it and, where the root's component has
 * fields for them, stores pointers to those parts. ConfigureDisplay registers first and fills the
 * display's fields afterwards, so the paths it hands out already have builders. The clips and the
 * coin sprite are made at registration and captured by the builders, so copies of a template share
 * them.
 */
#include "Game/UI/UIMainTemplates.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "Engine/Core/Color.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Render/Animation.h"
#include "Engine/Render/AnimationClip.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Framework/Package/Asset/AssetChanger.h"
#include "Game/Art/InterfaceSprites.h"
#include "Game/Camera/CameraSideNotification.h"
#include "Game/Tutorial/TutorialSpotlightable.h"
#include "Game/UI/Effect/UIEffectCollect.h"
#include "Game/UI/Effect/UIEffectGlowingRotator.h"
#include "Game/UI/Effect/UIEffectReward.h"
#include "Game/UI/Effect/UIEffectTap.h"
#include "Game/UI/UIHeader.h"
#include "Game/UI/UIMain.h"
#include "Game/UI/UIMissionTemplates.h"

namespace Halvex::Vadozu::Pyrel::UI {

namespace {

using UT = UIMainTemplates;
using Engine::Vector2;

// Alpha 0 hides an image without disabling it, so an image in this colour can still catch presses
// while its raycast target is on.
constexpr Engine::Color kClear{1.0f, 1.0f, 1.0f, 0.0f};
constexpr Engine::Color kLabel{1.0f, 1.0f, 1.0f, 1.0f};

using Sprites = Art::InterfaceSprites;

// The size is added to the span between the anchors. With both anchors on one point it is the
// plain size; with anchors {0, 0} and {1, 1}, as in Fill, a size of {0, 0} means exactly the
// parent's size and a negative one means smaller.
struct Place {
  Vector2 anchorMin;
  Vector2 anchorMax;
  Vector2 pivot;
  Vector2 position;
  Vector2 size;
};

// Corner and edge placements inside the parent's rectangle.
Place TopLeft(Vector2 position, Vector2 size) { return {{0, 1}, {0, 1}, {0, 1}, position, size}; }
// Anchor and pivot share the corner, so the position is the distance between the parent's corner
// and the widget's own. Negative offsets move a top-right widget inwards: {-40, -40} leaves 40
// units free to the right and above.
Place TopRight(Vector2 position, Vector2 size) { return {{1, 1}, {1, 1}, {1, 1}, position, size}; }
Place Centre(Vector2 position, Vector2 size) { return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size}; }
Place Fill() { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}; }

// The object gets its parent at creation, because anchors, position and size have a meaning only
// against the parent's rectangle.
Engine::GameObject& Widget(const std::string& name, Engine::GameObject& parent, const Place& place) {
  Engine::GameObject& object = Engine::GameObject::Create(name, &parent.transform());
  Engine::RectTransform& rect = Engine::RectTransform::Of(object);
  rect.SetAnchors(place.anchorMin, place.anchorMax);
  rect.SetPivot(place.pivot);
  rect.SetAnchoredPosition(place.position);
  rect.SetSizeDelta(place.size);
  return object;
}

// Decorations and effects never take a press meant for what lies beneath.
Engine::Image& Picture(Engine::GameObject& object, Engine::Color color = Engine::Color::White()) {
  Engine::Image& image = object.AddComponent<Engine::Image>();
  image.SetColor(color);
  image.SetRaycastTarget(false);
  return image;
}

Engine::Text& Label(const std::string& name, Engine::GameObject& parent, const Place& place, int fontSize,
                    Engine::RectAlignment alignment) {
  Engine::Text& text = Widget(name, parent, place).AddComponent<Engine::Text>();
  text.SetFontSize(fontSize);
  text.SetAlignment(alignment);
  text.SetColor(kLabel);
  // A press on the text has to reach the button or plate behind it.
  text.SetRaycastTarget(false);
  return text;
}

// The image is added directly and not through Picture, which would switch off its raycast target
// and leave the button with nothing to catch a press. Callers fetch the image again to give it a
// sprite or a colour.
Engine::Button& ButtonWidget(const std::string& name, Engine::GameObject& parent, const Place& place) {
  Engine::GameObject& object = Widget(name, parent, place);
  object.AddComponent<Engine::Image>();
  return object.AddComponent<Engine::Button>();
}

// Clips use this as the setter of their curves, so one curve value drives width and height
// together while z stays 1.
void SetScale(Engine::GameObject& object, float scale) { object.transform().SetLocalScale({scale, scale, 1.0f}); }

// An empty path animates the object that holds the Animation; any other path names a child of it.
// The clip is returned non-const so that the caller can still add events before sharing it.
std::shared_ptr<Engine::AnimationClip> ScaleClip(const std::string& name, float length, Engine::WrapMode wrap,
                                                 const char* path,
                                                 std::initializer_list<std::pair<float, float>> points) {
  auto clip = std::make_shared<Engine::AnimationClip>(name, length, wrap);
  Engine::AnimationCurve curve;
  for (const auto& [time, value] : points) curve.AddKey(time, value);
  clip->SetCurve(path, std::move(curve), SetScale);
  return clip;
}

std::shared_ptr<const Engine::Sprite> MakeSprite(const std::string& key) { return Sprites::Get(key); }

// A plate that stretches without smearing its rounded corners.
Engine::Image& Plate(Engine::GameObject& object, const char* textureName) {
  Engine::Image& image = Picture(object);
  image.SetSprite(Sprites::Get(textureName));
  image.SetType(Engine::Image::Type::Sliced);
  return image;
}

// The first registration of a path stands and later ones are dropped, which lets RegisterAll run
// repeatedly. The arguments are still evaluated on each call, so clips made for a path that is
// already taken are simply released.
void RegisterOnce(const char* path, Engine::ObjectTemplate::Builder builder) {
  if (Engine::ObjectTemplate::Find(path) == nullptr) Engine::ObjectTemplate::Register(path, std::move(builder));
}

// One set serves every header built from the template. The one-shot clips that do not hide
// anything end at scale 1, so the widget is left at its normal size when they finish.
struct HeaderClips {
  std::shared_ptr<const Engine::AnimationClip> moneyBump = ScaleClip(UT::MONEY_BUMP_CLIP, 0.25f, Engine::WrapMode::Once, "",
                                                                     {{0.0f, 1.0f}, {0.1f, 1.15f}, {0.25f, 1.0f}});
  std::shared_ptr<const Engine::AnimationClip> popShow =
      ScaleClip("pop_show", 0.3f, Engine::WrapMode::Once, "", {{0.0f, 0.0f}, {0.2f, 1.1f}, {0.3f, 1.0f}});
  std::shared_ptr<const Engine::AnimationClip> popScale =
      ScaleClip("pop_scale", 0.3f, Engine::WrapMode::Once, "", {{0.0f, 1.0f}, {0.15f, 1.2f}, {0.3f, 1.0f}});
  // The indicator shrinks away and stays up, so a later boost only has to pop it again.
  std::shared_ptr<const Engine::AnimationClip> popHide =
      ScaleClip("pop_hide", 0.25f, Engine::WrapMode::Once, "", {{0.0f, 1.0f}, {0.25f, 0.0f}});
  // The path must match the name of the "Badge" child that BuildHeader creates under the rank
  // block; renaming one without the other leaves the curve without a target.
  std::shared_ptr<const Engine::AnimationClip> rankGlow =
      ScaleClip("rank_glow", 0.8f, Engine::WrapMode::Loop, "Badge", {{0.0f, 1.0f}, {0.4f, 1.08f}, {0.8f, 1.0f}});
  // Both keys hold 1.0, so playing this clip brings the badge back to its normal size if the glow
  // was interrupted midway, for example at 1.08.
  std::shared_ptr<const Engine::AnimationClip> rankIdle =
      ScaleClip("rank_idle", 1.0f, Engine::WrapMode::Loop, "Badge", {{0.0f, 1.0f}, {1.0f, 1.0f}});
};

// Builds one indicator at x within the boost row. With a width of 190, the offsets 0 and 210 leave
// a gap of 20 and end exactly at the row's width of 400.
Effect::UIEffectReward& BoostIndicator(const std::string& name, Engine::GameObject& row, float x,
                                       const HeaderClips& clips) {
  Engine::GameObject& object = Widget(name, row, TopLeft({x, 0.0f}, {190.0f, 80.0f}));
  Effect::UIEffectReward& indicator = object.AddComponent<Effect::UIEffectReward>();
  indicator.frame = &Picture(object);
  indicator.value = &Label("Value", object, Fill(), 30, Engine::RectAlignment::MiddleRight);
  Engine::Animation& animation = object.AddComponent<Engine::Animation>();
  for (const auto& clip : {clips.popShow, clips.popScale, clips.popHide}) animation.AddClip(clip);
  indicator.anim = &animation;
  // Hidden until a boost runs.
  SetScale(object, 0.0f);
  // The zero scale set just before matches the first key of pop_show, so an indicator that is
  // activated and popped grows from nothing without a flash at full size.
  object.SetActive(false);
  return indicator;
}

// Lays out the header and wires its parts into the UIHeader component. The parts are created below
// root, so the pointers stored in the header refer to objects of the same hierarchy.
void BuildHeader(Engine::GameObject& root, const HeaderClips& clips) {
  Engine::RectTransform& rect = Engine::RectTransform::Of(root);
  // Anchored along the parent's top edge: the width follows the parent, and the size delta of {0,
  // 320} sets only the height.
  rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  rect.SetPivot({0.5f, 1.0f});
  rect.SetAnchoredPosition({0.0f, 0.0f});
  rect.SetSizeDelta({0.0f, 320.0f});
  UIHeader& header = root.AddComponent<UIHeader>();

  // The counter's parts are children of this panel, so the bump clip, which scales the panel,
  // carries the coin and the number with it.
  Engine::GameObject& money = Widget("Money", root, TopLeft({40.0f, -40.0f}, {560.0f, 110.0f}));
  Plate(money, Sprites::PANEL_DARK);
  Engine::Animation& bump = money.AddComponent<Engine::Animation>();
  // The bump is the default clip, so starting on enable is turned off; otherwise it would run when
  // the header appears and not just when it is asked for.
  bump.SetPlayOnEnable(false);
  bump.SetDefaultClip(clips.moneyBump);
  header.moneyAnim = &bump;
  Engine::GameObject& coin = Widget("Coin", money, {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {10.0f, 0.0f}, {90.0f, 90.0f}});
  Picture(coin).SetSprite(Sprites::Get(Sprites::ICON_COIN));
  // This is the coin's rectangle, not the panel's, so whatever aims at it lands on the icon at the
  // left end of the counter.
  header.moneyRect = &Engine::RectTransform::Of(coin);
  // Stretched with a margin for the coin. In the 560-wide panel the width is 560 - 130 = 430 and
  // the centre is 280 + 55 = 335, so the text runs from 120 to 550, clear of the coin, which
  // covers 10 to 100.
  header.money = &Label("Value", money, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {55.0f, 0.0f}, {-130.0f, 0.0f}}, 56,
                        Engine::RectAlignment::MiddleLeft);
  // The money panel ends 40 + 110 = 150 units below the top, so this line starts 5 units under it.
  // The icon covers 95 to 145 and the text begins at 150.
  Picture(Widget("Income Icon", root, TopLeft({95.0f, -155.0f}, {50.0f, 50.0f}))).SetSprite(Sprites::Get(Sprites::ICON_INCOME));
  header.moneyPerSecond = &Label("Per Second", root, TopLeft({150.0f, -155.0f}, {450.0f, 50.0f}), 34,
                                 Engine::RectAlignment::MiddleLeft);

  header.settings = &ButtonWidget("Settings", root, TopRight({-40.0f, -40.0f}, {120.0f, 120.0f}));
  header.settings->gameObject().GetComponent<Engine::Image>()->SetSprite(Sprites::Get(Sprites::ICON_SETTINGS));

  // The row covers 220 to 300 units below the top, which keeps it inside the header's height of
  // 320.
  Engine::GameObject& boosts = Widget("Boosts", root, TopLeft({40.0f, -220.0f}, {400.0f, 80.0f}));
  // The order is part of the contract: index 0 is the income boost and index 1 the tap boost.
  header.rewardEffects = {&BoostIndicator("Income Boost", boosts, 0.0f, clips),
                          &BoostIndicator("Tap Boost", boosts, 210.0f, clips)};

  // The settings button takes up 40 to 160 units from the right edge, so an offset of 190 leaves
  // 30 units between the two.
  Engine::GameObject& rank = Widget("Rank", root, TopRight({-190.0f, -30.0f}, {300.0f, 150.0f}));
  header.rankParent = &Engine::RectTransform::Of(rank);
  Plate(Widget("Plate", rank, Fill()), Sprites::PANEL_DARK);
  Engine::Animation& rankAnim = rank.AddComponent<Engine::Animation>();
  rankAnim.AddClip(clips.rankGlow);
  rankAnim.AddClip(clips.rankIdle);
  header.rankAnim = &rankAnim;
  Engine::GameObject& backlight = Widget("Backlight", rank, Centre({0.0f, 0.0f}, {300.0f, 150.0f}));
  Picture(backlight).SetSprite(Sprites::Get(Sprites::BACKLIGHT));
  backlight.SetActive(false);
  header.rankBacklight = &backlight;
  Engine::GameObject& glow = Widget("Glow", rank, Centre({-80.0f, 0.0f}, {200.0f, 200.0f}));
  Picture(glow).SetSprite(Sprites::Get(Sprites::GLOW));
  Effect::UIEffectGlowingRotator& rotator = glow.AddComponent<Effect::UIEffectGlowingRotator>();
  rotator.minSpeed = 0.5f;
  rotator.maxSpeed = 2.0f;
  glow.SetActive(false);
  header.rankGlow = &glow;
  Engine::GameObject& badge = Widget("Badge", rank, Centre({-80.0f, 0.0f}, {120.0f, 120.0f}));
  Picture(badge);
  Framework::Asset::AssetChanger& changer = badge.AddComponent<Framework::Asset::AssetChanger>();
  changer.AssetType = UT::RANK_EMBLEM_ASSET_TYPE;
  header.rankChanger = &changer;
  header.rankInfo = &Label("Info", rank, Centre({60.0f, 0.0f}, {160.0f, 100.0f}), 48, Engine::RectAlignment::MiddleCenter);
  // Covers the whole rank block. The block's pictures and label ignore raycasts, so they cannot
  // take a press away from it.
  Engine::Button& rankButton = ButtonWidget("Button", rank, Fill());
  // The whole block is the button; its own image only catches the press.
  rankButton.gameObject().GetComponent<Engine::Image>()->SetColor(kClear);
  header.rankButton = &rankButton;
  Engine::GameObject& notice = Widget("Notification", rank, TopRight({0.0f, 0.0f}, {48.0f, 48.0f}));
  Picture(notice).SetSprite(Sprites::Get(Sprites::NOTIFICATION));
  notice.SetActive(false);
  header.rankNotification = &notice;
  // The bar belongs to the rank block, so the block's tutorial gate shows and hides both.
  header.rankProgress = &UIMissionTemplates::BuildRankBar(rank, 10.0f);
  // The row hangs below the header's root and not below the rank block, so hiding that block
  // leaves the missions visible. It starts 10 units under the header's bottom edge.
  header.missionProgress = &UIMissionTemplates::BuildMissionRow(root, 10.0f);
  // The lessons point at the rank block (a tap on it opens the missions) and at the mission row.
  auto& rankTarget = rank.AddComponent<Tutorial::TutorialSpotlightable>();
  rankTarget.id = Tutorial::TutorialSpotlightable::RANK;
  // The callback holds a Ref and not a plain pointer, so a call after the button is gone does
  // nothing. Invoking onClick runs the same handlers as a real press.
  rankTarget.callback = [button = Engine::Ref<Engine::Button>(&rankButton)] {
    if (Engine::Button* target = button.Get()) target->onClick().Invoke();
  };
  header.missionProgress->gameObject().AddComponent<Tutorial::TutorialSpotlightable>().id =
      Tutorial::TutorialSpotlightable::MISSIONS;

}

// One arrow: the button takes taps only through its icon, which takes them only while it points
// at work.
Engine::Image& Arrow(const std::string& name, Engine::GameObject& root, bool right) {
  // Anchors and pivot use the same edge, so the two arrows mirror each other: the left one sits at
  // x 0 with an offset of 20, the right one at x 1 with an offset of -20.
  const float edge = right ? 1.0f : 0.0f;
  Engine::GameObject& button = Widget(name, root, {{edge, 0.5f}, {edge, 0.5f}, {edge, 0.5f}, {right ? -20.0f : 20.0f, 0.0f}, {120.0f, 160.0f}});
  button.AddComponent<Engine::Button>();
  Engine::GameObject& icon = Widget("Icon", button, Fill());
  Engine::Image& image = icon.AddComponent<Engine::Image>();
  image.SetSprite(Sprites::Get(Sprites::SIDE_ARROW));
  image.SetPreserveAspect(true);
  // The arrow starts both invisible and deaf to presses. Whatever shows it has to change the
  // colour and the raycast target together, or it would be an unseen button or a picture that
  // cannot be tapped.
  image.SetColor(kClear);
  image.SetRaycastTarget(false);
  // Both sides share one sprite, and a negative x scale mirrors it. The icon's pivot is its
  // centre, so the flip does not move it.
  if (right) icon.transform().SetLocalScale({-1.0f, 1.0f, 1.0f});
  return image;
}

// Stretches the root over its whole parent, so the arrows, which are anchored to its left and
// right edges, end up at the parent's edges.
void BuildSideNotification(Engine::GameObject& root) {
  Engine::RectTransform& rect = Engine::RectTransform::Of(root);
  rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect.SetOffsetMin({0.0f, 0.0f});
  rect.SetOffsetMax({0.0f, 0.0f});
  // The arrows are wired before the widget wakes, so it finds them when it is created.
  Engine::Image& left = Arrow("Left", root, false);
  Engine::Image& right = Arrow("Right", root, true);
  Camera::CameraSideNotification& arrows = root.AddComponent<Camera::CameraSideNotification>();
  arrows.leftIcon = &left;
  arrows.rightIcon = &right;
}

void BuildCollect(Engine::GameObject& root, const std::shared_ptr<const Engine::Sprite>& sprite) {
  Engine::RectTransform::Of(root).SetSizeDelta({72.0f, 72.0f});
  Picture(root).SetSprite(sprite);
  root.AddComponent<Effect::UIEffectCollect>();
  // Pooled idle; the display shows it where a coin is collected.
  root.SetActive(false);
}

// The splash is the default clip and, unlike the money bump, keeps the engine's own setting for
// starting on enable. The image is exposed through the component so that its sprite can be chosen
// per tap.
void BuildTap(Engine::GameObject& root, const std::shared_ptr<const Engine::AnimationClip>& splash) {
  Engine::RectTransform::Of(root).SetSizeDelta({160.0f, 160.0f});
  Effect::UIEffectTap& tap = root.AddComponent<Effect::UIEffectTap>();
  tap.image = &Picture(root);
  Engine::Animation& animation = root.AddComponent<Engine::Animation>();
  animation.SetDefaultClip(splash);
  root.SetActive(false);
}

}  // namespace

// Safe to repeat, since each path is registered once. The mission templates are included because
// the header's mission row and rank bar refer to them by path.
void UIMainTemplates::RegisterAll() {
  UIMissionTemplates::RegisterAll();
  // The clips are created here, when the lambda is made, and not each time a header is built.
  RegisterOnce(HEADER_PATH, [clips = HeaderClips{}](Engine::GameObject& root) { BuildHeader(root, clips); });
  RegisterOnce(SIDE_NOTIFICATION_PATH, BuildSideNotification);
  RegisterOnce(COLLECT_EFFECT_PATH,
               [coin = MakeSprite("effect_coin")](Engine::GameObject& root) { BuildCollect(root, coin); });
  auto splash = ScaleClip(SPLASH_CLIP, SPLASH_LENGTH, Engine::WrapMode::Once, "", {{0.0f, 0.6f}, {SPLASH_LENGTH, 1.2f}});
  // The event sits at the clip's full length, so it fires when the splash has grown from 0.6 to
  // 1.2 and not before.
  splash->AddEvent(SPLASH_LENGTH, Effect::UIEffectTap::END_EVENT);
  // The captured pointer is to const: once the event is in place, no builder can alter the clip
  // that the copies share.
  RegisterOnce(TAP_EFFECT_PATH, [splash = std::shared_ptr<const Engine::AnimationClip>(splash)](Engine::GameObject& root) {
    BuildTap(root, splash);
  });
}

// May be called again on the same display: the tables are replaced, while an existing grey
// material and effect parent are kept.
void UIMainTemplates::ConfigureDisplay(UIMain& display) {
  RegisterAll();
  display.collectEffectPrefab = COLLECT_EFFECT_PATH;
  display.tapEffectPrefab = TAP_EFFECT_PATH;
  // Without this a second call would append to the first, giving ten sprites instead of five.
  display.tapEffectSprites.clear();
  for (int i = 0; i < TAP_SPRITE_COUNT; ++i) {
    display.tapEffectSprites.push_back(MakeSprite("effect_tap_" + std::to_string(i)));
  }
  // These tables are plain lists, so the position of an entry is its identity; reordering them
  // changes which picture an index yields.
  display.multiplierSprites = {MakeSprite("boost_income"), MakeSprite("boost_income_both"), MakeSprite("boost_tap"),
                               MakeSprite("boost_tap_both")};
  display.costButtonSprites = {MakeSprite("button_cost_disabled"), MakeSprite("button_cost_enabled"),
                               MakeSprite("button_action_enabled")};
  display.roomIconSprites = {MakeSprite("room_icon_invite"), MakeSprite("room_icon_leftover")};
  // Runs parallel to the room icon sprites: index 0 is the invite and index 1 the leftover in
  // both, so the two lists must change together.
  display.roomAnimationClips = {
      ScaleClip("icon_invite", 1.0f, Engine::WrapMode::Loop, "", {{0.0f, 1.0f}, {0.5f, 1.1f}, {1.0f, 1.0f}}),
      ScaleClip("icon_leftover", 0.6f, Engine::WrapMode::Loop, "", {{0.0f, 1.0f}, {0.3f, 1.15f}, {0.6f, 1.0f}})};
  if (!display.greyscaleMaterial) display.greyscaleMaterial = std::make_shared<Engine::Material>("Greyscale");
  // A parent that is already set is left alone; otherwise a full-size child of the display is
  // made, so effects use the display's whole area.
  if (!display.effectParent) {
    Engine::GameObject& effects = Engine::GameObject::Create("Effects", &display.transform());
    Engine::RectTransform& rect = Engine::RectTransform::Of(effects);
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetOffsetMin({0.0f, 0.0f});
    rect.SetOffsetMax({0.0f, 0.0f});
    display.effectParent = &effects;
  }
}

}  // namespace Halvex::Vadozu::Pyrel::UI
