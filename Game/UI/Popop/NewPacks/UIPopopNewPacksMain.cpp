/*
 * Reveals new or granted cards one after another and then offers the confirm button. OnEnable
 * takes the mode and its list of ids from UIPopupMain, places the cards and fills each according
 * to the mode. From then on the clips are in charge: their events, tied to methods in Awake, run
 * the shine, end the show at the last card, and bring in the counts and the idle clip. OnConfirm
 * closes the popup or restarts it for the next queued reveal.
 */
#include "Game/UI/Popop/NewPacks/UIPopopNewPacksMain.h"

#include <algorithm>
#include <optional>

#include "Engine/Core/GameObject.h"
#include "Engine/Render/Animation.h"
#include "Engine/Render/ClipEventHandlers.h"
#include "Framework/Package/Asset/AssetChanger.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Database/RarityType.h"
#include "Game/Shell/PQ.h"
#include "Game/UI/Popop/Main/CardLevelRule.h"
#include "Game/UI/Popop/Main/UIPopopMainCollectible.h"
#include "Game/UI/Popop/PopupTexts.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UserData/UserDataManager.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop::NewPacks {

namespace {

using Main::RaritySpriteSet;
using Badge = Main::UIPopopMainCollectible::Badge;

// This and the helpers below skip a reference that is not set, so a card missing a part is still
// filled with the rest.
void Show(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (Engine::GameObject* target = object.Get()) target->SetActive(shown);
}

void ShowText(const Engine::Ref<Engine::Text>& label, bool shown) {
  if (Engine::Text* target = label.Get()) target->gameObject().SetActive(shown);
}

void SetSprite(const Engine::Ref<Engine::Image>& image, std::shared_ptr<const Engine::Sprite> sprite) {
  if (Engine::Image* target = image.Get()) target->SetSprite(std::move(sprite));
}

void SetAsset(const Engine::Ref<Framework::Asset::AssetChanger>& changer, const std::string& value) {
  if (Framework::Asset::AssetChanger* target = changer.Get()) target->SetValue(value);
}

// The arrow is for a level-up only. With no badge the old text stays in place, unseen, until the
// next badge writes its own.
void SetBadge(UIPopopNewPacksPrefab& card, Badge badge) {
  Show(card.badgeRect, badge != Badge::None);
  Show(card.badgeArrow, badge == Badge::LevelUp);
  if (badge != Badge::None) {
    PopupTexts::SetText(card.badgeInfo, badge == Badge::New ? UIPopopNewPacksMain::NEW_TEXT : UIPopopNewPacksMain::LEVEL_UP_TEXT);
  }
}

}  // namespace

// Picks the positions by number of cards: 3 cards take entry 1, two above and one centred below.
// Fewer than 2 use the first entry and more than 5 the last. The unused positions of an entry are
// zero and belong to slots that OnEnable switches off. The table is static, so the returned
// reference stays valid.
const std::array<Engine::Vector2, UIPopopNewPacksMain::CARD_SLOTS>& UIPopopNewPacksMain::Layout(int cards) {
  static const std::array<std::array<Engine::Vector2, CARD_SLOTS>, 4> layouts = {{
      {{{0, 322}, {0, -170}, {}, {}, {}}},
      {{{-235, 322}, {235, 322}, {0, -170}, {}, {}}},
      {{{-235, 322}, {235, 322}, {-235, -170}, {235, -170}, {}}},
      {{{-235, 465}, {235, 465}, {-235, 74}, {235, 74}, {0, -324}}},
  }};
  return layouts[static_cast<std::size_t>(std::clamp(cards, 2, 5) - 2)];
}

void UIPopopNewPacksMain::Awake() {
  IdlingPopop::Awake();
  if (Engine::Button* button = confirmButton.Get()) _subscriptions.push_back(button->onClick().Add([this] { OnConfirm(); }));
  // The names must match the events that the clips of UINewPacksTemplates carry, or the step
  // behind a name never runs.
  Engine::ClipEventHandlers& events = Engine::ClipEventHandlers::For(gameObject());
  _subscriptions.push_back(events.Add("PlayParticle", [this](int index) { PlayParticle(index); }));
  _subscriptions.push_back(events.Add("CheckShowingPackAnimation", [this](int pack) { CheckShowingPackAnimation(pack); }));
  _subscriptions.push_back(events.Add("PlayIdleAnimation", [this] { PlayIdleAnimation(); }));
  _subscriptions.push_back(events.Add("CheckShowCardCount", [this] { CheckShowCardCount(); }));
}

