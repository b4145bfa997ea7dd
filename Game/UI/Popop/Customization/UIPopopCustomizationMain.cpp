/*
 * Runs the popup that renames a building and changes its wallpaper. Awake hooks up the buttons and
 * builds one card per wallpaper; each opening then unlocks cards by rank or purchase, finds the
 * card of the building's saved wallpaper and marks it. Two references carry the state:
 * _appliedManager is the wallpaper in use and _selectedManager the one tapped, and the confirm
 * button is on while they differ. A card's object name records whether it is locked, which also
 * drives the sort order. The building being edited is read from UIPopupMain whenever it is needed.
 */
#include "Game/UI/Popop/Customization/UIPopopCustomizationMain.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <optional>
#include <utility>

#include "Engine/Core/Color.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Framework/Package/Audio/AudioManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Game/Analytics/AnalyticsMain.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Shell/PQ.h"
#include "Game/Shell/PyrelDebug.h"
#include "Game/UI/Page/UIPageRoomMain.h"
#include "Game/UI/Page/UIPageRoomPrefab.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UI/UIMain.h"
#include "Game/UserData/UserDataManager.h"
#include "Game/Vorn/BuildingName.h"
#include "Game/Vorn/VornMain.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop::Customization {

namespace {

using Shell::PQ;
using UserData::UserDataManager;

constexpr const char* GEM_DIALOG_ID = "Gem Dialog";
// Locked cards show their picture and frame dimmed.
constexpr Engine::Color kLockedTint = Engine::Color::Grey();

void PlayClick() { Framework::Core::QVR::Audio().PlaySFX("button_click", false); }

// An unset reference is skipped, so a card template may leave out optional parts.
void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (Engine::GameObject* target = object.Get()) target->SetActive(shown);
}

void SetInteractable(UIPopopCustomizationPrefab& card, bool interactable) {
  if (Engine::Button* button = card.button.Get()) button->SetInteractable(interactable);
}

// The cost-button sprite of the display: 0 disabled, 1 enabled.
void SetCostSprite(const Engine::Ref<Engine::Image>& image, bool on) {
  Engine::Image* target = image.Get();
  const UIMain* display = PQ::UI::Main();
  const std::size_t index = on ? 1 : 0;
  // Without the display or a sprite for this state, the image keeps the one it has.
  if (target == nullptr || display == nullptr || index >= display->costButtonSprites.size()) return;
  target->SetSprite(display->costButtonSprites[index]);
}

// Reads the object's name as a number. With 10 wallpapers, card 3 is named "13" while locked and
// "3" once unlocked, so unlocked cards sort before locked ones. The whole name has to be digits;
// otherwise the card's id is the key.
int SortKey(const UIPopopCustomizationPrefab& card) {
  const std::string& name = card.gameObject().Name();
  int key = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), key);
  return error == std::errc{} && end == name.data() + name.size() ? key : card.id;
}

// A locked card's name is its id plus the number of wallpapers, so it differs from the id until
// CheckUnlocks renames the object.
bool IsLocked(const UIPopopCustomizationPrefab& card) { return SortKey(card) != card.id; }

// Gives null for -1 and for an index past the end, so callers can pass ContextBuilding()
// unchecked. The pointer leads into the saved data itself, and writing through it changes the
// save.
UserData::BuildingProgress* SavedBuilding(int building) {
  auto& buildings = UserDataManager::data.buildings;
  if (building < 0 || static_cast<std::size_t>(building) >= buildings.size()) return nullptr;
  return &buildings[static_cast<std::size_t>(building)];
}

}  // namespace

int UIPopopCustomizationMain::ContextBuilding() const {
  const UIPopupMain* popups = PQ::UI::Popop();
  // With no popup manager, -1 makes SavedBuilding return null, and nothing is changed.
  return popups != nullptr ? popups->building : -1;
}

