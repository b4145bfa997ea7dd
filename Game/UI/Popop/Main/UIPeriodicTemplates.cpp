/*
 * Builds the object tree of the periodic reward popup and registers that builder under the PATH of
 * its class. The component is added before the widgets, because the reward plate and the later
 * lines write into its fields.
 */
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
  // The plate gets the component's own sprite and reward fields, so the component must already
  // exist on the root.
  D::RewardPlate(panel, UIPopopMainPeriodic::ICON_ASSET_TYPE, popup.sprite, popup.reward);
  popup.description = &D::Ink("Description", panel, {0, -190}, {780, 110}, 38);
  popup.descriptionTexts = {"Selamat, kamu mendapatkan hadiah!", "Bonus aktif, penghasilanmu melesat!"};
  popup.confirmButton = &D::LabelledButton("Confirm", panel, {0, -360}, {420, 140}, Sprites::BUTTON_GREEN, "Ambil");
}

}  // namespace

void UIPeriodicTemplates::Register() { Engine::ObjectTemplate::Register(PATH, Build); }

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::Main
