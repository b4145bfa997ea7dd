/*
 * Builds the object tree of the card reveal in code, wires its parts into UIPopopNewPacksMain and
 * writes the animation clips that time the reveal. The clips reach objects by path and the popup's
 * handlers by event name, so widget names, the path constants and the names subscribed in
 * UIPopopNewPacksMain::Awake must agree. Groups that depend on the kind of reveal are built
 * inactive, and the popup turns on the ones it needs.
 */
#include "Game/UI/Popop/NewPacks/UINewPacksTemplates.h"

#include <memory>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Render/AnimationCurve.h"
#include "Engine/Render/ClipProperty.h"
#include "Engine/Render/ParticleSystem.h"
#include "Game/Art/FigureArt.h"
#include "Game/Art/InterfaceSprites.h"
#include "Game/Art/Palette.h"
#include "Game/UI/Popop/Dialog/DialogWidgets.h"
#include "Game/UI/Popop/NewPacks/UIPopopNewPacksMain.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop::NewPacks {

namespace {

using T = UINewPacksTemplates;
using D = Dialog::DialogWidgets;
using W = Main::PopupWidgets;
using Sprites = Art::InterfaceSprites;

constexpr float kPictureY = 30.0f;
// The card's index is appended, so this must match the "Panel", "Cards" and "Card n" widgets made
// in Build and BuildCard.
constexpr const char* kCardPath = "Panel/Cards/Card ";
constexpr const char* kConfirmPath = "Panel/Confirm";

// Gives a face the full size of its card, so positions mean the same in a face as on the card
// itself. It starts hidden, since a card carries four faces and a reveal uses one.
Engine::GameObject& Face(const std::string& name, Engine::GameObject& card) {
  Engine::GameObject& group = W::Widget(name, card, {}, {T::CARD_WIDTH, T::CARD_HEIGHT});
  group.SetActive(false);
  return group;
}

// The face for cards that were granted: besides picture, frame and rarity it has the level and the
// progress bar that FillGranted writes.
NewPacksCardFace BuildFace(Engine::GameObject& card, const std::string& name, const char* assetType) {
  NewPacksCardFace face;
  Engine::GameObject& group = Face(name, card);
  face.group = &group;
  face.assetChanger = &D::AssetPicture("Picture", group, {0, kPictureY}, {230, 230}, assetType);
  face.frame = &W::ImageWidget("Frame", group, {0, kPictureY}, {290, 290});
  face.rarity = &W::ImageWidget("Rarity", group, {-125, kPictureY + 125}, {60, 60});
  face.level = &W::TextWidget("Level", group, {0, kPictureY + 126}, {130, 40}, 24);
  face.level->SetColor(Art::Palette::Paper);
  const W::Bar bar = W::ProgressBar("Slider", group, {0, -172}, {300, 36});
  face.slider = &bar.slider;
  face.sliderFill = &bar.fill;
  // Light over the dark plate the bar's empty part shows.
  face.sliderInfo = &W::TextWidget("Info", bar.slider.gameObject(), {}, {300, 36}, 26);
  face.sliderInfo->SetColor(Art::Palette::Paper);
  return face;
}

// The face for newly unlocked cards. It has no level or bar, because FillUnlocked reads no player
// record.
NewPacksSilhouette BuildSilhouette(Engine::GameObject& card, const std::string& name, const char* assetType) {
  NewPacksSilhouette face;
  Engine::GameObject& group = Face(name, card);
  face.group = &group;
  face.assetChanger = &D::AssetPicture("Picture", group, {0, kPictureY}, {220, 220}, assetType);
  face.frame = &W::ImageWidget("Frame", group, {0, kPictureY - 10}, {260, 320});
  face.rarity = &W::ImageWidget("Rarity", group, {-110, kPictureY + 130}, {60, 60});
  return face;
}

// Stacks both faces for tenants and both for facilities on one card, so any slot can show either
// kind without being rebuilt. Name, count, lock and badge belong to the card and serve whichever
// face is on.
UIPopopNewPacksPrefab& BuildCard(Engine::GameObject& parent, int index) {
  Engine::GameObject& root = W::Widget("Card " + std::to_string(index), parent, {}, {T::CARD_WIDTH, T::CARD_HEIGHT});
  UIPopopNewPacksPrefab& card = root.AddComponent<UIPopopNewPacksPrefab>();
  card.rect = &Engine::RectTransform::Of(root);
  card.tenant = BuildFace(root, "Tenant", Art::FigureArt::TENANT_CARD_ASSET_TYPE);
  card.facility = BuildFace(root, "Facility", Art::FigureArt::FACILITY_ASSET_TYPE);
  card.tenantSilhouette = BuildSilhouette(root, "Tenant Silhouette", Art::FigureArt::TENANT_CARD_ASSET_TYPE);
  card.facilitySilhouette = BuildSilhouette(root, "Facility Silhouette", Art::FigureArt::FACILITY_ASSET_TYPE);
  Engine::Image& lock = D::Picture("Lock", root, {0, kPictureY}, {120, 120}, Sprites::ICON_RANK);
  lock.gameObject().SetActive(false);
  card.lockAsset = &lock.gameObject();

  card.displayName = &W::TextWidget("Name", root, {0, -136}, {T::CARD_WIDTH, 46}, 32);
  card.displayName->SetColor(Art::Palette::Paper);
  card.count = &W::TextWidget("Count", root, {150, kPictureY + 110}, {110, 60}, 44);
  card.count->SetColor(Art::Palette::Hazard);
  // Hidden until CheckShowCardCount turns it on at the start of the button clip.
  card.count->gameObject().SetActive(false);

  Engine::GameObject& badge = W::Widget("Badge", root, {95, kPictureY + 165}, {190, 60});
  D::Sliced(badge.AddComponent<Engine::Image>(), Sprites::LABEL_NEW).SetRaycastTarget(false);
  card.badgeInfo = &W::TextWidget("Info", badge, {12, 0}, {170, 60}, 28);
  // Sits inside the badge, so hiding the badge hides it too; SetBadge turns it on for a level-up
  // only.
  card.badgeArrow = &D::Picture("Arrow", badge, {-72, 0}, {30, 36}, Sprites::BADGE_ARROW).gameObject();
  badge.SetActive(false);
  card.badgeRect = &badge;
  return card;
}

// Each pair is a time in seconds and the value at that time.
Engine::AnimationCurve Ease(std::initializer_list<std::pair<float, float>> points) {
  Engine::AnimationCurve curve;
  for (const auto& [time, value] : points) curve.AddKey(time, value);
  return curve;
}

// A show clip: the panel grows in, then the cards one after another, each followed by the event
// that checks whether it was the last; the confirm button stays out of sight until its own clip.
std::shared_ptr<Engine::AnimationClip> ShowClip(const char* name, float step) {
  // One step goes to the panel, one to each slot and one is left at the end. With a step of 0.25
  // and five slots the clip lasts 1.75 seconds and the last card is in at 1.5, so its event falls
  // before the clip ends.
  const float lead = step;
  const float length = lead + step * UIPopopNewPacksMain::CARD_SLOTS + step;
  auto clip = W::Clip(name, length);
  clip->SetCurve("Panel", Ease({{0.0f, 0.7f}, {lead * 0.8f, 1.03f}, {lead, 1.0f}}), Engine::ClipProperty::LocalScaleUniform());
  // Zero at both ends keeps the button at no size for the whole clip.
  clip->SetCurve(kConfirmPath, Ease({{0.0f, 0.0f}, {length, 0.0f}}), Engine::ClipProperty::LocalScaleUniform());
  // Index 0 stops a shine left from an earlier reveal; index 1 starts it, if the reveal calls for
  // one, once the panel has grown in.
  clip->AddEvent(0.0f, "PlayParticle", 0);
  clip->AddEvent(lead, "PlayParticle", 1);
  for (int k = 0; k < UIPopopNewPacksMain::CARD_SLOTS; ++k) {
    // At a step of 0.25, card 0 stays at zero until 0.25, overshoots to 1.1 at 0.425 and settles
    // at 0.5; card 1 starts just then and settles at 0.75.
    const float in = lead + step * static_cast<float>(k + 1);
    clip->SetCurve(kCardPath + std::to_string(k), Ease({{0.0f, 0.0f}, {in - step, 0.0f}, {in - step * 0.3f, 1.1f}, {in, 1.0f}}),
                   Engine::ClipProperty::LocalScaleUniform());
    // Passes the number of cards shown so far, not the slot index, so the handler can compare it
    // directly with the card count.
    clip->AddEvent(in, "CheckShowingPackAnimation", k + 1);
  }
  return clip;
}

void Build(Engine::GameObject& root) {
  W::Stretch(root);
  root.AddComponent<UIPopopDisabler>();
  Engine::Animation& animation = W::AddPopupClips(root);
  // Enabling the object does not start a clip, so one of the two shows has to be played by name.
  animation.SetPlayOnEnable(false);
  animation.AddClip(ShowClip("pop_show", T::CARD_STEP));
  animation.AddClip(ShowClip("pop_show_s", T::SPECIAL_CARD_STEP));
  auto button = W::Clip(UIPopopNewPacksMain::BUTTON_CLIP, W::SHOW_SECONDS);
  button->SetCurve(kConfirmPath, Ease({{0.0f, 0.0f}, {W::SHOW_SECONDS * 0.7f, 1.1f}, {W::SHOW_SECONDS, 1.0f}}),
                   Engine::ClipProperty::LocalScaleUniform());
  // The counts appear as the button begins to grow, and the idle clip takes over when it has
  // reached full size.
  button->AddEvent(0.0f, "CheckShowCardCount");
  button->AddEvent(W::SHOW_SECONDS, "PlayIdleAnimation");
  animation.AddClip(button);

  UIPopopNewPacksMain& popup = root.AddComponent<UIPopopNewPacksMain>();
  Engine::GameObject& panel = W::Widget("Panel", root, {}, {1040, 1640});
  // A dark plate keeps the game behind the overlay from showing through the cards' texts.
  D::Sliced(panel.AddComponent<Engine::Image>(), Sprites::PANEL_DARK).SetRaycastTarget(false);
  Engine::Image& pack = W::ImageWidget("Pack", panel, {0, 720}, {150, 170});
  pack.gameObject().SetActive(false);
  popup.facilityPack = &pack;
  Engine::GameObject& shine = W::Widget("Shine", panel, {0, 720}, {300, 300});
  Engine::ParticleSystem& particles = shine.AddComponent<Engine::ParticleSystem>(1.2f, 20.0f, 30);
  // Only PlayParticle starts the shine.
  particles.SetPlayOnAwake(false);
  popup.shineEffect = &particles;
  popup.description = &W::TextWidget("Description", panel, {0, -560}, {980, 80}, 40);
  popup.description->SetColor(Art::Palette::Paper);

  Engine::GameObject& cards = W::Widget("Cards", panel, {}, {1040, 1640});
  // Slot k must hold "Card k": OnEnable fills the slots in order and the show clips bring the
  // cards in by that number.
  for (int k = 0; k < UIPopopNewPacksMain::CARD_SLOTS; ++k) popup.packs[static_cast<std::size_t>(k)] = &BuildCard(cards, k);

  Engine::Button& confirm = D::LabelledButton("Confirm", panel, {0, -690}, {420, 130}, Sprites::BUTTON_GREEN, "OKE");
  popup.confirmButton = &confirm;

  // Indexed by mode, so the order is fixed: new tenants, new facilities, new rooms, then granted
  // tenant cards and granted facility cards.
  popup.descriptionTexts = {"Penghuni baru kini bisa kamu dapatkan!", "Fasilitas baru telah terbuka!", "Kamar baru telah terbuka!",
                            "Kartu penghuni telah bertambah!", "Kartu fasilitas telah bertambah!"};
  // Entry 1 is used when the first granted facility is gold, entry 0 otherwise.
  popup.packSprites = {Sprites::Get("gacha_card_back"), Sprites::Get("card_bg_gold")};
  popup.shardFullColor = {0.35f, 0.85f, 0.35f, 1.0f};
  popup.shardDefaultColor = {1.0f, 0.75f, 0.2f, 1.0f};
  // The five lists grow together in the order of RARITY_NAMES, so one position means the same
  // rarity in each. The popup looks them up by rarity number, so that order must follow the
  // numbers.
  for (const char* rarity : Sprites::RARITY_NAMES) {
    const std::string name(rarity);
    popup.rarityArt.raritySprites.push_back(Sprites::Get("rarity_" + name));
    popup.rarityArt.rarityFrames.push_back(Sprites::Get("card_frame_" + name));
    popup.rarityArt.facilityRarityFrames.push_back(Sprites::Get("facility_frame_" + name));
    popup.rarityArt.rarityFramesWithLevel.push_back(Sprites::Get("card_frame_level_" + name));
    popup.rarityArt.facilityRarityFramesWithLevel.push_back(Sprites::Get("facility_frame_level_" + name));
  }
}

}  // namespace

// Hands over Build as a function; no object is created here.
void UINewPacksTemplates::Register() { Engine::ObjectTemplate::Register(PATH, Build); }

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::NewPacks