void UIPopopNewPacksMain::ResetState() {
  IdlingPopop::ResetState();
  if (Engine::Button* button = confirmButton.Get()) {
    // The confirm hid it; the show clip keeps it out of sight until its own clip brings it in.
    button->gameObject().SetActive(true);
    button->SetInteractable(true);
  }
}

// Read afresh from UIPopupMain on each call rather than stored, so the clip events see its current
// value; -1 stands for no UIPopupMain and matches no mode.
int UIPopopNewPacksMain::Mode() const {
  const UIPopupMain* popups = Shell::PQ::UI::Popop();
  return popups != nullptr ? popups->descriptionIndex : -1;
}

// The lists belong to UIPopupMain and are not copied. Mode 2 has none here, because for rooms
// OnEnable uses only their number.
const std::vector<std::string>* UIPopopNewPacksMain::ModeList(int mode) const {
  const UIPopupMain* popups = Shell::PQ::UI::Popop();
  if (popups == nullptr) return nullptr;
  switch (mode) {
    case 0: return &popups->tenantIds;
    case 1: return &popups->facilityIds;
    case 3: return &popups->tenantShardIds;
    case 4: return &popups->facilityShardIds;
    default: return nullptr;
  }
}

void UIPopopNewPacksMain::OnEnable() {
  ResetState();
  const int mode = Mode();
  const UIPopupMain* popups = Shell::PQ::UI::Popop();
  const std::vector<std::string>* ids = ModeList(mode);
  if (mode == 2 && popups != nullptr) {
    _count = static_cast<int>(popups->roomIds.size());
  } else {
    // Kept as the full number, even above the slots: with 7 ids the loop fills five cards and
    // _count stays 7.
    _count = ids != nullptr ? static_cast<int>(ids->size()) : 0;
  }
  const auto& positions = Layout(_count);
  for (int k = 0; k < CARD_SLOTS; ++k) {
    UIPopopNewPacksPrefab* card = packs[static_cast<std::size_t>(k)].Get();
    if (card == nullptr) continue;
    if (k >= _count) {
      card->gameObject().SetActive(false);
      continue;
    }
    if (Engine::RectTransform* rect = card->rect.Get()) rect->SetAnchoredPosition(positions[static_cast<std::size_t>(k)]);
    // Cleaned before filling, since the slot may still show another kind of card from the last
    // reveal, and a fill that returns early then leaves an empty card, not an old one.
    CleanCard(*card);
    if (ids != nullptr) {
      const std::string& id = (*ids)[static_cast<std::size_t>(k)];
      if (mode <= 1) {
        FillUnlocked(*card, id, mode == 0);
      } else {
        FillGranted(*card, id, mode == 3);
      }
    }
    card->gameObject().SetActive(true);
  }
  if (Engine::Image* pack = facilityPack.Get()) pack->gameObject().SetActive(mode == 4);
  if (mode == 4 && packSprites.size() > 1) SetSprite(facilityPack, packSprites[FirstFacilityIsGold() ? 1 : 0]);
  // Mode -1 and modes without an entry give an empty text.
  const bool known = mode >= 0 && static_cast<std::size_t>(mode) < descriptionTexts.size();
  PopupTexts::SetText(description, known ? descriptionTexts[static_cast<std::size_t>(mode)] : std::string());
}

// Hides all four faces and the extras, so a fill only has to turn on what it uses.
void UIPopopNewPacksMain::CleanCard(UIPopopNewPacksPrefab& card) {
  for (const auto* group : {&card.tenant.group, &card.tenantSilhouette.group, &card.facility.group,
                            &card.facilitySilhouette.group, &card.badgeRect, &card.badgeArrow, &card.lockAsset}) {
    Show(*group, false);
  }
  ShowText(card.count, false);
  PopupTexts::SetText(card.displayName, "");
}

