#include "Game/UI/Popop/Main/UIPeriodicTemplates.h"

#include "Engine/Core/ObjectTemplate.h"
#include "Game/UI/Popop/Dialog/DialogWidgets.h"
#include "Game/UI/Popop/Main/UIPopopMainPeriodic.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop::Main {

namespace {

using D = Dialog::DialogWidgets;
using W = PopupWidgets;
using Sprites = Art::InterfaceSprites;

void Build(Engine::GameObject& root) {
  constexpr float height = 1000;
  Engine::GameObject& panel = D::Panel(root, height);
  auto& popup = root.AddComponent<UIPopopMainPeriodic>();
  D::Title(panel, height, "Hadiah");
  Engine::GameObject& plate = W::Widget("Plate", panel, {0, 110}, {520, 420});
  D::Sliced(plate.AddComponent<Engine::Image>(), Sprites::PANEL_DARK).SetRaycastTarget(false);
  popup.sprite = &D::AssetPicture("Icon", plate, {0, 60}, {130, 130}, UIPopopMainPeriodic::ICON_ASSET_TYPE);
  popup.reward = &W::TextWidget("Reward", plate, {0, -120}, {500, 130}, 48);
  popup.description = &D::Ink("Description", panel, {0, -190}, {780, 110}, 38);
  popup.descriptionTexts = {"Selamat, kamu mendapatkan hadiah!", "Bonus aktif, penghasilanmu melesat!"};
  popup.confirmButton = &D::LabelledButton("Confirm", panel, {0, -360}, {420, 140}, Sprites::BUTTON_GREEN, "Ambil");
}

}  // namespace

void UIPeriodicTemplates::Register() { Engine::ObjectTemplate::Register(PATH, Build); }

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::Main
