/*
 * Builds the widget trees of two popups in code and registers them under their template paths.
 * Each builder adds the popup's component to the root, creates the widgets on a panel and stores
 * references to them in the component's fields. The component does the rest at run time, so the
 * builders leave out what depends on state, such as switch positions and the version text. Both
 * switches come from one helper, which keeps their geometry equal.
 */
#include "Game/UI/Popop/Setting/UISettingTemplates.h"

#include <memory>

#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Render/Animation.h"
#include "Engine/Render/AnimationClip.h"
#include "Engine/Render/AnimationCurve.h"
#include "Engine/Render/ClipProperty.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Art/InterfaceSprites.h"
#include "Game/Art/Palette.h"
#include "Game/UI/Popop/Dialog/DialogWidgets.h"
#include "Game/UI/Popop/Main/UIPopopMainAccount.h"
#include "Game/UI/Popop/Setting/UIPopopSettingMain.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop::Setting {

namespace {

using D = Dialog::DialogWidgets;
using W = Main::PopupWidgets;
using Sprites = Art::InterfaceSprites;

// These sizes belong together with the handle offsets in UIPopopSettingMain::Draw: at the on
// offset 105 a handle 100 wide ends at 205, just inside the 210 track. Change one and the other
// must follow.
constexpr Engine::Vector2 kTrack{210, 100};
constexpr Engine::Vector2 kHandle{100, 90};

// A switch: the track, the handle from its left edge, the mark from its right edge.
UIPopopSettingPrefab& Switch(Engine::GameObject& row, Engine::Vector2 position) {
  // The switch component sits on the button's own object, so the whole track takes the tap and not
  // just the handle.
  Engine::Button& button = W::ButtonWidget("Switch", row, position, kTrack);
  auto& element = button.gameObject().AddComponent<UIPopopSettingPrefab>();
  element.toggle = &button;
  element.frame = &D::Sliced(*button.gameObject().GetComponent<Engine::Image>(), Sprites::BAR_BACK);
  Engine::Image& handle = W::ImageWidget("Handle", button.gameObject(), {}, kHandle);
  // No sprite is set here; Draw supplies the off or on one. The sliced type is fixed now because
  // Draw changes only the sprite.
  handle.SetType(Engine::Image::Type::Sliced);
  Engine::RectTransform& handleRect = Engine::RectTransform::Of(handle.gameObject());
  // Anchor and pivot both lie on the left edge, so an anchored x of 0 puts the handle flush with
  // the track's start.
  handleRect.SetAnchors({0, 0.5f}, {0, 0.5f});
  handleRect.SetPivot({0, 0.5f});
  element.handle = &handle;
  element.handleRect = &handleRect;
  Engine::Image& mark = W::ImageWidget("Mark", button.gameObject(), {}, {30, 30});
  Engine::RectTransform& markRect = Engine::RectTransform::Of(mark.gameObject());
  markRect.SetAnchors({1, 0.5f}, {1, 0.5f});
  element.mark = &mark;
  element.markRect = &markRect;
  return element;
}

void BuildSettings(Engine::GameObject& root) {
  constexpr float height = 1000;
  Engine::GameObject& panel = D::Panel(root, height);
  auto& popup = root.AddComponent<UIPopopSettingMain>();
  D::Title(panel, height, "Pengaturan");
  // In all three lists the off entry comes first and the on entry second, the order in which Draw
  // picks them.
  popup.frameColors = {Art::Palette::Ink.WithAlpha(0.35f), Engine::Color::White()};
  popup.toggleSprites = {Sprites::Get(Sprites::BUTTON_GREY), Sprites::Get(Sprites::BUTTON_GREEN)};
  popup.markSprites = {Sprites::Get(Sprites::NOTIFICATION), Sprites::Get(Sprites::BADGE_ARROW)};

  // Taking positions as box centres, the label spans x -380 to 40 and the switch 145 to 355, so
  // both fit the 760 wide row without touching.
  Engine::GameObject& music = W::Widget("Music", panel, {0, 250}, {760, 120});
  D::Ink("Label", music, {-170, 0}, {420, 100}, 44, "Musik");
  popup.bGMElement = &Switch(music, {250, 0});
  Engine::GameObject& effects = W::Widget("Effects", panel, {0, 100}, {760, 120});
  D::Ink("Label", effects, {-170, 0}, {420, 100}, 44, "Efek Suara");
  popup.sFXElement = &Switch(effects, {250, 0});

  popup.accountButton = &D::LabelledButton("Account", panel, {0, -90}, {520, 130}, Sprites::BUTTON_BLUE, "Akun");
  popup.quitButton = &D::LabelledButton("Quit", panel, {0, -250}, {520, 130}, Sprites::BUTTON_RED, "Keluar");
  popup.version = &D::Ink("Version", panel, {0, -400}, {760, 60}, 30);
}

// The hint pops up and fades away once per tap.
std::shared_ptr<Engine::AnimationClip> CopiedClip() {
  // The scale overshoots to 1.1 at 0.15 s, settles at 1 by 0.25 s, holds until 1.0 s and is back
  // at 0 at 1.2 s. Ending at 0 hides the hint again without anyone switching its object off.
  auto clip = std::make_shared<Engine::AnimationClip>("copied", 1.2f, Engine::WrapMode::Once);
  Engine::AnimationCurve scale;
  scale.AddKey(0.0f, 0.0f);
  scale.AddKey(0.15f, 1.1f);
  scale.AddKey(0.25f, 1.0f);
  scale.AddKey(1.0f, 1.0f);
  scale.AddKey(1.2f, 0.0f);
  clip->SetCurve("", std::move(scale), Engine::ClipProperty::LocalScaleUniform());
  return clip;
}

void BuildAccount(Engine::GameObject& root) {
  constexpr float height = 1000;
  Engine::GameObject& panel = D::Panel(root, height);
  auto& popup = root.AddComponent<Main::UIPopopMainAccount>();
  D::Title(panel, height, "Akun");
  // The first text offers the login, the second the logout.
  popup.statusLoginTexts = {"Masuk dengan Facebook", "Keluar dari Facebook"};

  D::Ink("Device Label", panel, {0, 290}, {760, 60}, 36, "ID Perangkat (ketuk untuk menyalin)");
  Engine::Button& device = W::ButtonWidget("Device", panel, {0, 200}, {700, 100});
  D::Sliced(*device.gameObject().GetComponent<Engine::Image>(), Sprites::PANEL_DARK);
  popup.deviceButton = &device;
  popup.deviceValue = &W::TextWidget("Value", device.gameObject(), {}, {660, 80}, 36);
  popup.deviceValue->SetColor(Art::Palette::Paper);
  Engine::GameObject& hint = W::Widget("Copied", panel, {250, 270}, {200, 60});
  // The hint reaches over the device button's upper edge (y 240 to 300 against 150 to 250, taken
  // as centred boxes), so it must not catch taps meant for that button.
  D::Sliced(hint.AddComponent<Engine::Image>(), Sprites::BUTTON_ORANGE).SetRaycastTarget(false);
  W::TextWidget("Label", hint, {}, {200, 60}, 30, "Tersalin!");
  // Scale 0 keeps the hint unseen until the clip is first played; playing on enable is turned off
  // below for the same reason.
  hint.transform().SetLocalScale({0, 0, 1});
  Engine::Animation& copied = hint.AddComponent<Engine::Animation>();
  copied.SetDefaultClip(CopiedClip());
  copied.SetPlayOnEnable(false);
  popup.copiedAnimation = &copied;

  Engine::Button& login = D::LabelledButton("Facebook", panel, {0, 20}, {620, 130}, Sprites::BUTTON_BLUE, "");
  popup.facebookButton = &login;
  // Relies on LabelledButton naming its text child "Label"; the result of Find is used directly,
  // so a renamed child breaks this line.
  popup.statusLoginInfo = login.gameObject().transform().Find("Label")->gameObject().GetComponent<Engine::Text>();
  popup.statusSyncInfo = &D::Ink("Sync Status", panel, {0, -150}, {760, 70}, 40);
  popup.lastSyncInfo = &D::Ink("Last Sync", panel, {0, -240}, {760, 70}, 34);
}

}  // namespace

// Must run before either path is instantiated, since the builders are known to the template
// registry only from here on.
void UISettingTemplates::Register() {
  Engine::ObjectTemplate::Register(SETTINGS_PATH, BuildSettings);
  Engine::ObjectTemplate::Register(ACCOUNT_PATH, BuildAccount);
}

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::Setting