// Shows the silhouette with the "new" badge. An id that the database does not hold leaves the name
// empty and the rarity at -1, while picture and badge are still set.
void UIPopopNewPacksMain::FillUnlocked(UIPopopNewPacksPrefab& card, const std::string& id, bool isTenant) {
  const Database::DatabaseMain* database = Shell::PQ::Database();
  if (database == nullptr) return;
  NewPacksSilhouette& face = isTenant ? card.tenantSilhouette : card.facilitySilhouette;
  Show(face.group, true);
  SetAsset(face.assetChanger, id);
  std::string name;
  int rarity = -1;
  if (isTenant) {
    if (const Database::TenantDB* row = database->tenants().Find(id)) {
      name = row->name;
      rarity = RaritySpriteSet::RarityOf(*row);
    }
  } else if (const Database::FacilityDB* row = database->facilities().Find(id)) {
    name = row->name;
    rarity = RaritySpriteSet::RarityOf(*row);
  }
  SetSprite(face.frame, RaritySpriteSet::At(isTenant ? rarityArt.rarityFrames : rarityArt.facilityRarityFrames, rarity));
  SetSprite(face.rarity, RaritySpriteSet::At(rarityArt.raritySprites, rarity));
  SetBadge(card, Badge::New);
  PopupTexts::SetText(card.displayName, name);
}

// Shows a granted card with its progress after the grant. The definition comes from the database,
// level and cards held from the player's data, and the number just granted from UIPopupMain, where
// an id without an entry counts as 0.
void UIPopopNewPacksMain::FillGranted(UIPopopNewPacksPrefab& card, const std::string& id, bool isTenant) {
  const Database::DatabaseMain* database = Shell::PQ::Database();
  const UIPopupMain* popups = Shell::PQ::UI::Popop();
  if (database == nullptr || popups == nullptr) return;
  const auto& counts = isTenant ? popups->tenantShardCount : popups->facilityShardCount;
  const auto found = counts.find(id);
  const int granted = found != counts.end() ? found->second : 0;
  std::string name;
  int rarity = -1;
  int maxLevel = 0;
  std::optional<std::pair<int, int>> levelAndCount;
  if (isTenant) {
    if (const Database::TenantDB* row = database->tenants().Find(id)) {
      name = row->name;
      rarity = RaritySpriteSet::RarityOf(*row);
      maxLevel = Main::CardLevelRule::MaxLevel(*row);
    }
    if (const auto* record = UserData::UserDataManager::GetTenantData(id)) levelAndCount = {record->level, record->count};
  } else {
    if (const Database::FacilityDB* row = database->facilities().Find(id)) {
      name = row->name;
      rarity = RaritySpriteSet::RarityOf(*row);
      maxLevel = Main::CardLevelRule::MaxLevel(*row);
    }
    if (const auto* record = UserData::UserDataManager::GetFacilityData(id)) levelAndCount = {record->level, record->count};
  }
  PopupTexts::SetText(card.displayName, name);
  // The opener granted the cards before showing; a card without its record has nothing to show.
  if (!levelAndCount) return;
  const auto [level, have] = *levelAndCount;
  // A level without a required count takes the number held, so the bar is full: 12 cards read
  // "12/12".
  const int requirement = Main::CardLevelRule::RequiredCount(level).value_or(have);

  NewPacksCardFace& face = isTenant ? card.tenant : card.facility;
  Show(face.group, true);
  SetAsset(face.assetChanger, id);
  PopupTexts::SetText(face.level, "LEVEL " + std::to_string(level));
  // Written while the label is still hidden; CheckShowCardCount reveals it later.
  PopupTexts::SetText(card.count, "+" + std::to_string(granted));
  if (Engine::Slider* slider = face.slider.Get()) {
    // The maximum goes first, so the value is set against this card's range and not that of the
    // card shown before.
    slider->SetMaxValue(static_cast<float>(requirement));
    slider->SetValue(static_cast<float>(have), false);
  }
  PopupTexts::SetText(face.sliderInfo, std::to_string(have) + "/" + std::to_string(requirement));
  // Reaching the requirement is enough for the full colour: 7 of 10 gets the default one, 10 of 10
  // the full one.
  if (Engine::Image* fill = face.sliderFill.Get()) fill->SetColor(have < requirement ? shardDefaultColor : shardFullColor);
  SetSprite(face.frame,
            RaritySpriteSet::At(isTenant ? rarityArt.rarityFramesWithLevel : rarityArt.facilityRarityFramesWithLevel, rarity));
  SetSprite(face.rarity, RaritySpriteSet::At(rarityArt.raritySprites, rarity));
  // A card at its top level has no level to gain, however many cards it holds.
  SetBadge(card, Main::UIPopopMainCollectible::CardBadge(have, granted, level, maxLevel));
}

