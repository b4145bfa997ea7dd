/*
 * Fills the gem shop page with cards grouped by reward type and decides which of them are visible.
 * Start runs BuildList first, which clones blocks and cards into shopCategories and managers; the
 * unlock and rest checks then switch those entries on or off and would find nothing to work on
 * earlier. They finish with LayoutBlocks, which derives heights and positions from the objects
 * that are active at that moment. A tap on a card goes to Buy, which hands the item to the popup
 * and takes no gems itself.
 */
#include "Game/UI/Page/UIPageShopMain.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Framework/Package/Core/StringFormat.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Database/DatabaseQueries.h"
#include "Game/Database/ShopItemType.h"
#include "Game/Shell/PQ.h"
#include "Game/Shell/PrefabFactory.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UserData/UserDataManager.h"

namespace Halvex::Vadozu::Pyrel::UI::Page {

namespace {

using Shell::PQ;
using UserData::UserDataManager;

// TimeSkip has to stay the highest enumerator: BuildList walks the values from 0 up to it, and a
// type numbered above it would get no block.
constexpr int kTypeCount = static_cast<int>(ShopType::TimeSkip) + 1;

// The enum value doubles as the index into the name table, so the values must run from 0 without
// gaps and in table order.
std::string LowerName(ShopType type) {
  std::string name(Database::EnumMemberNames(type)[static_cast<std::size_t>(type)]);
  // The character goes in as unsigned char because std::tolower is undefined for negative values
  // other than EOF.
  std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name;
}

}  // namespace

void UIPageShopMain::Start() {
  if (Engine::Button* button = gemButton.Get()) {
    _gemClick = button->onClick().Add([] {
      if (Popop::UIPopupMain* popups = PQ::UI::Popop()) popups->ShowPopUp(true, true, true, std::string("Purchasing"));
    });
  }
  BuildList();
  // Read once at start: a facility gained later shows its packs only after another UnlockShopType
  // call.
  const bool ownsFacility = !UserDataManager::data.facilities.empty();
  UnlockShopType(ShopType::FacilityPack, ownsFacility);
  UnlockShopType(ShopType::GoldFacilityPack, ownsFacility);
  CheckRestShopType(ShopType::Wallpaper);
  UnlockShopType(ShopType::TapSpeedMultiplier, false);
  RefreshGem();
}

void UIPageShopMain::BuildList() {
  Database::DatabaseMain* database = PQ::Database();
  Engine::RectTransform* parent = content.Get();
  // A filled shopCategories means the list already stands; a second pass would clone the cards
  // again.
  if (database == nullptr || parent == nullptr || !shopCategories.empty()) return;
  for (int value = 0; value < kTypeCount; ++value) {
    const auto type = static_cast<ShopType>(value);
    const std::vector<Database::ShopDB> items = database->queries().GetShopByRewardType(value);
    if (items.empty()) continue;
    auto* block = Shell::PrefabFactory::GetClone<UIPageShopCategories>(collectionPrefab, &parent->transform());
    if (block == nullptr) continue;
    block->gameObject().SetName(LowerName(type));
    if (auto* label = block->ContentCategoryLabel.Get()) label->SetStringID(LowerName(type));
    block->gameObject().SetActive(true);
    // TimeSkip has the highest value and is built last, so it is moved to the front here;
    // LayoutBlocks stacks the blocks in child order.
    if (type == ShopType::TimeSkip) block->transform().SetAsFirstSibling();
    shopCategories[type] = block;
    Engine::Transform* cards = block->ContentParent.Get() != nullptr ? &block->ContentParent->transform() : nullptr;
    for (const Database::ShopDB& item : items) {
      auto* card = Shell::PrefabFactory::GetClone<UIPageShopPrefab>(shopUIPrefab, cards);
      if (card == nullptr) continue;
      // The item must be stored before the visibility checks run, since they skip a card whose
      // database() is empty.
      card->SetContent(item);
      managers[item.id] = card;
      if (IsBoughtWallpaper(item)) card->gameObject().SetActive(false);
      if (Engine::Button* button = card->button.Get()) {
        // The item is captured by copy because the items vector ends with this pass of the loop,
        // long before a tap.
        _cardClicks[item.id] = button->onClick().Add([this, item] { Buy(item); });
      }
    }
  }
  LayoutBlocks();
}

bool UIPageShopMain::IsBoughtWallpaper(const Database::ShopDB& item) const {
  if (item.itemType != Database::ShopItemType::OneTimePurchase || item.effectType != ShopType::Wallpaper) return false;
  // Bought wallpapers are saved as text, so the item's value is rounded to a whole number first:
  // 12.0 becomes "12", where the plain float text would carry decimals and never match.
  const std::string value = std::to_string(static_cast<long long>(std::llround(item.value)));
  const auto& bought = UserDataManager::data.boughtWallpapers;
  return std::ranges::find(bought, value) != bought.end();
}

void UIPageShopMain::Buy(const Database::ShopDB& item) {
  Popop::UIPopupMain* popups = PQ::UI::Popop();
  if (popups == nullptr) return;
  // A balance equal to the price is enough. The item is put on the popup before it is shown, so
  // the confirmation has it when it opens.
  if (UserDataManager::data.gem >= item.price) {
    popups->shop = item;
    popups->descriptionIndex = 1;
    popups->ShowPopUp(true, true, true, std::string("Periodic Confirmation"));
  } else {
    popups->ShowPopUp(true, true, true, std::string("Gem Dialog"));
  }
}

void UIPageShopMain::UnlockShopType(ShopType type, bool unlock) {
  _shownTypes[type] = unlock;
  for (auto& [id, ref] : managers) {
    UIPageShopPrefab* card = ref.Get();
    if (card == nullptr || !card->database() || card->database()->effectType != type) continue;
    // A wallpaper that is already bought stays hidden even when its type is unlocked.
    if (IsBoughtWallpaper(*card->database())) {
      card->gameObject().SetActive(false);
      continue;
    }
    card->gameObject().SetActive(unlock);
  }
  // The block follows the flag alone, without counting the cards left in it; CheckRestShopType
  // does that count.
  if (const auto block = shopCategories.find(type); block != shopCategories.end() && block->second.Get() != nullptr) {
    block->second->gameObject().SetActive(unlock);
  }
  LayoutBlocks();
}

bool UIPageShopMain::IsShopTypeShown(ShopType type) const {
  const auto found = _shownTypes.find(type);
  return found == _shownTypes.end() || found->second;
}

void UIPageShopMain::CheckRestShopType(ShopType type) {
  const auto block = shopCategories.find(type);
  if (block == shopCategories.end() || block->second.Get() == nullptr) return;
  bool anyShown = false;
  for (auto& [id, ref] : managers) {
    const UIPageShopPrefab* card = ref.Get();
    if (card == nullptr || !card->database() || card->database()->effectType != type) continue;
    // Bought cards are hidden before activeSelf is read below, so they do not keep the block open.
    if (IsBoughtWallpaper(*card->database())) ref->gameObject().SetActive(false);
    anyShown = anyShown || card->gameObject().activeSelf();
  }
  block->second->gameObject().SetActive(anyShown);
  LayoutBlocks();
}

void UIPageShopMain::LayoutBlocks() {
  Engine::RectTransform* list = content.Get();
  if (list == nullptr) return;
  float top = 0;
  for (std::size_t i = 0; i < list->transform().childCount(); ++i) {
    Engine::GameObject& blockObject = list->transform().GetChild(i).gameObject();
    auto* block = blockObject.GetComponent<UIPageShopCategories>();
    if (block == nullptr || !blockObject.activeSelf() || block->ContentParent.Get() == nullptr) continue;
    Engine::Transform& cards = block->ContentParent->transform();
    const auto* grid = cards.gameObject().GetComponent<Engine::GridLayoutGroup>();
    // At least one column, because the row count below divides by it.
    const int columns = grid != nullptr ? std::max(1, grid->constraintCount()) : 1;
    int shown = 0;
    for (std::size_t c = 0; c < cards.childCount(); ++c) shown += cards.GetChild(c).gameObject().activeSelf() ? 1 : 0;
    // Rounds up to whole rows. With the template's 3 columns, 4 shown cards give (4 + 2) / 3 = 2
    // rows, a body of 2 * 380 + 20 = 780 and a block of 860, so the next block starts at 890.
    const int rows = (shown + columns - 1) / columns;
    const float cell = grid != nullptr ? grid->cellSize().y : 0.0f;
    const float gap = grid != nullptr ? grid->spacing().y : 0.0f;
    const float body = rows > 0 ? static_cast<float>(rows) * cell + static_cast<float>(rows - 1) * gap : 0.0f;
    block->ContentParent->SetSizeDelta({block->ContentParent->sizeDelta().x, body});
    Engine::RectTransform& rect = Engine::RectTransform::Of(blockObject);
    rect.SetSizeDelta({rect.sizeDelta().x, BLOCK_HEADER + body});
    // Y grows upward, so the distance from the top is negated; this relies on blocks being
    // anchored and pivoted at their top edge.
    rect.SetAnchoredPosition({0, -top});
    top += BLOCK_HEADER + body + BLOCK_SPACING;
  }
  list->SetSizeDelta({list->sizeDelta().x, top});
}

void UIPageShopMain::RefreshGem() {
  if (Engine::Text* text = gemValue.Get()) {
    text->SetText(Framework::Core::StringFormat::ToText(UserDataManager::data.gem));
  }
}

}  // namespace Halvex::Vadozu::Pyrel::UI::Page