void UIPopopCustomizationMain::Awake() {
  _animation = gameObject().GetComponent<Engine::Animation>();
  if (Engine::Button* button = renameButton.Get()) _subscriptions.push_back(button->onClick().Add([this] { Rename(); }));
  if (Engine::Button* button = confirmButton.Get()) {
    _subscriptions.push_back(button->onClick().Add([this] { ApplyWallpaper(); }));
  }
  if (Engine::InputField* field = inputName.Get()) {
    field->SetCharacterLimit(static_cast<int>(Vorn::BuildingName::MAX_LENGTH));
    _subscriptions.push_back(field->onValueChanged().Add([this](const std::string& typed) { OnNameChanged(typed); }));
  }
  // Comes after the popup's own buttons are hooked up, and before OnEnable, which needs the cards.
  BuildList();
}

void UIPopopCustomizationMain::BuildList() {
  if (_built) return;
  // Set before the checks below, so the list is attempted once and the warning is not repeated.
  _built = true;
  const Database::DatabaseMain* database = PQ::Database();
  Engine::Transform* parent = contentParent.Get();
  const Engine::ObjectTemplate* source = Engine::ObjectTemplate::Find(wallpaperPrefab);
  if (database == nullptr || parent == nullptr || source == nullptr) {
    Shell::PyrelDebug::LogWarning("The customization popup has no wallpaper list to build");
    return;
  }
  const auto& rows = database->wallpaper();
  const int count = static_cast<int>(database->wallpaperTextures().size());
  for (const auto& [id, sprite] : database->wallpaperTextures()) {
    Engine::GameObject& object = source->Instantiate(parent);
    auto* card = object.GetComponent<UIPopopCustomizationPrefab>();
    if (card == nullptr) {
      Engine::Object::Destroy(object);
      continue;
    }
    // The offset marks the card as locked and puts its key behind the unlocked ids: with 10
    // wallpapers, ids 1 to 10 become 11 to 20.
    object.SetName(std::to_string(id + count));
    card->id = id;
    if (Engine::Image* picture = card->wallpaper.Get()) {
      picture->SetSprite(sprite);
      picture->SetColor(kLockedTint);
    }
    if (auto* name = card->wallpaperName.Get()) {
      name->StringType = NAME_STRING_TYPE;
      name->SetStringID(id);
    }
    // The table has one row per rank wallpaper, with id 1 in row 0. With 8 rows, ids 1 to 8 unlock
    // by rank and id 9 is premium.
    const bool premium = id > static_cast<int>(rows.size());
    SetShown(card->premium, premium);
    if (Engine::Text* text = card->wallpaperText.Get()) {
      // The tests on premium and id < 1 keep the index id - 1 inside the table.
      text->SetText(premium || id < 1 ? std::string(PREMIUM_TEXT)
                                      : RANK_PREFIX + std::to_string(rows[static_cast<std::size_t>(id - 1)].unlockedAtRank));
    }
    const std::size_t frameIndex = premium ? 1 : 0;
    if (Engine::Image* frame = card->frame.Get()) {
      if (frameIndex < frameSprites.size()) frame->SetSprite(frameSprites[frameIndex]);
      frame->SetColor(kLockedTint);
    }
    SetInteractable(*card, false);
    SetShown(card->highlight, false);
    SetShown(card->checkbox, false);
    SetShown(card->check, false);
    if (Engine::Button* button = card->button.Get()) {
      // The tap holds a Ref and looks the card up again, so a card that no longer exists is
      // ignored.
      _subscriptions.push_back(button->onClick().Add([this, ref = Engine::Ref<UIPopopCustomizationPrefab>(card)] {
        if (UIPopopCustomizationPrefab* tapped = ref.Get()) {
          PlayClick();
          SelectCard(*tapped);
        }
      }));
    }
    _wallpaperManagers.emplace(id + count, card);
  }
  FitContent();
}

