/*
 * Fills and shows one reveal of something just received, chosen by the popup context's
 * descriptionIndex. OnEnable clears what the last reveal left behind, then Fill turns on the
 * picture group of the mode and sets its pictures, texts and badge from the shared UIPopupMain
 * context, the database and the player's saved data. OnConfirm either starts the next reveal, by
 * switching this same object off and letting the queue show it again, or closes the popup. Whoever
 * opens the popup must therefore fill the context first.
 */
#include "Game/UI/Popop/Main/UIPopopMainCollectible.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "Engine/Core/Random.h"
#include "Framework/Package/Audio/AudioManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Localization/LocalizationManager.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Database/TenantGenderType.h"
#include "Game/Shell/PQ.h"
#include "Game/UI/Popop/Main/CardLevelRule.h"
#include "Game/UI/Popop/PopupTexts.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UserData/UserDataManager.h"
#include "Game/Vorn/VornValueGetter.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop::Main {

namespace {

constexpr auto SetText = PopupTexts::SetText;

using UserData::UserDataManager;

// OnConfirm compares this with the front of the popup queue to see whether another reveal follows,
// so it must match the id the popup is queued under.
constexpr const char* POPUP_ID = "New Collectible";

// A reference that is not set is skipped, here and in the two helpers below, so a template may
// leave widgets out.
void Show(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (Engine::GameObject* target = object.Get()) target->SetActive(shown);
}

void SetSprite(const Engine::Ref<Engine::Image>& image, std::shared_ptr<const Engine::Sprite> sprite) {
  if (Engine::Image* target = image.Get()) target->SetSprite(std::move(sprite));
}

void SetAsset(const Engine::Ref<Framework::Asset::AssetChanger>& changer, const std::string& value) {
  if (Framework::Asset::AssetChanger* target = changer.Get()) target->SetValue(value);
}

// Gives -1 when the record's rarity cannot be read, the same value FillShardPanel uses for a card
// without a database row.
template <class Record>
int RarityIndex(const Record& record) {
  try {
    return static_cast<int>(record.rarityEnum());
  } catch (const std::exception&) {
    return -1;
  }
}

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& list, const std::string& id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

bool UIPopopMainCollectible::IsSchoolBoy(const std::string& tenantId) {
  return Contains(Database::DatabaseMain::SCHOOLBOY_VOICES, tenantId);
}

// The special list is tested first, so an id that stands in both lists gets its own voice rather
// than a schoolboy's. Gender is looked at only for ids in neither list.
std::string UIPopopMainCollectible::WelcomeVoice(const Database::TenantDB& tenant) {
  if (Contains(Database::DatabaseMain::SPECIAL_VOICES, tenant.id)) return "tenant_in_" + tenant.id;
  if (IsSchoolBoy(tenant.id)) return "tenant_boy_in_" + std::to_string(Engine::Random::Range(1, 3));
  bool female = false;
  try {
    female = tenant.genderEnum() == Database::TenantGenderType::Female;
  } catch (const std::exception&) {
    // An unreadable gender keeps the male voices.
  }
  return female ? "tenant_female_in_" + std::to_string(Engine::Random::Range(1, 4))
                : "tenant_male_in_" + std::to_string(Engine::Random::Range(1, 5));
}

// A possible level-up outranks the new mark. Otherwise a count equal to the grant means nothing
// was held before: 5 held with 5 granted is New, 8 held with 5 granted is None.
UIPopopMainCollectible::Badge UIPopopMainCollectible::CardBadge(int count, int granted, int level, int maxLevel) {
  if (CardLevelRule::CanLevelUp(count, level, maxLevel)) return Badge::LevelUp;
  return count == granted ? Badge::New : Badge::None;
}

void UIPopopMainCollectible::Awake() {
  IdlingPopop::Awake();
  if (Engine::Button* button = confirmButton.Get()) _subscriptions.push_back(button->onClick().Add([this] { OnConfirm(); }));
}

void UIPopopMainCollectible::ResetState() {
  IdlingPopop::ResetState();
  // OnConfirm switches the button off, so without this the next reveal could not be confirmed.
  if (Engine::Button* button = confirmButton.Get()) button->SetInteractable(true);
}

void UIPopopMainCollectible::OnEnable() {
  ResetState();
  // Fill only turns groups on, so the group of the previous mode must be hidden first or two would
  // show together.
  HideAllGroups();
  // The last reveal's badge never carries over to a mode that sets none.
  SetBadge(Badge::None);
  _lastVoice.clear();
  const UIPopupMain* popups = Shell::PQ::UI::Popop();
  // Without a popup context the mode is -1, which Fill rejects, so no picture group is shown.
  Fill(popups != nullptr ? popups->descriptionIndex : -1);
}

void UIPopopMainCollectible::HideAllGroups() {
  for (const auto* group : {&tenant, &tenantSilhouette, &facility, &facilitySilhouette, &staff, &wallpaper, &room,
                            &building, &tenantShard, &facilityShard}) {
    Show(*group, false);
  }
}

void UIPopopMainCollectible::SetTexts(const std::string& name, int descriptionEntry) {
  SetText(displayName, name);
  // The sign is tested before the cast, since a negative entry would turn into a huge index. An
  // entry outside the list gives an empty description.
  const bool known = descriptionEntry >= 0 && static_cast<std::size_t>(descriptionEntry) < descriptionTexts.size();
  SetText(description, known ? descriptionTexts[static_cast<std::size_t>(descriptionEntry)] : std::string());
}

void UIPopopMainCollectible::SetBadge(Badge badge) {
  Show(badgeRect, badge != Badge::None);
  // None hides the badge and leaves its text and arrow as they were; the next New or LevelUp sets
  // both again.
  if (badge == Badge::None) return;
  SetText(badgeInfo, badge == Badge::New ? NEW_TEXT : LEVEL_UP_TEXT);
  Show(badgeArrow, badge == Badge::LevelUp);
}

void UIPopopMainCollectible::Fill(int mode) {
  const UIPopupMain* popups = Shell::PQ::UI::Popop();
  // The fill methods below use the context without testing it again and rely on this check. The
  // upper bound also leaves mode 12 as the only one that reaches the default case.
  if (popups == nullptr || mode < 0 || mode >= MODE_COUNT) return;
  switch (mode) {
    case 0:
    case 1:
    case 2:
      FillTenant(mode);
      break;
    case 3:
    case 4:
    case 5:
      FillFacility(mode);
      break;
    case 6:
      FillTenantSilhouette();
      break;
    case 7:
      FillWallpaper();
      break;
    case 8:
      FillRooms();
      break;
    case 9:
      Show(staff, true);
      // The level number itself is the asset value, so level 3 asks for asset "3" under the name
      // "Staff Level 3".
      SetAsset(staffAssetChanger, std::to_string(popups->staffLevel));
      SetTexts("Staff Level " + std::to_string(popups->staffLevel), 6);
      SetBadge(Badge::New);
      break;
    case 10:
      Show(building, true);
      SetTexts("Bangunan " + std::to_string(popups->building), 5);
      SetBadge(Badge::New);
      break;
    case 11:
      SetBadge(FillShardPanel(tenantShardPanel, true));
      break;
    default:
      SetBadge(FillShardPanel(facilityShardPanel, false));
      break;
  }
}

void UIPopopMainCollectible::FillTenant(int mode) {
  const UIPopupMain* popups = Shell::PQ::UI::Popop();
  Show(tenant, true);
  // Mode 0 announces a new tenant, mode 1 a level-up, and mode 2 shows the tenant without a badge.
  Badge badge = mode == 0 ? Badge::New : (mode == 1 ? Badge::LevelUp : Badge::None);
  // Without a tenant the group still appears, with an empty name, the badge as asked and no voice.
  if (!popups->tenant) {
    SetTexts({}, 0);
    SetBadge(badge);
    return;
  }
  const Database::TenantDB& shown = *popups->tenant;
  SetAsset(tenantAssetChanger, shown.id);
  SetTexts(shown.name, 0);
  // A card already at its cap has no level to gain, whatever the opener asked for.
  const UserData::TenantProgress* record = UserDataManager::GetTenantData(shown.id);
  // The cap is checked only when a saved record exists; without one the level-up badge stays.
  if (badge == Badge::LevelUp && record != nullptr && CardLevelRule::IsMaxLevel(record->level, CardLevelRule::MaxLevel(shown))) {
    badge = Badge::None;
  }
  SetBadge(badge);
  _lastVoice = WelcomeVoice(shown);
  Framework::Core::QVR::Audio().PlaySFX(_lastVoice, false);
}

void UIPopopMainCollectible::FillFacility(int mode) {
  const UIPopupMain* popups = Shell::PQ::UI::Popop();
  // Facility modes use the silhouette group, although a plain facility group exists as well.
  Show(facilitySilhouette, true);
  // Follows the tenant modes three places up: 3 is new, 4 is a level-up and 5 has no badge.
  Badge badge = mode == 3 ? Badge::New : (mode == 4 ? Badge::LevelUp : Badge::None);
  if (!popups->facility) {
    SetTexts({}, 1);
    SetBadge(badge);
    return;
  }
  const Database::FacilityDB& shown = *popups->facility;
  const int rarity = RarityIndex(shown);
  SetAsset(facilitySilhouetteAssetChanger, shown.id);
  SetSprite(facilitySilhouetteRarity, RaritySpriteSet::At(rarityArt.raritySprites, rarity));
  SetSprite(facilitySilhouetteFrameBase, RaritySpriteSet::At(rarityArt.facilityRarityFrames, rarity));
  SetTexts(shown.name, 1);
  const UserData::FacilityProgress* record = UserDataManager::GetFacilityData(shown.id);
  if (badge == Badge::LevelUp && record != nullptr && CardLevelRule::IsMaxLevel(record->level, CardLevelRule::MaxLevel(shown))) {
    badge = Badge::None;
  }
  SetBadge(badge);
}

void UIPopopMainCollectible::FillTenantSilhouette() {
  const UIPopupMain* popups = Shell::PQ::UI::Popop();
  Show(tenantSilhouette, true);
  if (popups->tenant) {
    const int rarity = RarityIndex(*popups->tenant);
    SetAsset(tenantSilhouetteAssetChanger, popups->tenant->id);
    SetSprite(tenantSilhouetteRarity, RaritySpriteSet::At(rarityArt.raritySprites, rarity));
    SetSprite(tenantSilhouetteFrameBase, RaritySpriteSet::At(rarityArt.rarityFrames, rarity));
  }
  // A missing tenant leaves the name empty, but the reveal still counts as new.
  SetTexts(popups->tenant ? popups->tenant->name : std::string(), 2);
  SetBadge(Badge::New);
}

void UIPopopMainCollectible::FillWallpaper() {
  const UIPopupMain* popups = Shell::PQ::UI::Popop();
  Show(wallpaper, true);
  // The texture map is keyed by the number, while the bought list and the text table use its
  // decimal string, so both forms are needed.
  const std::string id = std::to_string(popups->wallpaper);
  std::shared_ptr<const Engine::Sprite> picture;
  if (const Database::DatabaseMain* database = Shell::PQ::Database()) {
    const auto found = database->wallpaperTextures().find(popups->wallpaper);
    if (found != database->wallpaperTextures().end()) picture = found->second;
  }
  // An unknown wallpaper passes a null sprite on purpose of the lookup, which replaces the picture
  // of an earlier reveal instead of leaving it up.
  SetSprite(wallpaperImage, std::move(picture));
  const auto& bought = UserDataManager::data.boughtWallpapers;
  // A wallpaper counts as premium when its id is in the player's bought list; that decides both
  // the sign and the frame.
  const bool premium = std::find(bought.begin(), bought.end(), id) != bought.end();
  Show(premiumSign, premium);
  const std::size_t frame = premium ? 1 : 0;
  if (frame < wallpaperFrameSprites.size()) SetSprite(wallpaperFrame, wallpaperFrameSprites[frame]);
  SetTexts(Framework::Core::QVR::Localization().GetLocalizedString("Wallpaper", id), 3);
  // Every other unlock announces itself as new, and so does a wallpaper.
  SetBadge(Badge::New);
}

void UIPopopMainCollectible::FillRooms() {
  const UIPopupMain* popups = Shell::PQ::UI::Popop();
  Show(room, true);
  // Room numbers are joined with an ampersand, so two rooms numbered 101 and 102 would read "Kamar
  // 101 & 102".
  std::string name = "Kamar ";
  for (std::size_t i = 0; i < popups->roomIds.size(); ++i) {
    if (i > 0) name += " & ";
    name += Vorn::VornValueGetter::GetRoomNumber(popups->roomIds[i]);
  }
  SetTexts(name, 4);
  SetBadge(Badge::New);
}

UIPopopMainCollectible::Badge UIPopopMainCollectible::FillShardPanel(CollectibleShardPanel& panel, bool isTenant) {
  const UIPopupMain* popups = Shell::PQ::UI::Popop();
  const Database::DatabaseMain* database = Shell::PQ::Database();
  Show(isTenant ? tenantShard : facilityShard, true);
  const auto& ids = isTenant ? popups->tenantShardIds : popups->facilityShardIds;
  const auto& counts = isTenant ? popups->tenantShardCount : popups->facilityShardCount;
  const int entry = isTenant ? 7 : 8;
  if (ids.empty()) {
    SetTexts({}, entry);
    return Badge::None;
  }
  // One panel shows one card, so only the first id is read even if the context lists more.
  const std::string& id = ids.front();
  const auto found = counts.find(id);
  const int granted = found != counts.end() ? found->second : 0;

  std::string name;
  int rarity = -1;
  int maxLevel = 0;
  // These defaults stand when the player has no saved record: a level 1 card that holds just the
  // granted shards. A missing database row likewise leaves the name empty, the rarity at -1 and
  // the cap at 0.
  int level = 1;
  int count = granted;
  if (isTenant) {
    const Database::TenantDB* row = database != nullptr ? database->tenants().Find(id) : nullptr;
    if (row != nullptr) {
      name = row->name;
      rarity = RarityIndex(*row);
      maxLevel = CardLevelRule::MaxLevel(*row);
    }
    if (const UserData::TenantProgress* record = UserDataManager::GetTenantData(id)) {
      level = record->level;
      // The saved count is shown as it is and the grant is not added to it, so the grant must
      // already be saved when the popup opens.
      count = record->count;
    }
  } else {
    const Database::FacilityDB* row = database != nullptr ? database->facilities().Find(id) : nullptr;
    if (row != nullptr) {
      name = row->name;
      rarity = RarityIndex(*row);
      maxLevel = CardLevelRule::MaxLevel(*row);
    }
    if (const UserData::FacilityProgress* record = UserDataManager::GetFacilityData(id)) {
      level = record->level;
      count = record->count;
    }
  }
  // If the level has no required count, the count stands in for it, so 7 shards read 7/7 with a
  // full bar.
  const int requirement = CardLevelRule::RequiredCount(level).value_or(count);

  SetAsset(panel.assetChanger, id);
  SetText(panel.levelText, "LEVEL " + std::to_string(level));
  SetText(panel.count, "+" + std::to_string(granted));
  if (Engine::Slider* slider = panel.slider.Get()) {
    // The range goes in before the value, so the count is set against this card's requirement and
    // not the previous card's.
    slider->SetMaxValue(static_cast<float>(requirement));
    slider->SetValue(static_cast<float>(count), false);
  }
  SetText(panel.sliderInfo, std::to_string(count) + "/" + std::to_string(requirement));
  SetSprite(panel.frameBase,
            RaritySpriteSet::At(isTenant ? rarityArt.rarityFramesWithLevel : rarityArt.facilityRarityFramesWithLevel, rarity));
  SetSprite(panel.rarity, RaritySpriteSet::At(rarityArt.raritySprites, rarity));
  // The colour changes once the requirement is reached: 3 of 10 uses the default colour, 10 of 10
  // and 12 of 10 the full one.
  if (Engine::Image* fill = panel.sliderFill.Get()) fill->SetColor(count < requirement ? shardDefaultColor : shardFullColor);
  SetTexts(name, entry);
  return CardBadge(count, granted, level, maxLevel);
}

void UIPopopMainCollectible::OnConfirm() {
  // Goes off before anything else, so a second tap cannot skip a reveal; ResetState turns it on
  // again at the next showing.
  if (Engine::Button* button = confirmButton.Get()) button->SetInteractable(false);
  UIPopupMain* popups = Shell::PQ::UI::Popop();
  if (popups == nullptr) return;
  popups->isCloseable = true;
  // When the next popup is this same one, the object must go inactive first, because OnEnable is
  // what fills in the new reveal and it runs only on a change to active.
  if (!popups->nextPopopIDs.empty() && popups->nextPopopIDs.front() == POPUP_ID) {
    // The next reveal plays at once over the same overlay.
    gameObject().SetActive(false);
    popups->ShowQueuedPopUp();
    return;
  }
  popups->ShowPopUp(false, false, true, std::nullopt);
}

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::Main
