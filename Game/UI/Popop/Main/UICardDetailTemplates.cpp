/*
 * Builds the widget trees behind the tenant and facility card popups and stores pointers to the
 * widgets in the popup component's fields. Both builders follow the same path: add the popup
 * component to the root, let BuildCommon create the panel with the shared widgets, then place the
 * kind's own parts on the panel it returns. The component has to exist first because BuildCommon
 * writes into it. The upgrade button, the next-level texts and the shop button start inactive, so
 * a fresh popup shows none of them until its own code turns them on.
 */
#include "Game/UI/Popop/Main/UICardDetailTemplates.h"

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Render/ParticleSystem.h"
#include "Framework/Package/Localization/LocalizationObject.h"
#include "Game/Art/FigureArt.h"
#include "Game/Art/InterfaceSprites.h"
#include "Game/Art/Palette.h"
#include "Game/UI/Popop/Dialog/DialogWidgets.h"
#include "Game/UI/Popop/Main/UIPopopMainFacility.h"
#include "Game/UI/Popop/Tenant/UIPopopTenantMain.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop::Main {

namespace {

using T = UICardDetailTemplates;
using D = Dialog::DialogWidgets;
using W = PopupWidgets;
using Sprites = Art::InterfaceSprites;

// Positions are centres measured from the panel's centre, so the picture column lies left and the
// info column right. With a panel 1100 high the lower edge is at -550, which puts the bar's centre
// 120 above it.
constexpr float kCardX = -210.0f;
constexpr float kInfoX = 200.0f;
constexpr float kBarY = -430.0f;
constexpr Engine::Color kUpgradeGreen{0.2f, 0.6f, 0.25f, 1.0f};

// Lists are looked up by RarityType through RaritySpriteSet::At, so RARITY_NAMES must keep the
// enum's order. One entry is pushed per name whatever Get returns, which keeps the positions
// aligned. The two lists of frames with a level stay empty here, so a lookup in them yields none.
void FillRarityArt(RaritySpriteSet& art) {
  for (const char* rarity : Sprites::RARITY_NAMES) {
    const std::string name(rarity);
    art.raritySprites.push_back(Sprites::Get("rarity_" + name));
    art.rarityFrames.push_back(Sprites::Get("card_frame_" + name));
    art.facilityRarityFrames.push_back(Sprites::Get("facility_frame_" + name));
  }
}

// The widgets both popups share: name, picture in its frame, level plate, bar and upgrade button.
template <class Popup>
Engine::GameObject& BuildCommon(Engine::GameObject& root, Popup& popup, Engine::Vector2 frameSize, const char* assetType) {
  Engine::GameObject& panel = D::Panel(root, T::PANEL_HEIGHT);
  popup.displayName = &D::Ink("Name", panel, {0, 460}, {760, 100}, 58);

  popup.spriteChanger = &D::AssetPicture("Picture", panel, {kCardX, 230}, {250, 250}, assetType);
  popup.baseFrame = &W::ImageWidget("Frame", panel, {kCardX, 220}, frameSize);

  // The plate is a separate object because the popup shows or hides the level text through its
  // parent. Were the text put straight on the panel, that switch would hide the whole panel.
  Engine::GameObject& levelPlate = W::Widget("Level Base", panel, {kInfoX, 390}, {300, 76});
  D::Sliced(levelPlate.AddComponent<Engine::Image>(), Sprites::BUTTON_BLUE).SetRaycastTarget(false);
  popup.level = &W::TextWidget("Level", levelPlate, {}, {300, 76}, 40);

  // Bar holds references, so the addresses taken below point at the real widgets and stay valid
  // after this local is gone.
  const W::Bar bar = W::ProgressBar("Progress Bar", panel, {0, kBarY}, {700, 70});
  popup.progressBar = &bar.slider;
  popup.progressBarFill = &bar.fill;
  popup.progressInfo = &D::Ink("Info", bar.slider.gameObject(), {}, {700, 70}, 36);
  popup.progressBarFillColor = {1.0f, 0.75f, 0.2f, 1.0f};
  popup.progressBarFillColorFull = {0.35f, 0.85f, 0.35f, 1.0f};

  // Shares the bar's centre, as the popup shows either the button or the bar. It starts inactive,
  // which leaves the bar visible at first.
  Engine::Button& upgrade = D::LabelledButton("Upgrade", panel, {0, kBarY}, {480, 130}, Sprites::BUTTON_GREEN, "Naik Level");
  popup.upgradeButton = &upgrade;
  popup.upgradeArrow = &D::Picture("Arrow", upgrade.gameObject(), {-190, 0}, {50, 60}, Sprites::BADGE_ARROW);
  upgrade.gameObject().SetActive(false);

  Engine::GameObject& poof = W::Widget("Poof", panel, {0, kBarY}, {200, 200});
  poof.AddComponent<Engine::ParticleSystem>(0.6f, 40.0f, 24);
  poof.SetActive(false);
  popup.poofEffect = &poof;
  FillRarityArt(popup.rarityArt);
  return panel;
}

// Styles a next-level text and hides it until the popup shows the coming effect. It returns the
// same text, so a call can wrap the widget's creation.
Engine::Text& Green(Engine::Text& text) {
  text.SetColor(kUpgradeGreen);
  text.gameObject().SetActive(false);
  return text;
}

// The localization object sits on the text it writes to and gets just the text type here. Which
// line of that type appears depends on the tenant, so it is left for the popup to choose.
Framework::Localization::LocalizationObject& Localised(Engine::GameObject& parent, const std::string& name, float y,
                                                       const char* type) {
  Engine::Text& line = D::Ink(name, parent, {0, y}, {800, 50}, 32);
  auto& text = line.gameObject().AddComponent<Framework::Localization::LocalizationObject>();
  text.TargetText = &line;
  text.StringType = type;
  return text;
}

void BuildTenant(Engine::GameObject& root) {
  auto& popup = root.AddComponent<Tenant::UIPopopTenantMain>();
  Engine::GameObject& panel = BuildCommon(root, popup, {300, 420}, Art::FigureArt::TENANT_CARD_ASSET_TYPE);
  // The frame is 300 by 420 around (-210, 220), so its upper left corner is (-360, 430). A 70 by
  // 70 badge centred at (-325, 395) fits exactly into that corner.
  popup.raritySprite = &W::ImageWidget("Rarity", panel, {kCardX - 115, 395}, {70, 70});

  D::Ink("Stay Label", panel, {kInfoX, 310}, {380, 50}, 30, "Lama Tinggal");
  popup.durationInfo = &D::Ink("Stay", panel, {kInfoX, 262}, {380, 56}, 40);
  D::Ink("Effect Label", panel, {kInfoX, 196}, {380, 50}, 30, "Efek Penghuni");
  popup.effectMultiplier = &D::Ink("Effect", panel, {kInfoX - 70, 140}, {220, 70}, 52);
  popup.effectMultiplierUpgrade = &Green(W::TextWidget("Effect Upgrade", panel, {kInfoX + 110, 140}, {200, 70}, 42));

  D::Ink("Facility Label", panel, {0, 30}, {800, 50}, 30, "Fasilitas yang Diperkuat");
  // Both passes append to the same four lists, so index k means the same slot in each of them. The
  // centres are at -40 and -130; with slots 84 high, a gap of 6 remains between them.
  for (int k = 0; k < 2; ++k) {
    Engine::GameObject& slot = W::Widget("Facility " + std::to_string(k), panel, {0, -40.0f - 90.0f * k}, {800, 84});
    D::Sliced(slot.AddComponent<Engine::Image>(), Sprites::PANEL_DARK).SetRaycastTarget(false);
    popup.facilityChangers.emplace_back(&D::AssetPicture("Picture", slot, {-350, 0}, {72, 72}, Art::FigureArt::FACILITY_ASSET_TYPE));
    // Light on the dark plate.
    Engine::Text& name = W::TextWidget("Name", slot, {-150, 0}, {320, 70}, 32);
    name.SetColor(Art::Palette::Paper);
    popup.facilityName.emplace_back(&name);
    Engine::Text& bonus = W::TextWidget("Bonus", slot, {120, 0}, {180, 70}, 34);
    bonus.SetColor(Art::Palette::Paper);
    popup.facilityBonusses.emplace_back(&bonus);
    Engine::Text& upgrade = Green(W::TextWidget("Bonus Upgrade", slot, {300, 0}, {180, 70}, 30));
    // Replaces the darker green set by Green, which is meant for the light panel, with a paler one
    // for the dark plate.
    upgrade.SetColor(Art::Palette::Hex(0x8FE39A));
    popup.facilityBonussesUpgrade.emplace_back(&upgrade);
  }

  // The biography and the locked hint take the same rectangle. Both are left active here, so the
  // choice between them falls to the popup.
  Engine::GameObject& bio = W::Widget("Biodata", panel, {0, -270}, {800, 170});
  popup.jobTitle = &Localised(bio, "Job", 55, T::JOB_TEXT_TYPE);
  popup.hobby = &Localised(bio, "Hobby", 0, T::HOBBY_TEXT_TYPE);
  popup.motto = &Localised(bio, "Motto", -55, T::MOTTO_TEXT_TYPE);
  popup.biodata = &bio;
  Engine::GameObject& locked = W::Widget("Biodata Locked", panel, {0, -270}, {800, 170});
  popup.mottoText = &D::Ink("Hint", locked, {}, {800, 170}, 30);
  popup.biodataLocked = &locked;
}

void BuildFacility(Engine::GameObject& root) {
  auto& popup = root.AddComponent<UIPopopMainFacility>();
  Engine::GameObject& panel = BuildCommon(root, popup, {340, 340}, Art::FigureArt::FACILITY_ASSET_TYPE);
  popup.rarityInfo = &W::ImageWidget("Rarity", panel, {kCardX - 130, 360}, {70, 70});

  // The icon covers x 40 to 140 and the value text starts at 150, so they sit side by side. The
  // next-level value goes below the current one.
  auto& icon = D::AssetPicture("Effect Icon", panel, {kInfoX - 110, 250}, {100, 100}, UIPopopMainFacility::EFFECT_ASSET_TYPE);
  popup.effectChanger = &icon;
  popup.effectPercentage = &D::Ink("Effect Value", panel, {kInfoX + 70, 268}, {240, 70}, 52);
  popup.effectPercentageUpgrade = &Green(W::TextWidget("Effect Upgrade", panel, {kInfoX + 70, 200}, {240, 60}, 40));
  popup.effect = &D::Ink("Effect", panel, {0, 10}, {820, 60}, 36);

  // Reaches down to -295 while the upgrade button's top is at -365, so the two do not overlap if
  // both are shown.
  Engine::Button& shop = D::LabelledButton("Shop", panel, {0, -230}, {480, 130}, Sprites::BUTTON_ORANGE, "Beli di Toko");
  shop.gameObject().SetActive(false);
  popup.shopButton = &shop;
}

}  // namespace

// Has to run before a popup is created from either path.
void UICardDetailTemplates::Register() {
  Engine::ObjectTemplate::Register(TENANT_PATH, BuildTenant);
  Engine::ObjectTemplate::Register(FACILITY_PATH, BuildFacility);
}

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::Main