// The list scrolls over every card: the content is as tall as the grid's rows.
void UIPopopCustomizationMain::FitContent() {
  Engine::Transform* parent = contentParent.Get();
  const Engine::GridLayoutGroup* grid = parent != nullptr ? parent->gameObject().GetComponent<Engine::GridLayoutGroup>() : nullptr;
  if (grid == nullptr || grid->constraint() != Engine::GridLayoutGroup::Constraint::FixedColumnCount) return;
  const int columns = grid->constraintCount();
  // Rounds up to whole rows: 7 cards in 3 columns give (7 + 2) / 3 = 3 rows, so 3 * 300 + 2 * 30 =
  // 960 plus the vertical padding. An empty list has no gaps, hence the max below.
  const int rows = (static_cast<int>(_wallpaperManagers.size()) + columns - 1) / columns;
  const float height = static_cast<float>(grid->padding().vertical()) + static_cast<float>(rows) * grid->cellSize().y +
                       static_cast<float>(std::max(rows - 1, 0)) * grid->spacing().y;
  Engine::RectTransform& rect = Engine::RectTransform::Of(parent->gameObject());
  rect.SetSizeDelta({rect.sizeDelta().x, height});
}

void UIPopopCustomizationMain::OnEnable() {
  // Has to come first: it makes newly unlocked cards tappable, and the marking below then turns
  // the applied card off again.
  CheckUnlocks();
  const UserData::BuildingProgress* saved = SavedBuilding(ContextBuilding());
  const int wallpaper = saved != nullptr ? saved->wallpaper : 0;
  UIPopopCustomizationPrefab* applied = nullptr;
  for (const auto& [key, ref] : _wallpaperManagers) {
    if (UIPopopCustomizationPrefab* card = ref.Get(); card != nullptr && card->id == wallpaper) {
      applied = card;
      break;
    }
  }
  // A selection left from an earlier opening is kept here on purpose of the calls below:
  // SelectCard needs it to clear that card's tick and make it tappable again.
  if (_selectedManager.Get() == nullptr) _selectedManager = applied;
  // Must be set before OnNameChanged, which compares the typed name with it.
  _previousName = saved != nullptr ? saved->name : std::string();
  if (Engine::Text* placeholder = inputPlaceholder.Get()) placeholder->SetText(_previousName);
  if (Engine::InputField* field = inputName.Get()) field->SetText("");
  OnNameChanged("");
  // Inertia stays off while the popup's show animation plays; Update turns it back on afterwards.
  if (Engine::ScrollRect* scroll = contentScroll.Get()) scroll->SetInertia(false);
  if (applied != nullptr) {
    Highlight(*applied);
    SelectCard(*applied);
  } else {
    SetConfirmOn(false);
  }
}

void UIPopopCustomizationMain::Update() {
  Engine::ScrollRect* scroll = contentScroll.Get();
  if (scroll == nullptr || scroll->inertia()) return;
  const Engine::Animation* animation = _animation.Get();
  // Without an Animation component there is nothing to wait for, and inertia returns at the first
  // update.
  if (animation == nullptr || !animation->IsPlaying("pop_show")) scroll->SetInertia(true);
}

