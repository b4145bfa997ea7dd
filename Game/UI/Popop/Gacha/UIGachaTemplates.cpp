/*
 * Builds the object tree of the gacha popup in code and registers the builder under a path. Build
 * lays out the panel, has BuildCard make the two cards, then adds the video badge to the second
 * one and hands the main component its references, texts and rarity art. The cards must exist
 * before the spotlight and the badge are added, because both are attached through the elements
 * list. Positions come partly from UIPopopGachaMain's own constants, so the layout and the code
 * that moves the cards share the same numbers.
 */
#include "Game/UI/Popop/Gacha/UIGachaTemplates.h"

#include <memory>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectMask.h"
#include "Framework/Package/Asset/AssetChanger.h"
#include "Game/Art/InterfaceSprites.h"
#include "Game/Art/Palette.h"
#include "Game/Character/CharacterTemplates.h"
#include "Game/Tutorial/TutorialSpotlightable.h"
#include "Game/UI/Popop/Gacha/UIPopopGachaMain.h"
#include "Game/UI/Popop/Gacha/UIPopopGachaPrefab.h"
#include "Game/UI/Popop/Main/PopupWidgets.h"
#include "Game/UI/Popop/UIPopopDisabler.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop::Gacha {

namespace {

using T = UIGachaTemplates;
using W = Main::PopupWidgets;

using Sprites = Art::InterfaceSprites;

std::shared_ptr<const Engine::Sprite> ArtSprite(const std::string& name) { return Sprites::Get(name); }

// The card keeps pointers to parts created under its own root object, so it must not outlive that
// tree. Index 0 is placed at CARD_SIDE_X and the other card at its negative, mirrored about the
// centre.
UIPopopGachaPrefab& BuildCard(Engine::GameObject& parent, int index) {
  const Engine::Vector2 size{T::CARD_WIDTH, T::CARD_HEIGHT};
  Engine::Button& button = W::ButtonWidget("Card " + std::to_string(index), parent,
                                           {index == 0 ? UIPopopGachaMain::CARD_SIDE_X : -UIPopopGachaMain::CARD_SIDE_X, UIPopopGachaMain::CARD_Y}, size);
  Engine::GameObject& root = button.gameObject();
  // The card's own image only takes the press; its background and frame draw it.
  root.GetComponent<Engine::Image>()->SetColor(Engine::Color::Clear());
  UIPopopGachaPrefab& card = root.AddComponent<UIPopopGachaPrefab>();
  card.rect = &Engine::RectTransform::Of(root);
  card.button = &button;
  card.background = &W::ImageWidget("Background", root, {}, size);
  // Warm paper while no rarity is drawn yet, a light warm tint over the rarity's background after.
  card.background->SetColor(Art::Palette::Paper);

  // The photo and the card back move inside a window that clips them.
  Engine::GameObject& window = W::Widget("Window", root, {0, 40}, {T::CARD_WIDTH - 40, T::CARD_HEIGHT - 160});
  // The window is 160 shorter than the card and sits 40 above its centre, which leaves 40 free at
  // the top and 120 at the bottom. The name, centred 60 above the bottom edge, falls in the middle
  // of that lower strip.
  window.AddComponent<Engine::RectMask>();
  // The photo starts at OUTSIDE_POS while the card back starts at ORIGIN_POS, so the back is what
  // a new card shows.
  Engine::Image& photo = W::ImageWidget("Photo", window, {0, UIPopopGachaMain::OUTSIDE_POS}, {400, 400});
  card.photo = &photo;
  card.photoRect = &Engine::RectTransform::Of(photo.gameObject());
  // The changer sits on the photo's object and also targets its image, so changing the asset value
  // swaps the picture without touching the layout.
  auto& changer = photo.gameObject().AddComponent<Framework::Asset::AssetChanger>();
  changer.AssetType = Character::CharacterTemplates::TENANT_ASSET_TYPE;
  changer.TargetImage = &photo;
  changer.AssetValue = "1";
  card.photoChanger = &changer;
  Engine::Image& back = W::ImageWidget("Placeholder", window, UIPopopGachaMain::ORIGIN_POS, {T::CARD_WIDTH - 40, T::CARD_HEIGHT - 160});
  back.SetSprite(ArtSprite("gacha_card_back"));
  card.placeholder = &Engine::RectTransform::Of(back.gameObject());

  card.baseFrame = &W::ImageWidget("Frame", root, {}, size);
  Engine::Text& name = W::TextWidget("Name", root, {0, -T::CARD_HEIGHT / 2 + 60}, {T::CARD_WIDTH - 40, 70}, 40);
  // The name and the "BARU!" label are built inactive, so a new card shows neither until they are
  // switched on.
  name.gameObject().SetActive(false);
  card.displayName = &name;
  card.level = &W::TextWidget("Level", root, {0, T::CARD_HEIGHT / 2 - 40}, {200, 50}, 30);
  // The centre lies 70 inside the card's right edge and the label is 140 wide, so its right side
  // is flush with the card's.
  Engine::GameObject& label = W::Widget("Label", root, {T::CARD_WIDTH / 2 - 70, T::CARD_HEIGHT / 2 - 50}, {140, 60});
  Engine::Image& tag = label.AddComponent<Engine::Image>();
  tag.SetSprite(ArtSprite(Sprites::LABEL_NEW));
  tag.SetType(Engine::Image::Type::Sliced);
  // The tag lies over part of the card, so it must not catch presses meant for the card's button.
  tag.SetRaycastTarget(false);
  W::TextWidget("Text", label, {}, {140, 60}, 28, "BARU!");
  label.SetActive(false);
  card.label = &label;
  return card;
}

void Build(Engine::GameObject& root) {
  W::Stretch(root);
  root.AddComponent<UIPopopDisabler>();
  Engine::Animation& animation = W::AddPopupClips(root);
  // Enabling the object alone starts no clip; the popup's clips have to be played explicitly.
  animation.SetPlayOnEnable(false);
  auto offer = W::Clip(UIPopopGachaMain::ADS_CLIP, T::ADS_CLIP_SECONDS);
  // The event sits at time 0, so it fires as the clip starts. It is matched by name, so renaming
  // its handler means changing this string too.
  offer->AddEvent(0.0f, "ShowAdsCard");
  animation.AddClip(offer);

  Engine::GameObject& panel = W::Widget("Panel", root, {}, {T::REFERENCE_WIDTH, T::REFERENCE_HEIGHT});
  // A dark plate under the title, the cards and the hint, so that the rooms and their labels
  // behind the overlay never show through the text.
  Engine::Image& plate = W::ImageWidget("Plate", panel, {0, T::PLATE_CENTRE_Y}, {T::PLATE_WIDTH, T::PLATE_HEIGHT});
  plate.SetSprite(ArtSprite(Sprites::PANEL_DARK));
  plate.SetType(Engine::Image::Type::Sliced);
  W::TextWidget("Title", panel, {0, 700}, {900, 120}, 64, "Pilih Penghuni").SetColor(Art::Palette::Paper);
  Engine::GameObject& cards = W::Widget("Cards", panel, {}, {T::REFERENCE_WIDTH, T::CARD_HEIGHT + 100});

  UIPopopGachaMain& gacha = root.AddComponent<UIPopopGachaMain>();
  // The order matters: element 0 gets the tutorial spotlight and element 1 the video badge.
  for (int i = 0; i < 2; ++i) gacha.elements.emplace_back(&BuildCard(cards, i));
  // The first gacha's lesson has the free card picked through its highlight.
  gacha.elements[0]->gameObject().AddComponent<Tutorial::TutorialSpotlightable>().id = Tutorial::TutorialSpotlightable::GACHA_CARD;

  Engine::GameObject& second = gacha.elements[1]->gameObject();
  // As a child of the second card, the badge moves with it. Its centre is 10 below the card's
  // bottom edge and it is 90 high, so it overlaps the card by 35 and hangs 55 below it.
  Engine::GameObject& badge = W::Widget("Ads", second, {0, -T::CARD_HEIGHT / 2 - 10}, {200, 90});
  badge.AddComponent<Engine::Image>().SetSprite(ArtSprite("gacha_ads_badge"));
  W::TextWidget("Text", badge, {}, {200, 90}, 32, "Tonton Video");
  Engine::Animation& idle = badge.AddComponent<Engine::Animation>();
  // The idle loop is set as the default clip but does not start by itself; adsAnim is kept so that
  // it can be started later.
  idle.SetPlayOnEnable(false);
  auto loop = W::Clip("ads_idle", T::ADS_IDLE_SECONDS, Engine::WrapMode::Loop);
  idle.AddClip(loop);
  idle.SetDefaultClip(loop);
  gacha.adsRect = &Engine::RectTransform::Of(badge);
  gacha.adsAnim = &idle;

  gacha.hint = &W::TextWidget("Hint", panel, {0, T::HINT_Y}, {960, 100}, 40);
  gacha.hint->SetColor(Art::Palette::Paper);
  // The order is fixed by index: 0 offers the video for the second card, 1 asks for one card to be
  // picked.
  gacha.descriptionTexts = {"Tonton video untuk membuka kartu kedua, atau pilih kartu pertama",
                            "Pilih satu kartu untuk menjadi penghuni kamar"};
  gacha.grayscaleMaterial = std::make_shared<Engine::Material>("Grayscale");
  // Both lists are filled in one pass, so the same index gives the background and the frame of the
  // same rarity. Adding to only one of them would pair the wrong art.
  for (const char* rarity : Sprites::RARITY_NAMES) {
    gacha.rarityArt.raritySprites.push_back(ArtSprite(std::string("card_bg_") + rarity));
    gacha.rarityArt.rarityFrames.push_back(ArtSprite(std::string("card_frame_") + rarity));
  }
}

}  // namespace

// Build is handed over as a function and not called here, so PATH has to be registered before
// anything asks for this popup by its path.
void UIGachaTemplates::Register() { Engine::ObjectTemplate::Register(PATH, Build); }

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::Gacha
