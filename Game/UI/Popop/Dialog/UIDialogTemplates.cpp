/*
 * Builds the widget trees of five dialogs in code and registers each builder under its popup path.
 * A builder gets an empty root, lets D::Panel stretch it and add the clips and the panel, then
 * adds the dialog's own component and stores pointers to the new widgets in that component's
 * references. The component can therefore work without searching the tree, but a reference skipped
 * here stays unset. Positions are relative to the parent's centre with y upwards: on a panel 1000
 * high the title sits at 1000 / 2 - 90 = 410.
 */
#include "Game/UI/Popop/Dialog/UIDialogTemplates.h"

#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Character/CharacterTemplates.h"
#include "Game/UI/Popop/Dialog/DialogWidgets.h"
#include "Game/UI/Popop/Dialog/UIPopopDialogPrestige.h"
#include "Game/UI/Popop/Dialog/UIPopopDialogPrestigeSkip.h"
#include "Game/UI/Popop/Dialog/UIPopopDialogPurchase.h"
#include "Game/UI/Popop/Dialog/UIPopopDialogQuit.h"
#include "Game/UI/Popop/Dialog/UIPopopDialogStaff.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop::Dialog {

namespace {

using D = DialogWidgets;
using W = Main::PopupWidgets;
using Sprites = Art::InterfaceSprites;

// Gives the rect of the object that carries a component, for references that hold a transform
// although the widget builders return an image.
Engine::RectTransform& Rect(Engine::Component& part) { return Engine::RectTransform::Of(part.gameObject()); }

// The gem and the video variant share one tree. Their contents both lie at y -110 and their
// buttons both at y -360, so they cover each other unless the popup hides one pair.
void BuildSkip(Engine::GameObject& root) {
  constexpr float height = 1000;
  // Has to come first: D::Panel adds the popup clips to the root, and the Animation fetched below
  // is dereferenced without a check.
  Engine::GameObject& panel = D::Panel(root, height);
  // The shine plays with the show clip, half-way in.
  Engine::Animation& clips = *root.GetComponent<Engine::Animation>();
  // Both show clips are made here so that each carries the particle event at its own middle:
  // SHOW_SECONDS / 2 for pop_show, and a full SHOW_SECONDS for pop_show_s, which lasts twice as
  // long.
  for (const auto& [name, seconds] : {std::pair{"pop_show", W::SHOW_SECONDS}, std::pair{"pop_show_s", W::SHOW_SECONDS * 2}}) {
    auto clip = W::Clip(name, seconds);
    clip->AddEvent(seconds / 2, UIPopopDialogPrestigeSkip::PARTICLE_EVENT);
    clips.AddClip(clip);
  }
  auto& popup = root.AddComponent<UIPopopDialogPrestigeSkip>();
  D::Title(panel, height, "Percepatan Renovasi");

  Engine::GameObject& baloon = W::Widget("Baloon", panel, {0, 240}, {300, 130});
  // With the raycast target off, this decoration takes no pointer hits; the dark plates of the
  // other dialogs do the same.
  D::Sliced(baloon.AddComponent<Engine::Image>(), Sprites::BUTTON_ORANGE).SetRaycastTarget(false);
  popup.baloon = &Engine::RectTransform::Of(baloon);
  popup.percentage = &W::TextWidget("Percentage", baloon, {}, {300, 130}, 64);
  Engine::Image& icon = D::Picture("Icon", panel, {432.05f, -87.892f}, {150, 150}, "collectible_building");
  popup.icon = &Rect(icon);
  // The shine is a child of the icon, so it stays centred on it when the popup moves or scales the
  // icon's rect.
  Engine::GameObject& shine = W::Widget("Shine", icon.gameObject(), {}, {150, 150});
  popup.shineEffect = &shine.AddComponent<Engine::ParticleSystem>(0.8f, 0.0f, 16);
  popup.description = &D::Ink("Description", panel, {0, 80}, {760, 150}, 40);

  Engine::GameObject& gems = W::Widget("Gem Content", panel, {0, -110}, {500, 120});
  popup.gemContent = &gems;
  popup.gemIcon = &Rect(D::Picture("Gem Icon", gems, {-90, 0}, {100, 100}, Sprites::ICON_GEM));
  popup.gemValue = &D::Ink("Gem Value", gems, {60, 0}, {200, 110}, 64);

  Engine::GameObject& ads = W::Widget("Ads Content", panel, {0, -110}, {760, 120});
  popup.adsContent = &ads;
  popup.valueBefore = &D::Ink("Before", ads, {-220, 0}, {300, 100}, 52);
  D::Picture("Arrow", ads, {0, 0}, {60, 70}, Sprites::BADGE_ARROW);
  popup.valueAfter = &D::Ink("After", ads, {220, 0}, {300, 100}, 52);

  popup.gemButton = &D::LabelledButton("Gem Button", panel, {0, -360}, {460, 140}, Sprites::BUTTON_GREEN, "Selesaikan");
  Engine::Button& video = D::LabelledButton("Ads Button", panel, {0, -360}, {460, 140}, Sprites::BUTTON_BLUE, "Tonton Video");
  popup.adsButton = &video;
  // Being a child of the button, the badge is shown and hidden with it. Its centre at x -250 lies
  // outside the button's left edge at -230, so it hangs over the upper left corner.
  popup.adsIcon = &Rect(D::Picture("Ads Icon", video.gameObject(), {-250, 40}, {90, 90}, "gacha_ads_badge"));
  // Entry 0 belongs to the gem variant and entry 1 to the video variant; keep this order when
  // editing the texts.
  popup.descriptionTexts = {"Selesaikan pembangunan gedung ini\nsekarang juga dengan permata!",
                            "Tonton video untuk memangkas sisa\nwaktu pembangunan menjadi setengahnya!"};
}

// Sets the present and the next staff level side by side. The cards are 300 wide at x -210 and
// 210, which leaves a gap from -60 to 60 for the 60 wide arrow.
void BuildStaff(Engine::GameObject& root) {
  constexpr float height = 1000;
  Engine::GameObject& panel = D::Panel(root, height);
  auto& popup = root.AddComponent<UIPopopDialogStaff>();
  D::Title(panel, height, "Rekrut Staf");
  // Both pictures use the same asset type and differ only in the value that is set on their
  // AssetChanger later.
  const std::string staff = Character::CharacterTemplates::STAFF_ASSET_TYPE;
  Engine::GameObject& now = W::Widget("Current", panel, {-210, 150}, {300, 360});
  D::Sliced(now.AddComponent<Engine::Image>(), Sprites::PANEL_DARK).SetRaycastTarget(false);
  popup.currentStaff = &D::AssetPicture("Picture", now, {0, 30}, {240, 240}, staff);
  popup.currentLevel = &W::TextWidget("Level", now, {0, -140}, {280, 70}, 40);
  // Light on the dark cards.
  popup.currentLevel->SetColor(Art::Palette::Paper);
  D::Picture("Arrow", panel, {0, 150}, {60, 70}, Sprites::BADGE_ARROW);
  Engine::GameObject& next = W::Widget("Next", panel, {210, 150}, {300, 360});
  D::Sliced(next.AddComponent<Engine::Image>(), Sprites::PANEL_DARK).SetRaycastTarget(false);
  popup.nextStaff = &D::AssetPicture("Picture", next, {0, 30}, {240, 240}, staff);
  popup.nextLevel = &W::TextWidget("Level", next, {0, -140}, {280, 70}, 40);
  popup.nextLevel->SetColor(Art::Palette::Paper);
  popup.description = &D::Ink("Description", panel, {0, -130}, {780, 130}, 38);
  // The label is empty because a coin and a price take its place. The coin covers x -190 to -110
  // and the price box -110 to 190, so they meet without overlapping.
  Engine::Button& confirm = D::LabelledButton("Confirm", panel, {0, -360}, {460, 150}, Sprites::BUTTON_GREEN, "");
  popup.confirmButton = &confirm;
  D::Picture("Coin", confirm.gameObject(), {-150, 0}, {80, 80}, Sprites::ICON_COIN);
  popup.price = &W::TextWidget("Price", confirm.gameObject(), {40, 0}, {300, 120}, 52);
  // Entry 0 speaks of hiring the first staff member, entry 1 of raising the level. The token
  // [Value] is left in the text as a placeholder for the multiplier, so it must survive any
  // rewording.
  popup.descriptionTexts = {"Rekrut staf pertama untuk mengumpulkan\nsewa kamar ini secara otomatis!",
                            "Tingkatkan staf agar pendapatan\nkamar ini menjadi x[Value]!"};
}

// Makes one reward card, an icon above a caption, and returns its object so that the popup can
// address the card as a whole.
Engine::GameObject& Reward(const std::string& name, Engine::GameObject& parent, float x, const char* icon,
                           const std::string& text) {
  Engine::GameObject& reward = W::Widget(name, parent, {x, 0}, {190, 230});
  D::Sliced(reward.AddComponent<Engine::Image>(), Sprites::PANEL_DARK).SetRaycastTarget(false);
  D::Picture("Icon", reward, {0, 30}, {120, 120}, icon);
  W::TextWidget("Text", reward, {0, -75}, {180, 60}, 30, text).SetColor(Art::Palette::Paper);
  return reward;
}

// Warns of what a prestige resets and shows what it brings, with one card for each kind of reward.
void BuildPrestige(Engine::GameObject& root) {
  constexpr float height = 1050;
  Engine::GameObject& panel = D::Panel(root, height);
  auto& popup = root.AddComponent<UIPopopDialogPrestige>();
  D::Title(panel, height, "Naik Peringkat?");
  D::Ink("Warning", panel, {0, 250}, {780, 200}, 38,
         "Semua gedung, kamar dan uangmu akan\ndiulang dari awal. Penghuni dan\nfasilitas tetap milikmu.");
  // The cards stand 210 apart and are 190 wide, leaving gaps of 20. The row runs from -410 to 410
  // and so fits the 840 of this container; a fifth card would need new spacing.
  Engine::GameObject& rewards = W::Widget("Rewards", panel, {0, -20}, {840, 240});
  popup.rankReward = &Reward("Rank Reward", rewards, -315, Sprites::ICON_RANK, "Peringkat");
  popup.incomeReward = &Reward("Income Reward", rewards, -105, Sprites::ICON_INCOME, "Pendapatan");
  popup.tenantReward = &Reward("Tenant Reward", rewards, 105, "rarity_gold", "Penghuni");
  popup.facilityReward = &Reward("Facility Reward", rewards, 315, "rarity_silver", "Fasilitas");
  popup.noButton = &D::LabelledButton("No", panel, {-200, -380}, {340, 140}, Sprites::BUTTON_RED, "Tidak");
  popup.yesButton = &D::LabelledButton("Yes", panel, {200, -380}, {340, 140}, Sprites::BUTTON_GREEN, "Ya");
}

// Only the buy button is handed to the popup, as title, picture and text are fixed here.
void BuildPurchase(Engine::GameObject& root) {
  constexpr float height = 1000;
  Engine::GameObject& panel = D::Panel(root, height);
  auto& popup = root.AddComponent<UIPopopDialogPurchase>();
  D::Title(panel, height, "Permata Kurang");
  D::Picture("Gem", panel, {0, 110}, {180, 180}, Sprites::ICON_GEM);
  D::Ink("Description", panel, {0, -70}, {760, 130}, 40, "Permatamu tidak cukup.\nBeli permata sekarang?");
  popup.buyButton = &D::LabelledButton("Buy", panel, {0, -270}, {460, 140}, Sprites::BUTTON_GREEN, "Beli Permata");
}

// A lower panel than the others: at height 700 the title lies at y 260, and the buttons end at
// -290, 60 above the panel's lower edge at -350.
void BuildQuit(Engine::GameObject& root) {
  constexpr float height = 700;
  Engine::GameObject& panel = D::Panel(root, height);
  auto& popup = root.AddComponent<UIPopopDialogQuit>();
  D::Title(panel, height, "Keluar Permainan");
  D::Ink("Description", panel, {0, 40}, {760, 150}, 42, "Yakin ingin keluar dari permainan?");
  popup.noButton = &D::LabelledButton("No", panel, {-200, -220}, {340, 140}, Sprites::BUTTON_RED, "Tidak");
  popup.yesButton = &D::LabelledButton("Yes", panel, {200, -220}, {340, 140}, Sprites::BUTTON_GREEN, "Ya");
}

}  // namespace

// The builders are local to this file, so this is the only way to them. Each path must match the
// popup table's entry, or the dialog is not found under it.
void UIDialogTemplates::Register() {
  Engine::ObjectTemplate::Register(SKIP_PATH, BuildSkip);
  Engine::ObjectTemplate::Register(STAFF_PATH, BuildStaff);
  Engine::ObjectTemplate::Register(PRESTIGE_PATH, BuildPrestige);
  Engine::ObjectTemplate::Register(PURCHASE_PATH, BuildPurchase);
  Engine::ObjectTemplate::Register(QUIT_PATH, BuildQuit);
}

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::Dialog