void UIPopopCustomizationMain::CheckUnlocks() {
  const Database::DatabaseMain* database = PQ::Database();
  if (database == nullptr) return;
  std::vector<int> unlocked;
  // Missing rank data counts as rank 0.
  const int rank = UserDataManager::data.rank ? UserDataManager::data.rank->level : 0;
  const auto& rows = database->wallpaper();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Row i describes wallpaper id i + 1, the same mapping BuildList uses for the rank text.
    if (rows[i].unlockedAtRank <= rank) unlocked.push_back(static_cast<int>(i) + 1);
  }
  for (const std::string& bought : UserDataManager::data.boughtWallpapers) {
    int id = 0;
    const auto [end, error] = std::from_chars(bought.data(), bought.data() + bought.size(), id);
    // Entries that are not entirely a number are passed over.
    if (error == std::errc{} && end == bought.data() + bought.size()) unlocked.push_back(id);
  }
  bool changed = false;
  for (const auto& [key, ref] : _wallpaperManagers) {
    UIPopopCustomizationPrefab* card = ref.Get();
    // Cards unlocked earlier are skipped, so a reopened popup does not switch the applied card's
    // button back on here. Nothing in this method locks a card again.
    if (card == nullptr || !IsLocked(*card) || std::find(unlocked.begin(), unlocked.end(), card->id) == unlocked.end()) {
      continue;
    }
    SetInteractable(*card, true);
    if (Engine::Image* picture = card->wallpaper.Get()) picture->SetColor(Engine::Color::White());
    if (Engine::Image* frame = card->frame.Get()) frame->SetColor(Engine::Color::White());
    if (Engine::GameObject* lock = card->locked.Get()) {
      // The "Locked" text is a child of the dimming cover, so hiding the parent removes both.
      if (Engine::Transform* cover = lock->transform().parent()) cover->gameObject().SetActive(false);
    }
    SetShown(card->checkbox, true);
    // Dropping the offset is what makes the card count as unlocked: IsLocked turns false and
    // SortKey becomes the plain id.
    card->gameObject().SetName(std::to_string(card->id));
    changed = true;
  }
  if (!changed) return;
  // The keys of a map cannot be changed in place, so the cards go into a new one under their new
  // keys. With 10 wallpapers and only 7 unlocked, key 7 comes first, then 11. Cards that no longer
  // exist drop out, which lets the loop below use each reference directly.
  std::map<int, Engine::Ref<UIPopopCustomizationPrefab>> sorted;
  for (const auto& [key, ref] : _wallpaperManagers) {
    if (UIPopopCustomizationPrefab* card = ref.Get()) sorted.emplace(SortKey(*card), ref);
  }
  _wallpaperManagers = std::move(sorted);
  std::size_t index = 0;
  // The grid lays its children out in sibling order, so this brings the unlocked cards to the
  // front.
  for (const auto& [key, ref] : _wallpaperManagers) ref->transform().SetSiblingIndex(index++);
}

// Moves the applied mark to this card. The card before it loses highlight and tick and can be
// tapped again, while the new one cannot, and confirm goes off because there is nothing left to
// apply.
void UIPopopCustomizationMain::Highlight(UIPopopCustomizationPrefab& card) {
  SetConfirmOn(false);
  if (UIPopopCustomizationPrefab* previous = _appliedManager.Get(); previous != nullptr && previous != &card) {
    SetShown(previous->highlight, false);
    SetShown(previous->check, false);
    SetInteractable(*previous, true);
  }
  SetShown(card.highlight, true);
  SetShown(card.check, true);
  SetInteractable(card, false);
  _appliedManager = &card;
}

void UIPopopCustomizationMain::SelectCard(UIPopopCustomizationPrefab& card) {
  const UIPopopCustomizationPrefab* applied = _appliedManager.Get();
  // Going back to the wallpaper in use turns confirm off. If 1 is applied, tapping 2 turns it on
  // and tapping 1 again turns it off.
  SetConfirmOn(applied == nullptr || card.id != applied->id);
  // Takes only the tick from the previous choice; the highlight stays with the applied card. The
  // same card chosen twice is left alone.
  if (UIPopopCustomizationPrefab* previous = _selectedManager.Get(); previous != nullptr && previous != &card) {
    SetShown(previous->check, false);
    SetInteractable(*previous, true);
  }
  SetInteractable(card, false);
  SetShown(card.check, true);
  _selectedManager = &card;
}

void UIPopopCustomizationMain::SetConfirmOn(bool on) {
  if (Engine::Button* button = confirmButton.Get()) button->SetInteractable(on);
  SetCostSprite(confirmSprite, on);
}