// Only the first granted facility decides, for the pack picture as well as the shine. No ids or an
// unknown id count as not gold.
bool UIPopopNewPacksMain::FirstFacilityIsGold() const {
  const UIPopupMain* popups = Shell::PQ::UI::Popop();
  const Database::DatabaseMain* database = Shell::PQ::Database();
  if (popups == nullptr || database == nullptr || popups->facilityShardIds.empty()) return false;
  const Database::FacilityDB* row = database->facilities().Find(popups->facilityShardIds.front());
  return row != nullptr && RaritySpriteSet::RarityOf(*row) == static_cast<int>(Database::RarityType::Gold);
}

// Index 1 starts the shine in mode 4 when the first facility is gold and stops it when it is not;
// in other modes it changes nothing. Any other index stops it.
void UIPopopNewPacksMain::PlayParticle(int playIndex) {
  Engine::ParticleSystem* shine = shineEffect.Get();
  if (shine == nullptr) return;
  if (playIndex == 1) {
    if (Mode() != 4) return;
    if (FirstFacilityIsGold()) {
      shine->Play();
      return;
    }
  }
  shine->Stop(true);
}

// Called after each card with the number shown so far. With 3 cards, events 1 and 2 return and
// event 3 starts the button clip. Stop ends the show there, whose events 4 and 5 would pass the
// test as well.
void UIPopopNewPacksMain::CheckShowingPackAnimation(int currentPack) {
  // The last card shown is the last of the slots when the pack holds more cards than slots; a
  // pack without cards brings the button in at the first card's time.
  if (currentPack < std::min(_count, CARD_SLOTS)) return;
  Engine::Animation* animation = _animation.Get();
  if (animation == nullptr) return;
  animation->Stop();
  animation->Play(BUTTON_CLIP);
}

void UIPopopNewPacksMain::PlayIdleAnimation() {
  if (Engine::Animation* animation = _animation.Get()) animation->Play(IDLE_CLIP);
}

void UIPopopNewPacksMain::CheckShowCardCount() {
  const int mode = Mode();
  // Only FillGranted writes a count, so in the other modes the labels would show old text.
  if (mode != 3 && mode != 4) return;
  for (const auto& card : packs) {
    if (card) ShowText(card->count, true);
  }
}

void UIPopopNewPacksMain::OnConfirm() {
  Engine::Button* button = confirmButton.Get();
  if (button != nullptr) {
    // Off and hidden at once, so no second press can take another reveal from the queue;
    // ResetState brings the button back on the next enable.
    button->SetInteractable(false);
    button->gameObject().SetActive(false);
  }
  UIPopupMain* popups = Shell::PQ::UI::Popop();
  if (popups != nullptr) {
    popups->isCloseable = true;
    if (!popups->nextPopopIDs.empty() && popups->nextPopopIDs.front() == POPUP_ID) {
      // The next reveal plays at once over the same overlay.
      gameObject().SetActive(false);
      popups->ShowQueuedPopUp();
    } else {
      popups->ShowPopUp(false, false, true, std::nullopt);
    }
  }
  // Names the clip, so a show that has just begun for the next reveal keeps playing. If the button
  // was pressed while still growing, its clip ends here, before the event that would start the
  // idle clip.
  if (Engine::Animation* animation = _animation.Get()) animation->Stop(BUTTON_CLIP);
}

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::NewPacks
