/*
 * Builds the popup that presents a collectible: a stack of overlapping picture groups, with a
 * name, description, badge and confirm button that they share. Build adds the popup component to
 * the root and then fills its fields with the widgets, sprites, colours and texts it works with.
 * The picture groups start inactive, so the popup's own code decides which of them appears. Asset
 * changers get their asset type and target image here, but not which picture to load.
 */
#include "Game/UI/Popop/Main/UICollectibleTemplates.h"

#include <memory>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Slider.h"
#include "Framework/Package/Asset/AssetChanger.h"
#include "Game/Art/InterfaceSprites.h"
#include "Game/Character/CharacterTemplates.h"
#include "Game/UI/Popop/Main/PopupWidgets.h"
#include "Game/UI/Popop/Main/UIPopopMainCollectible.h"
#include "Game/UI/Popop/UIPopopDisabler.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop::Main {

namespace {

using T = UICollectibleTemplates;
using W = PopupWidgets;

using Sprites = Art::InterfaceSprites;
constexpr const char* FACILITY_ASSET_TYPE = "Facility";
constexpr const char* TENANT_CARD_ASSET_TYPE = "Tenant";

std::shared_ptr<const Engine::Sprite> ArtSprite(const std::string& name) { return Sprites::Get(name); }

// Slicing keeps a sprite's borders undistorted, so the same art can serve plates of different
// sizes. Raycasts are left as they were: callers switch them off for decoration, while the confirm
// button needs them to receive clicks.
Engine::Image& Sliced(Engine::Image& image, const char* textureName) {
  image.SetSprite(Sprites::Get(textureName));
  image.SetType(Engine::Image::Type::Sliced);
  return image;
}

// Groups share one centre and size, so two active ones would cover each other. That is why they
// start inactive.
Engine::GameObject& Group(const std::string& name, Engine::GameObject& parent) {
  Engine::GameObject& group = W::Widget(name, parent, {0, 200}, {T::PICTURE_SIZE, T::PICTURE_SIZE});
  group.SetActive(false);
  return group;
}

// The picture is 60 smaller than its group, which leaves a margin of 30 on each side for the
// frame.
Framework::Asset::AssetChanger& Picture(Engine::GameObject& group, const std::string& assetType) {
  Engine::Image& image = W::ImageWidget("Picture", group, {}, {T::PICTURE_SIZE - 60, T::PICTURE_SIZE - 60});
  auto& changer = image.gameObject().AddComponent<Framework::Asset::AssetChanger>();
  changer.AssetType = assetType;
  changer.TargetImage = &image;
  return changer;
}

// Fills the panel struct in place, so the same layout serves tenants and facilities and differs
// just in asset type. Offsets are measured from the group's centre, so half of PICTURE_SIZE is an
// edge: the 90 wide rarity badge, centred 60 inside the left edge, keeps 15 clear of it, and the
// 120 wide count ends flush with the right edge.
void BuildShardPanel(Engine::GameObject& group, CollectibleShardPanel& panel, const std::string& assetType) {
  panel.frameBase = &W::ImageWidget("Frame", group, {}, {T::PICTURE_SIZE, T::PICTURE_SIZE});
  panel.assetChanger = &Picture(group, assetType);
  panel.rarity = &W::ImageWidget("Rarity", group, {-T::PICTURE_SIZE / 2 + 60, T::PICTURE_SIZE / 2 - 60}, {90, 90});
  panel.levelText = &W::TextWidget("Level", group, {0, T::PICTURE_SIZE / 2 - 40}, {300, 60}, 34);
  panel.count = &W::TextWidget("Count", group, {T::PICTURE_SIZE / 2 - 60, T::PICTURE_SIZE / 2 - 60}, {120, 60}, 40);

  // Hangs below the picture: its centre is 50 under the lower edge and it is 50 high, which leaves
  // a gap of 25.
  const W::Bar bar = W::ProgressBar("Slider", group, {0, -T::PICTURE_SIZE / 2 - 50}, {T::PICTURE_SIZE, 50});
  // Shards are counted in whole cards, so the slider is kept to whole values.
  bar.slider.SetWholeNumbers(true);
  panel.slider = &bar.slider;
  panel.sliderFill = &bar.fill;
  panel.sliderInfo = &W::TextWidget("Info", bar.slider.gameObject(), {}, {T::PICTURE_SIZE, 50}, 30);
}

void Build(Engine::GameObject& root) {
  W::Stretch(root);
  // The hide clips added below end with the event this component is named for as its clip event.
  // It belongs on the same root as the animation, so that a finished hide deactivates the popup.
  root.AddComponent<UIPopopDisabler>();
  // Without this, enabling the object could start a clip by itself; the code that opens the popup
  // picks the clip to play.
  W::AddPopupClips(root).SetPlayOnEnable(false);

  // The root stretches with its parent, but the panel keeps the reference size, so the offsets
  // below do not depend on the screen's shape. Pictures has the same size and centre, so positions
  // mean the same in both.
  Engine::GameObject& panel = W::Widget("Panel", root, {}, {T::REFERENCE_WIDTH, T::REFERENCE_HEIGHT});
  Engine::GameObject& pictures = W::Widget("Pictures", panel, {}, {T::REFERENCE_WIDTH, T::REFERENCE_HEIGHT});
  UIPopopMainCollectible& popup = root.AddComponent<UIPopopMainCollectible>();

  Engine::GameObject& tenant = Group("Tenant", pictures);
  popup.tenant = &tenant;
  popup.tenantAssetChanger = &Picture(tenant, TENANT_CARD_ASSET_TYPE);

  Engine::GameObject& tenantSilhouette = Group("Tenant Silhouette", pictures);
  popup.tenantSilhouette = &tenantSilhouette;
  popup.tenantSilhouetteFrameBase = &W::ImageWidget("Frame", tenantSilhouette, {}, {T::PICTURE_SIZE, T::PICTURE_SIZE});
  popup.tenantSilhouetteAssetChanger = &Picture(tenantSilhouette, TENANT_CARD_ASSET_TYPE);
  popup.tenantSilhouetteRarity = &W::ImageWidget("Rarity", tenantSilhouette, {-200, 200}, {90, 90});

  Engine::GameObject& facility = Group("Facility", pictures);
  popup.facility = &facility;
  Picture(facility, FACILITY_ASSET_TYPE);

  Engine::GameObject& facilitySilhouette = Group("Facility Silhouette", pictures);
  popup.facilitySilhouette = &facilitySilhouette;
  popup.facilitySilhouetteFrameBase = &W::ImageWidget("Frame", facilitySilhouette, {}, {T::PICTURE_SIZE, T::PICTURE_SIZE});
  popup.facilitySilhouetteAssetChanger = &Picture(facilitySilhouette, FACILITY_ASSET_TYPE);
  popup.facilitySilhouetteRarity = &W::ImageWidget("Rarity", facilitySilhouette, {-200, 200}, {90, 90});

  Engine::GameObject& staff = Group("Staff", pictures);
  popup.staff = &staff;
  popup.staffAssetChanger = &Picture(staff, Character::CharacterTemplates::STAFF_ASSET_TYPE);

  Engine::GameObject& wallpaper = Group("Wallpaper", pictures);
  popup.wallpaper = &wallpaper;
  // A plain image without an asset changer, so the wallpaper's sprite has to be set on it
  // directly.
  popup.wallpaperImage = &W::ImageWidget("Picture", wallpaper, {}, {T::PICTURE_SIZE - 60, T::PICTURE_SIZE - 60});
  popup.wallpaperFrame = &W::ImageWidget("Frame", wallpaper, {}, {T::PICTURE_SIZE, T::PICTURE_SIZE});
  Engine::GameObject& premium = W::Widget("Premium", wallpaper, {200, 200}, {120, 120});
  Engine::Image& sign = premium.AddComponent<Engine::Image>();
  sign.SetSprite(ArtSprite(Sprites::ICON_RANK));
  sign.SetRaycastTarget(false);
  premium.SetActive(false);
  popup.premiumSign = &premium;
  // Entry 0 is the ordinary frame and entry 1 the premium one.
  popup.wallpaperFrameSprites = {ArtSprite("wallpaper_frame"), ArtSprite("wallpaper_frame_premium")};

  // Room and building draw one fixed sprite on the group object itself, so showing the group is
  // enough to show the picture.
  Engine::GameObject& room = Group("Room", pictures);
  room.AddComponent<Engine::Image>().SetSprite(ArtSprite("collectible_room"));
  popup.room = &room;
  Engine::GameObject& building = Group("Building", pictures);
  building.AddComponent<Engine::Image>().SetSprite(ArtSprite("collectible_building"));
  popup.building = &building;

  Engine::GameObject& tenantShard = Group("Tenant Shard", pictures);
  popup.tenantShard = &tenantShard;
  BuildShardPanel(tenantShard, popup.tenantShardPanel, TENANT_CARD_ASSET_TYPE);
  Engine::GameObject& facilityShard = Group("Facility Shard", pictures);
  popup.facilityShard = &facilityShard;
  BuildShardPanel(facilityShard, popup.facilityShardPanel, FACILITY_ASSET_TYPE);

  popup.displayName = &W::TextWidget("Name", panel, {0, -170}, {900, 90}, 56);
  popup.description = &W::TextWidget("Description", panel, {0, -290}, {900, 140}, 36);
  // The text and arrow are children of the badge, so switching the badge object shows or hides
  // them together. The arrow can also be switched alone through badgeArrow.
  Engine::GameObject& badge = W::Widget("Badge", panel, {220, 460}, {260, 90});
  Sliced(badge.AddComponent<Engine::Image>(), Sprites::BUTTON_ORANGE).SetRaycastTarget(false);
  popup.badgeInfo = &W::TextWidget("Info", badge, {}, {260, 90}, 36);
  Engine::GameObject& arrow = W::Widget("Arrow", badge, {-110, 0}, {50, 60});
  Engine::Image& arrowImage = arrow.AddComponent<Engine::Image>();
  arrowImage.SetSprite(ArtSprite(Sprites::BADGE_ARROW));
  arrowImage.SetRaycastTarget(false);
  popup.badgeArrow = &arrow;
  badge.SetActive(false);
  popup.badgeRect = &badge;
  // The same green for full and amber for partly filled as in the tenant and facility detail
  // popups.
  popup.shardFullColor = {0.35f, 0.85f, 0.35f, 1.0f};
  popup.shardDefaultColor = {1.0f, 0.75f, 0.2f, 1.0f};

  Engine::Button& confirm = W::ButtonWidget("Confirm", panel, {0, -520}, {420, 140});
  // ButtonWidget has already added this image and made it the button's target graphic, so it is
  // restyled instead of adding a second one. The dereference relies on that.
  Sliced(*confirm.gameObject().GetComponent<Engine::Image>(), Sprites::BUTTON_GREEN);
  W::TextWidget("Text", confirm.gameObject(), {}, {420, 140}, 48, "OKE");
  popup.confirmButton = &confirm;

  // Texts are told apart by position alone, so inserting one in the middle shifts those after it.
  // The order is not that of the groups above: staff is seventh here, but its group is built
  // fifth.
  popup.descriptionTexts = {
      "Penghuni baru telah pindah ke kamarmu!",
      "Fasilitas baru telah terbuka!",
      "Penghuni baru kini bisa kamu dapatkan!",
      "Wallpaper baru telah terbuka!",
      "Kamar baru telah terbuka!",
      "Bangunan baru siap dibangun!",
      "Level staf baru telah terbuka!",
      "Kartu penghuni telah bertambah!",
      "Kartu fasilitas telah bertambah!",
  };
  // Five lists grow in step, so the third rarity name ends up as entry 2 in each. Lookups go by
  // RarityType, so the names must follow the enum's order.
  for (const char* rarity : Sprites::RARITY_NAMES) {
    const std::string name(rarity);
    popup.rarityArt.raritySprites.push_back(ArtSprite("rarity_" + name));
    popup.rarityArt.rarityFrames.push_back(ArtSprite("card_frame_" + name));
    popup.rarityArt.facilityRarityFrames.push_back(ArtSprite("facility_frame_" + name));
    popup.rarityArt.rarityFramesWithLevel.push_back(ArtSprite("card_frame_level_" + name));
    popup.rarityArt.facilityRarityFramesWithLevel.push_back(ArtSprite("facility_frame_level_" + name));
  }
}

}  // namespace

void UICollectibleTemplates::Register() { Engine::ObjectTemplate::Register(PATH, Build); }

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::Main
