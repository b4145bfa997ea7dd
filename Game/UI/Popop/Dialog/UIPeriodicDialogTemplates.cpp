/*
 * Builds one confirmation dialog that serves two modes, a video reward and a gem purchase, and
 * registers it under PATH. Both modes' buttons lie in the same place; UIPopopDialogPeriodic shows
 * one of them on enable and fills in texts, icon and price.
 */
#include "Game/UI/Popop/Dialog/UIPeriodicDialogTemplates.h"

#include "Engine/Core/ObjectTemplate.h"
#include "Game/UI/Popop/Dialog/DialogWidgets.h"
#include "Game/UI/Popop/Dialog/UIPopopDialogPeriodic.h"
#include "Game/UI/Popop/Main/UIPopopMainPeriodic.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop::Dialog {

namespace {

using D = DialogWidgets;
using W = Main::PopupWidgets;
using Sprites = Art::InterfaceSprites;

void Build(Engine::GameObject& root) {
  constexpr float height = 1000;
  Engine::GameObject& panel = D::Panel(root, height);
  auto& popup = root.AddComponent<UIPopopDialogPeriodic>();
  popup.header = &D::Title(panel, height, "");
  // Entry 0 is the video mode, entry 1 the shop mode. descriptionTexts must keep the same order,
  // because the popup indexes both lists with one mode number.
  popup.headerTexts = {"Hadiah Video", "Beli Item"};

  // Fills popup.sprite and popup.reward through its reference parameters.
  D::RewardPlate(panel, Main::UIPopopMainPeriodic::ICON_ASSET_TYPE, popup.sprite, popup.reward);
  popup.description = &D::Ink("Description", panel, {0, -190}, {780, 110}, 38);
  popup.descriptionTexts = {"Tonton video singkat untuk\nmendapatkan hadiah ini!", "Beli item ini dengan permata?"};

  Engine::Button& video = D::LabelledButton("Ads Button", panel, {0, -360}, {460, 140}, Sprites::BUTTON_BLUE, "Tonton Video");
  popup.adsButton = &video;
  D::Picture("Ads Icon", video.gameObject(), {-250, 40}, {90, 90}, "gacha_ads_badge");

  // The label stays empty; gem icon and price stand in for it.
  Engine::Button& buy = D::LabelledButton("Shop Button", panel, {0, -360}, {460, 140}, Sprites::BUTTON_GREEN, "");
  popup.shopButton = &buy;
  D::Picture("Gem", buy.gameObject(), {-120, 0}, {90, 90}, Sprites::ICON_GEM);
  popup.price = &W::TextWidget("Price", buy.gameObject(), {40, 0}, {260, 120}, 56);
}

}  // namespace

void UIPeriodicDialogTemplates::Register() { Engine::ObjectTemplate::Register(PATH, Build); }

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::Dialog
