/*
 * Builds the object tree of the offline earning popup and registers that builder under the PATH of
 * its class. Build makes the panel, adds the UIPopopMainOffline component to the root, then
 * creates the widgets and stores in the component those it has to reach later. A widget that is
 * not stored here, such as the sentence above the earning plate, stays as built.
 */
#include "Game/UI/Popop/Main/UIOfflineTemplates.h"

#include "Engine/Core/ObjectTemplate.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Art/InterfaceArt.h"
#include "Game/UI/Popop/Dialog/DialogWidgets.h"
#include "Game/UI/Popop/Main/UIPopopMainOffline.h"
#include "Game/UI/UIMainTemplates.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop::Main {

namespace {

using D = Dialog::DialogWidgets;
using W = PopupWidgets;
using Sprites = Art::InterfaceSprites;

void Build(Engine::GameObject& root) {
  constexpr float height = 1100;
  Engine::GameObject& panel = D::Panel(root, height);
  auto& popup = root.AddComponent<UIPopopMainOffline>();
  D::Title(panel, height, "Pendapatan Offline");
  // The title is built with the first of these texts, so the two literals must stay equal.
  popup.headerTexts = {"Pendapatan Offline", "Lompatan Waktu"};

  D::Ink("Away", panel, {0, 360}, {780, 60}, 36, "Selama kamu pergi, kamarmu menghasilkan");
  Engine::GameObject& earning = W::Widget("Earning", panel, {0, 200}, {700, 220});
  // The plate is only a backdrop, so it is kept out of pointer hits.
  D::Sliced(earning.AddComponent<Engine::Image>(), Sprites::PANEL_DARK).SetRaycastTarget(false);
  Engine::Image& coin = D::Picture("Coin", earning, {-250, 0}, {140, 140}, Sprites::ICON_COIN);
  popup.icon = &coin.transform();
  popup.money = &W::TextWidget("Money", earning, {70, 20}, {480, 110}, 64);
  popup.money->SetColor(Art::Palette::Coin);
  popup.time = &W::TextWidget("Time", earning, {70, -60}, {480, 60}, 32);
  popup.time->SetColor(Art::Palette::Paper);

  Engine::GameObject& rank = W::Widget("Rank", panel, {0, -110}, {700, 260});
  popup.emblemChanger = &D::AssetPicture("Emblem", rank, {-230, 0}, {220, 220}, UIMainTemplates::RANK_EMBLEM_ASSET_TYPE);
  // The badge shares the emblem's position and is smaller, 120 against 220, so the two move
  // together.
  popup.rankChanger =
      &D::AssetPicture("Badge", rank, {-230, 0}, {120, 120}, Art::InterfaceArt::RANK_BADGE_ASSET_TYPE);
  popup.rankInfo = &D::Ink("Rank Info", rank, {110, 40}, {440, 80}, 52);
  popup.rankTitle = &D::Ink("Rank Title", rank, {110, -40}, {440, 70}, 38);

  popup.collectButton = &D::LabelledButton("Collect", panel, {0, -400}, {420, 140}, Sprites::BUTTON_GREEN, "Ambil");
}

}  // namespace

void UIOfflineTemplates::Register() { Engine::ObjectTemplate::Register(PATH, Build); }

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::Main
