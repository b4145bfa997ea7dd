/*
 * Builds the widget trees of three popups in code: the new-rank popup, the prestige information
 * and the building hint. Each builder gets a root object, lays a panel under it, adds the popup
 * component to the root and then points that component's fields at the child widgets it creates.
 * The fields are assigned after AddComponent returns, so nothing the component does while being
 * added can rely on them. Register ties each builder to its path, and the builders share no state.
 */
#include "Game/UI/Popop/UIRankTemplates.h"

#include "Engine/Core/ObjectTemplate.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Art/InterfaceArt.h"
#include "Game/UI/Popop/Dialog/DialogWidgets.h"
#include "Game/UI/Popop/Main/UIPopopMainPrestige.h"
#include "Game/UI/Popop/UIPopopMainHint.h"
#include "Game/UI/Popop/UIPopopMainRank.h"
#include "Game/UI/UIMainTemplates.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop {

namespace {

using D = Dialog::DialogWidgets;
using W = Main::PopupWidgets;
using Sprites = Art::InterfaceSprites;

void BuildRank(Engine::GameObject& root) {
  constexpr float height = 1100;
  Engine::GameObject& panel = D::Panel(root, height);
  auto& popup = root.AddComponent<UIPopopMainRank>();
  popup.rankHeader = &D::Title(panel, height, "Peringkat Baru!");
  Engine::GameObject& frame = W::Widget("Frame", panel, {0, 170}, {380, 380});
  // The emblem fills the whole 380 by 380 frame and the badge is created after it in the same
  // frame, at 200 by 200, so the emblem leaves a border of 90 around it.
  popup.frameChanger = &D::AssetPicture("Emblem", frame, {}, {380, 380}, UIMainTemplates::RANK_EMBLEM_ASSET_TYPE);
  Framework::Asset::AssetChanger& icon =
      D::AssetPicture("Badge", frame, {0, 0}, {200, 200}, Art::InterfaceArt::RANK_BADGE_ASSET_TYPE);
  // The changer and the rect are two handles on one badge object: the first swaps its picture, the
  // second gives its layout.
  popup.iconChanger = &icon;
  popup.iconRect = &Engine::RectTransform::Of(icon.gameObject());
  // Only the pattern is stored here, with {{value}} as the place for the number; the label created
  // next gets no text of its own.
  popup.rankInfoTemplate = "Peringkat {{value}}";
  popup.rankInfo = &D::Ink("Info", panel, {0, -100}, {800, 130}, 56);
  popup.rankTitle = &D::Ink("Rank Title", panel, {0, -220}, {800, 90}, 48);
  popup.confirmButton = &D::LabelledButton("Confirm", panel, {0, -420}, {420, 140}, Sprites::BUTTON_GREEN, "Lanjut");
}

// Makes one dark tile with an icon and a caption, and returns the tile's rect rather than the
// icon's, so whatever the popup does with it covers the whole tile. The tile ignores raycasts.
Engine::RectTransform& Decoration(const std::string& name, Engine::GameObject& panel, float x, const char* icon,
                                  const std::string& text) {
  Engine::GameObject& item = W::Widget(name, panel, {x, 120}, {240, 260});
  D::Sliced(item.AddComponent<Engine::Image>(), Sprites::PANEL_DARK).SetRaycastTarget(false);
  D::Picture("Icon", item, {0, 30}, {110, 110}, icon);
  W::TextWidget("Text", item, {0, -80}, {230, 70}, 30, text).SetColor(Art::Palette::Paper);
  return Engine::RectTransform::Of(item);
}

void BuildPrestige(Engine::GameObject& root) {
  constexpr float height = 1000;
  Engine::GameObject& panel = D::Panel(root, height);
  auto& popup = root.AddComponent<Main::UIPopopMainPrestige>();
  D::Title(panel, height, "Tentang Naik Peringkat");
  // The tiles sit 270 apart and are 240 wide, which leaves a gap of 30; a wider tile needs a wider
  // step.
  popup.upgradeRect = &Decoration("Upgrade", panel, -270, Sprites::ICON_RANK, "Batas level naik");
  popup.facilityRect = &Decoration("Facility", panel, 0, "rarity_silver", "Fasilitas baru");
  popup.incomeRect = &Decoration("Income", panel, 270, Sprites::ICON_INCOME, "Pendapatan naik");
  popup.previousCap = &D::Ink("Previous Cap", panel, {-200, -130}, {300, 70}, 36);
  popup.nextCap = &D::Ink("Next Cap", panel, {200, -130}, {300, 70}, 36);
  D::Ink("Description", panel, {0, -220}, {780, 110}, 36, "Naik peringkat mengulang kompleksmu\ndengan hadiah baru.");
  popup.confirmButton = &D::LabelledButton("Confirm", panel, {0, -380}, {420, 140}, Sprites::BUTTON_GREEN, "Naik Peringkat");
}

void BuildHint(Engine::GameObject& root) {
  constexpr float height = 700;
  Engine::GameObject& panel = D::Panel(root, height);
  auto& popup = root.AddComponent<UIPopopMainHint>();
  popup.vornName = &D::Ink("Vorn Name", panel, {0, 200}, {780, 110}, 56);
  popup.highlightDesc = &D::Ink("Description", panel, {0, 40}, {700, 140}, 38, "Ketuk gedung ini untuk melihatnya.");
  Engine::Image& pointer = D::Picture("Pointer", panel, {432.05f, -87.892f}, {110, 130}, Sprites::BADGE_ARROW);
  // The popup keeps the pointer's rect, not its image, so the pointer can be placed without
  // touching the picture.
  popup.spriteRect = &Engine::RectTransform::Of(pointer.gameObject());
  popup.confirmButton = &D::LabelledButton("Confirm", panel, {0, -220}, {420, 140}, Sprites::BUTTON_GREEN, "Oke");
}

}  // namespace

void UIRankTemplates::Register() {
  Engine::ObjectTemplate::Register(RANK_PATH, BuildRank);
  Engine::ObjectTemplate::Register(PRESTIGE_PATH, BuildPrestige);
  Engine::ObjectTemplate::Register(HINT_PATH, BuildHint);
}

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop
