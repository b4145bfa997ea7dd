#include "Game/Room/RoomUITemplates.h"

#include <memory>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Render/Animation.h"
#include "Engine/Render/AnimationClip.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Game/Art/InterfaceSprites.h"
#include "Game/Art/Palette.h"

namespace Halvex::Vadozu::Pyrel::Room {

namespace {

using RT = RoomUITemplates;
using Sprites = Art::InterfaceSprites;

// A sliced plate on `object`; the cost buttons get their look from the room at run time and
// start as disabled.
Engine::Image& Plate(Engine::GameObject& object, const std::string& textureName) {
  Engine::Image& image = object.AddComponent<Engine::Image>();
  image.SetSprite(Sprites::Get(textureName));
  image.SetType(Engine::Image::Type::Sliced);
  return image;
}

// The invite and leftover pictures are drawn a little taller than the action button.
constexpr float kActionIconScale = 0.75f;

// A widget stretched over a fraction of its parent: anchors (minX, minY) to (maxX, maxY).
Engine::GameObject& Widget(const std::string& name, Engine::GameObject& parent, float minX = 0.0f, float minY = 0.0f,
                           float maxX = 1.0f, float maxY = 1.0f) {
  Engine::GameObject& object = Engine::GameObject::Create(name, &parent.transform());
  Engine::RectTransform::Of(object).Place({minX, minY}, {maxX, maxY});
  return object;
}

// Labels never take a press from the buttons they sit on or beside. Sizes are canvas units of
// the 1080-wide reference screen: light text on the dark card and the coloured buttons.
Engine::Text& TextWidget(const std::string& name, Engine::GameObject& parent, int fontSize, float minX = 0.0f,
                         float minY = 0.0f, float maxX = 1.0f, float maxY = 1.0f) {
  Engine::Text& text = Widget(name, parent, minX, minY, maxX, maxY).AddComponent<Engine::Text>();
  text.SetRaycastTarget(false);
  text.SetFontSize(fontSize);
  text.SetColor(Art::Palette::Paper);
  text.SetAlignment(Engine::RectAlignment::MiddleCenter);
  return text;
}

void SetScale(Engine::GameObject& object, float scale) { object.transform().SetLocalScale({scale, scale, 1.0f}); }

// Clips are shared data, built once and used by every entry.
struct EntryClips {
  std::shared_ptr<Engine::AnimationClip> idle;
  std::shared_ptr<Engine::AnimationClip> show;
  std::shared_ptr<Engine::AnimationClip> pulse;
};

const EntryClips& Clips() {
  static const EntryClips clips = [] {
    EntryClips made;
    made.idle = std::make_shared<Engine::AnimationClip>(RoomUI::IDLE_CLIP, RT::IDLE_LENGTH, Engine::WrapMode::Loop);
    made.idle->SetCurve("", Engine::AnimationCurve::Constant(0.0f, RT::IDLE_LENGTH, 1.0f), SetScale);
    made.show = std::make_shared<Engine::AnimationClip>(RT::SHOW_CLIP, RT::SHOW_LENGTH, Engine::WrapMode::Once);
    Engine::AnimationCurve grow;
    grow.AddKey(0.0f, 0.0f);
    grow.AddKey(RT::SHOW_LENGTH * 0.7f, 1.1f);
    grow.AddKey(RT::SHOW_LENGTH, 1.0f);
    made.show->SetCurve("", grow, SetScale);
    made.pulse = std::make_shared<Engine::AnimationClip>("button_pulse", 0.3f, Engine::WrapMode::Once);
    Engine::AnimationCurve pulse;
    pulse.AddKey(0.0f, 1.0f);
    pulse.AddKey(0.15f, 1.1f);
    pulse.AddKey(0.3f, 1.0f);
    made.pulse->SetCurve("", pulse, SetScale);
    return made;
  }();
  return clips;
}

Engine::Animation& PulseAnimation(Engine::GameObject& object) {
  Engine::Animation& animation = object.AddComponent<Engine::Animation>();
  animation.AddClip(Clips().pulse);
  animation.SetPlayOnEnable(false);
  return animation;
}

Engine::Slider& SliderWidget(const std::string& name, Engine::GameObject& parent, Engine::Image** fillImage, float minY,
                             float maxY, const char* fillTexture) {
  Engine::GameObject& object = Widget(name, parent, 0.04f, minY, 0.96f, maxY);
  Plate(object, Sprites::BAR_BACK).SetRaycastTarget(false);
  Engine::Slider& slider = object.AddComponent<Engine::Slider>();
  Engine::GameObject& fill = Widget("Fill", object);
  *fillImage = &Plate(fill, fillTexture);
  (*fillImage)->SetRaycastTarget(false);
  slider.SetFillRect(&Engine::RectTransform::Of(fill));
  return slider;
}

}  // namespace

RoomUI& RoomUITemplates::BuildEntry(Engine::GameObject& parent, int slot) {
  Engine::GameObject& root = Widget("Room " + std::to_string(slot), parent);
  // The entry component comes before its animation so that it sees the clip still playing
  // when the entry is hidden.
  RoomUI& ui = root.AddComponent<RoomUI>();
  Engine::Animation& anim = root.AddComponent<Engine::Animation>();
  anim.AddClip(Clips().idle);
  anim.AddClip(Clips().show);
  anim.SetDefaultClip(Clips().idle);
  ManagerContent& content = ui.content;
  content.anim = &anim;
  Plate(Widget("Card", root), Sprites::ROOM_CARD).SetRaycastTarget(false);

  ui.number = &TextWidget("Number", root, 30, 0.02f, 0.82f, 0.3f, 1.0f);
  Engine::GameObject& unlock = Widget("Unlock", root, 0.15f, 0.2f, 0.85f, 0.75f);
  ui.unlockSprite = &Plate(unlock, "button_cost_disabled");
  ui.unlockButton = &unlock.AddComponent<Engine::Button>();
  ui.unlockButton->SetTargetGraphic(ui.unlockSprite);
  ui.unlockPrice = &TextWidget("Price", unlock, 40);

  Engine::GameObject& panel = Widget("Content", root);
  content.parent = &panel;
  Engine::Text& level = TextWidget("Level", panel, 28, 0.3f, 0.82f, 0.62f, 1.0f);
  content.level = &level;
  content.levelAnimation = &PulseAnimation(level.gameObject());
  content.income = &TextWidget("Income", panel, 28, 0.62f, 0.82f, 0.98f, 1.0f);
  content.starEffect = &Widget("Star Effect", panel).AddComponent<Engine::ParticleSystem>(0.6f, 0.0f, 12);

  Engine::Image* barFill = nullptr;
  Engine::Slider& bar = SliderWidget("Bar", panel, &barFill, 0.62f, 0.78f, Sprites::BAR_FILL);
  content.bar = &bar;
  content.barFill = barFill;
  Engine::GameObject& autofill = Widget("Autofill", bar.gameObject());
  autofill.SetActive(false);
  content.autofillBar = &autofill;
  content.autofillRect = &Engine::RectTransform::Of(Widget("Stripe", autofill));

  Engine::GameObject& buttons = Widget("Buttons", panel, 0.0f, 0.0f, 1.0f, 0.44f);
  content.buttonsAnimation = &PulseAnimation(buttons);

  Engine::Image* milestoneFill = nullptr;
  content.milestoneBar = &SliderWidget("Milestone", panel, &milestoneFill, 0.5f, 0.56f, Sprites::BAR_FILL_GOLD);
  content.milestoneLevel = &TextWidget("Milestone Level", panel, 20, 0.7f, 0.44f, 0.98f, 0.5f);

  Engine::GameObject& upgrade = Widget("Upgrade", buttons, 0.02f, 0.0f, 0.58f, 1.0f);
  content.upgradeSprite = &Plate(upgrade, "button_cost_disabled");
  content.upgradeButton = &upgrade.AddComponent<Engine::Button>();
  content.upgradeButton->SetTargetGraphic(content.upgradeSprite);
  content.upgradeAnimation = &PulseAnimation(upgrade);
  content.upgradeCount = &TextWidget("Count", upgrade, 28, 0.0f, 0.5f, 1.0f, 1.0f);
  content.upgradePrice = &TextWidget("Price", upgrade, 30, 0.0f, 0.0f, 1.0f, 0.5f);

  Engine::GameObject& action = Widget("Action", buttons, 0.62f, 0.0f, 0.98f, 1.0f);
  content.actionSprite = &Plate(action, "button_cost_disabled");
  content.actionButton = &action.AddComponent<Engine::Button>();
  content.actionButton->SetTargetGraphic(content.actionSprite);
  content.actionAnimation = &PulseAnimation(action);
  // The icon pulses on "Icon", its picture sits on a child at the button's centre: the room gives
  // the picture its sprite's native size (which keeps the anchors' lower corner, so a stretched
  // picture would slide off toward the tier level), and the child's scale keeps it, pulse and
  // all, inside the button.
  Engine::GameObject& icon = Widget("Icon", action, 0.5f, 0.5f, 0.5f, 0.5f);
  content.iconAnimation = &icon.AddComponent<Engine::Animation>();
  Engine::GameObject& picture = Widget("Picture", icon, 0.5f, 0.5f, 0.5f, 0.5f);
  picture.transform().SetLocalScale({kActionIconScale, kActionIconScale, 1.0f});
  content.actionIcon = &picture.AddComponent<Engine::Image>();
  content.actionIcon->SetPreserveAspect(true);
  content.actionIcon->SetRaycastTarget(false);
  // Shown by the room once it gives the picture its sprite; a bare image would draw a white box.
  picture.SetActive(false);
  Engine::GameObject& staff = Widget("Staff", action);
  staff.SetActive(false);
  content.staffStuffs = &staff;
  content.staffLevel = &TextWidget("Staff Level", staff, 28, 0.0f, 0.5f, 1.0f, 1.0f);
  content.staffPrice = &TextWidget("Staff Price", staff, 30, 0.0f, 0.0f, 1.0f, 0.5f);

  // Locked until its room says otherwise.
  panel.SetActive(false);
  return ui;
}

}  // namespace Halvex::Vadozu::Pyrel::Room