void UIPopopCustomizationMain::ApplyWallpaper() {
  UIPopopCustomizationPrefab* card = _selectedManager.Get();
  if (card == nullptr) return;
  PlayClick();
  // Also turns the confirm button off, so a second tap does not apply the same wallpaper again.
  Highlight(*card);
  const int building = ContextBuilding();
  UserData::BuildingProgress* saved = SavedBuilding(building);
  if (saved == nullptr) return;
  saved->wallpaper = card->id;
  if (Vorn::VornMain* vorn = PQ::Vorn::Main()) vorn->RefreshWallpaper(building, card->id);
}

void UIPopopCustomizationMain::OnNameChanged(const std::string& typed) {
  // The cleaned text is compared, the same form Rename stores, so input that cleans to nothing or
  // to the current name leaves the button off.
  const std::string name = Vorn::BuildingName::Clean(typed);
  const bool on = !name.empty() && name != _previousName;
  if (Engine::Button* button = renameButton.Get()) button->SetInteractable(on);
  SetCostSprite(renameSprite, on);
}

void UIPopopCustomizationMain::Rename() {
  // Turned off before anything is charged, so a quick second tap does not pay twice; the next edit
  // of the field sets it anew.
  if (Engine::Button* button = renameButton.Get()) button->SetInteractable(false);
  UIPopupMain* popups = PQ::UI::Popop();
  const int building = ContextBuilding();
  UserData::BuildingProgress* saved = SavedBuilding(building);
  const Engine::InputField* field = inputName.Get();
  if (popups == nullptr || saved == nullptr || field == nullptr) return;
  const std::string name = Vorn::BuildingName::Clean(field->text());
  if (name.empty() || name == _previousName) return;
  // A balance equal to the cost is enough. When it falls short, this popup is queued under
  // POPUP_ID before the gem dialog is shown, and neither the name nor the balance changes.
  if (UserDataManager::data.gem < RENAME_COST) {
    popups->ShowPopUp(false, true, false, std::nullopt);
    popups->EnqueuePopUp(POPUP_ID, 0, {});
    popups->ShowPopUp(true, true, true, std::string(GEM_DIALOG_ID));
    return;
  }
  saved->name = name;
  // Kept in step with the saved name, so the same name cannot be paid for again while the popup is
  // open.
  _previousName = name;
  if (Page::UIPageRoomMain* page = PQ::UI::Page::Room();
      page != nullptr && static_cast<std::size_t>(building) < page->buildingManagers.size()) {
    if (Page::UIPageRoomPrefab* entry = page->buildingManagers[static_cast<std::size_t>(building)].Get()) {
      if (Engine::Text* label = entry->label.Get()) label->SetText(Vorn::BuildingName::PageLabel(name));
    }
  }
  // The label in the world is updated directly, next to the one on the room page, so both show the
  // new name at once.
  if (Vorn::VornMain* vorn = PQ::Vorn::Main()) {
    if (const auto found = vorn->buildings.find(building); found != vorn->buildings.end()) {
      if (Engine::TextMesh* label = found->second.label.Get()) label->SetText(Vorn::BuildingName::WorldLabel(name));
    }
  }
  // A reference into the saved data, so the raised count is stored by the Save below.
  int& count = UserDataManager::data.analytics.count.shopRenameBought;
  ++count;
  if (Analytics::AnalyticsMain* analytics = PQ::Analytics()) analytics->TrackProperty("shopRenameBought", count);
  UserDataManager::ReduceGem(RENAME_COST, UserData::GemPurposeType::Rename);
  // Saved after the name, the count and the balance have all changed, so the payment and what it
  // bought are stored together.
  UserDataManager::Save(true);
  // Refreshed after ReduceGem, so that the new balance is the one shown.
  popups->RefreshGemPopUp();
  popups->ShowGemPopUp(false, 2.0f);
  popups->ShowPopUp(false, false, true, std::nullopt);
}

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::Customization
