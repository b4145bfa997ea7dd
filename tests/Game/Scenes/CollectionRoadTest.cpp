// The tenant and facility collections from the real launch: the first tenant opens its tab, the
// cards keep the tables' order however they were collected, a card taps open its detail popup
// (which clears its news), a level-up spends exactly its cards once and reaches the economy at
// once, and the multi-card reveal of any size ends with its confirm and grants each card once.
// Set PYREL_COLLECTION_CAPTURE to a folder to keep 540 x 960 pictures of the pages and popups.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <functional>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Backend/SDL/OffscreenCapture.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/UIDriver.h"
#include "Game/Art/InterfaceSprites.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Room/RoomMain.h"
#include "Game/Shell/PQ.h"
#include "Game/Shell/PyrelDebug.h"
#include "Game/Tutorial/TutorialMarker.h"
#include "Game/UI/Page/UIPageFacilityMain.h"
#include "Game/UI/Page/UIPageMain.h"
#include "Game/UI/Page/UIPageTenantMain.h"
#include "Game/UI/Popop/Main/UIPopopMainFacility.h"
#include "Game/UI/Popop/NewPacks/UIPopopNewPacksMain.h"
#include "Game/UI/Popop/Tenant/UIPopopTenantMain.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UserData/UserDataManager.h"
#include "Game/Vorn/VornMain.h"
#include "tests/Game/Scenes/LaunchedGame.h"

namespace {

namespace P = Halvex::Vadozu::Pyrel;
using P::Art::InterfaceSprites;
using P::Shell::PQ;
using P::UI::Page::CardGroup;
using P::UserData::FacilityProgress;
using P::UserData::TenantProgress;
using P::UserData::UserDataManager;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

class CollectionRoadTest : public Testing::LaunchedGame {
 protected:
  CollectionRoadTest() { setenv("SDL_VIDEODRIVER", "dummy", 1); }
  ~CollectionRoadTest() override { P::Shell::PyrelDebug::forcedGachaId = -1; }

  static P::UI::Page::UIPageTab& Tab(int index) { return *PQ::UI::Page::Main()->pageTabs[static_cast<std::size_t>(index)]; }
  static P::UI::Page::UIPageTenantMain& Tenants() { return *PQ::UI::Page::Tenant(); }
  static P::UI::Page::UIPageFacilityMain& Facilities() { return *PQ::UI::Page::Facility(); }
  static P::UI::Popop::UIPopupMain& Popups() { return *PQ::UI::Popop(); }
  static std::string Current() { return Popups().lastPopop.value_or(""); }

  template <class T>
  static T* Shown() {
    T* found = Engine::FindObjectOfType<T>();
    return found != nullptr && found->gameObject().activeInHierarchy() ? found : nullptr;
  }

  /// The ids of the cards under a group's card parent, in the order the player sees them.
  template <class Page>
  static std::vector<std::string> Order(const Page& page, const Engine::Ref<Engine::Transform>& parent) {
    std::vector<std::string> ids;
    for (std::size_t i = 0; i < parent->childCount(); ++i) {
      for (const auto& [id, card] : page.managers) {
        if (card && &card->transform() == &parent->GetChild(i)) ids.push_back(id);
      }
    }
    return ids;
  }

  /// A new player who rents the first room through the gacha, drawing Budi (tenant "1").
  bool StartWithBudi() {
    if (!Launch(kWidth, kHeight)) return false;
    P::Shell::PyrelDebug::forcedGachaId = 1;
    const bool rented = RentFirstRoom();
    P::Shell::PyrelDebug::forcedGachaId = -1;
    player().Wait(1.5);  // the reveal fades away
    return rented;
  }

  /// Quits having learned the lessons, with `change` made to the progress, and comes back.
  bool ComeBack(const std::function<void()>& change) {
    for (int marker = 0; marker <= static_cast<int>(P::Tutorial::TutorialMarker::AfterFirstStaff); ++marker) {
      UserDataManager::data.tutorial[marker] = true;
    }
    change();
    return Relaunch(kWidth, kHeight);
  }

  bool OpenTab(int index) {
    if (!player().Press(Tab(index).frameButton->gameObject())) return false;
    player().Wait(0.5);
    return true;
  }

  // Presses a card of a collection page, dragging its list toward the card while it lies outside
  // the list's view.
  bool PressCard(Engine::GameObject& card) {
    auto* list = card.GetComponentInParent<Engine::ScrollRect>();
    if (list == nullptr) return false;
    const Engine::RectTransform& view = Engine::RectTransform::Of(list->gameObject());
    const std::optional<Engine::Vector2> centre = Engine::UIDriver::ScreenCenter(list->gameObject());
    for (int attempt = 0; attempt < 12; ++attempt) {
      const std::optional<Engine::Vector2> at = Engine::UIDriver::ScreenCenter(card);
      if (card.activeInHierarchy() && at && view.ContainsScreenPoint(*at)) {
        if (!player().Press(card)) return false;
        player().Wait(0.6);
        return true;
      }
      if (!centre || !at) return false;
      const float step = std::clamp(centre->y - at->y, -150.0f, 150.0f);
      player().Swipe(*centre, {centre->x, centre->y + step}, 10);
      player().Wait(0.5);
    }
    return false;
  }

  bool CloseWithButton() {
    if (!player().Press(Popups().CloseButton->gameObject())) return false;
    return player().WaitUntil([] { return Popups().IsPopupDisable(); }, 3.0) && (player().Wait(0.5), true);
  }

  void Capture(const std::string& name) {
    if (const char* folder = std::getenv("PYREL_COLLECTION_CAPTURE")) {
      Engine::OffscreenCapture capture;
      capture.CaptureToPng(kWidth, kHeight, std::string(folder) + "/" + name + ".png");
    }
  }
};

TEST_F(CollectionRoadTest, TheFirstTenantOpensItsTabAndItsCardShowsItUntilLookedAt) {
  ASSERT_TRUE(Launch(kWidth, kHeight));
  EXPECT_FALSE(Tab(1).frameButton->interactable()) << "a new player owns no tenant";
  EXPECT_FALSE(Tab(2).frameButton->interactable()) << "nor a facility";
  P::Shell::PyrelDebug::forcedGachaId = 1;
  ASSERT_TRUE(RentFirstRoom());
  player().Wait(1.5);

  EXPECT_TRUE(Tab(1).frameButton->interactable());
  EXPECT_FALSE(Tab(2).frameButton->interactable());
  EXPECT_TRUE(Tab(1).notification->activeSelf()) << "the new card has news";
  ASSERT_TRUE(OpenTab(1));
  EXPECT_EQ(Tenants().counter->text(), "1 / 30");
  P::UI::Page::UIPageTenantPrefab* card = Tenants().FindCard("1");
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(Tenants().GroupOf("1"), CardGroup::Obtained);
  EXPECT_EQ(card->displayName->text(), "Budi");
  EXPECT_EQ(card->level->text(), "LEVEL 1");
  // Level 1 needs the 2 cards of the requirement table's first row.
  EXPECT_EQ(card->shardInfo->text(), "1 / 2");
  EXPECT_FLOAT_EQ(card->shardBar->value(), 1.0f);
  EXPECT_FLOAT_EQ(card->shardBar->maxValue(), 2.0f);
  EXPECT_EQ(card->rarity->sprite(), InterfaceSprites::Get("rarity_bronze"));
  EXPECT_EQ(card->frameBase->sprite(), InterfaceSprites::Get("card_frame_level_bronze"));
  EXPECT_TRUE(card->notification->activeSelf());
  EXPECT_FALSE(card->notificationArrow->activeSelf());
  // A tenant met at rank 0 but not owned: its name, no level, and a plain frame.
  P::UI::Page::UIPageTenantPrefab* met = Tenants().FindCard("2");
  EXPECT_EQ(Tenants().GroupOf("2"), CardGroup::Unlocked);
  EXPECT_EQ(met->displayName->text(), "Siti");
  EXPECT_FALSE(met->level->gameObject().activeSelf());
  EXPECT_EQ(met->frameBase->sprite(), InterfaceSprites::Get("card_frame_bronze"));
  // One ranked out of reach: its rank instead of its name.
  P::UI::Page::UIPageTenantPrefab* locked = Tenants().FindCard("30");
  EXPECT_EQ(Tenants().GroupOf("30"), CardGroup::Locked);
  EXPECT_TRUE(locked->marker->activeSelf());
  EXPECT_EQ(locked->requirement->text(), "Peringkat 10");
  EXPECT_FALSE(locked->button->interactable());
  Capture("tenant-page");
  // Drawn up to its full height, the page shows more of its groups.
  Engine::GameObject& handle = PQ::UI::Page::Main()->navigationButton->gameObject();
  ASSERT_TRUE(player().Press(handle));
  player().Wait(1.0);
  EXPECT_EQ(PQ::UI::Page::Main()->panelState(), P::UI::Page::PanelState::Maximize);
  Capture("tenant-page-full");
  ASSERT_TRUE(player().Press(handle));
  player().Wait(1.0);

  ASSERT_TRUE(PressCard(card->gameObject()));
  ASSERT_EQ(Current(), "Tenant");
  auto* popup = Shown<P::UI::Popop::Tenant::UIPopopTenantMain>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->displayName->text(), "Budi");
  EXPECT_EQ(popup->level->text(), "LEVEL 1");
  EXPECT_EQ(popup->progressInfo->text(), "1 / 2 kartu");
  EXPECT_EQ(popup->durationInfo->text(), "3 menit");
  // Bronze multiplies by 0.25 per level.
  EXPECT_EQ(popup->effectMultiplier->text(), "1.25x");
  EXPECT_FALSE(popup->upgradeButton->gameObject().activeSelf());
  // Looking at the card takes its news away, and the tab's dot with it.
  EXPECT_FALSE(card->notification->activeSelf());
  EXPECT_FALSE(Tab(1).notification->activeSelf());
  EXPECT_FALSE(UserDataManager::GetTenantData("1")->hasNotification);
  ASSERT_TRUE(CloseWithButton());

  // A met tenant shows its rarity's multiplier alone and how to get it.
  ASSERT_TRUE(PressCard(met->gameObject()));
  ASSERT_EQ(Current(), "Tenant");
  EXPECT_EQ(popup->effectMultiplier->text(), "0.25x");
  EXPECT_EQ(popup->facilityName[0]->text(), "Rak Sepatu");
  EXPECT_EQ(popup->facilityBonusses[0]->text(), "+10.00%");
  EXPECT_FALSE(popup->facilityChangers[1]->transform().parent()->gameObject().activeSelf()) << "Siti strengthens one facility";
  EXPECT_EQ(popup->mottoText->text(), P::UI::Popop::Tenant::UIPopopTenantMain::MET_TEXT);
  EXPECT_FALSE(popup->progressBar->gameObject().activeSelf());
  EXPECT_FALSE(popup->upgradeButton->gameObject().activeSelf());
  Capture("tenant-popup-met");
  ASSERT_TRUE(CloseWithButton());
}

struct OrderCase {
  const char* name;
  /// Owned tenants, in the order they were collected.
  std::vector<std::string> owned;
  std::vector<std::string> obtained;
  std::vector<std::string> unlocked;
  /// The first three locked cards.
  std::vector<std::string> lockedHead;
  const char* counter;
};

TEST_F(CollectionRoadTest, EachGroupKeepsTheTablesRarityAndNameOrderHoweverTheCardsCame) {
  // The tenant table by rarity, then name. Rank 0 reaches: Agus 3, Budi 1, Dewi 4, Joko 7, Rina 6,
  // Rudi 5, Siti 2 (bronze) and Ratna 15 (silver); the next bronze are Bambang 9 (rank 1), Dimas
  // 11 and Fajar 12.
  const std::vector<OrderCase> cases = {
      {"one tenant", {"1"}, {"1"}, {"3", "4", "7", "6", "5", "2", "15"}, {"9", "11", "12"}, "1 / 30"},
      {"collected against the order", {"15", "2", "1"}, {"1", "2", "15"}, {"3", "4", "7", "6", "5"}, {"9", "11", "12"}, "3 / 30"},
      {"owned past the rank", {"30", "9", "3"}, {"3", "9", "30"}, {"1", "4", "7", "6", "5", "2", "15"}, {"11", "12", "14"},
       "3 / 30"},
  };
  // A lesson running at the quit would hold back the save that carries each case.
  SkipLessons();
  ASSERT_TRUE(Launch(kWidth, kHeight));
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(ComeBack([&c] {
      UserDataManager::data.tenants.clear();
      for (const std::string& id : c.owned) {
        TenantProgress record;
        record.id = id;
        record.hasNotification = false;
        UserDataManager::data.tenants.push_back(record);
      }
    }));
    EXPECT_TRUE(Tab(1).frameButton->interactable());
    EXPECT_EQ(Order(Tenants(), Tenants().obtainedParent), c.obtained);
    EXPECT_EQ(Order(Tenants(), Tenants().unlockedParent), c.unlocked);
    const std::vector<std::string> locked = Order(Tenants(), Tenants().lockedParent);
    ASSERT_GE(locked.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(locked.begin(), locked.begin() + 3), c.lockedHead);
    EXPECT_EQ(Tenants().counter->text(), c.counter);
  }

  // Two tenants unlocked by a rank-up take their table places in the unlocked group, whichever
  // came first: Dimas after Dewi, Lestari after Joko.
  Tenants().UnlockSpecificTenant("8");
  Tenants().UnlockSpecificTenant("11");
  const std::vector<std::string> unlocked = Order(Tenants(), Tenants().unlockedParent);
  EXPECT_EQ(unlocked, (std::vector<std::string>{"1", "4", "11", "7", "8", "6", "5", "2", "15"}));
  EXPECT_EQ(Tenants().FindCard("8")->displayName->text(), "Lestari");
  EXPECT_FALSE(Tenants().FindCard("8")->marker->activeSelf());
}

TEST_F(CollectionRoadTest, LevelUpsSpendTheirCardsOnceAndTheBonusReachesTheRoomAtOnce) {
  ASSERT_TRUE(StartWithBudi());
  // Budi now holds the 2 cards level 1 needs; Rak Sepatu (facility 2: +0.02 speed per level) too.
  ASSERT_TRUE(ComeBack([] {
    TenantProgress& budi = *UserDataManager::GetTenantData("1");
    budi.count = 2;
    budi.hasNotification = true;
    FacilityProgress shelf;
    shelf.id = "2";
    shelf.count = 2;
    UserDataManager::data.facilities.push_back(shelf);
  }));
  P::Room::RoomMain& room = Room0();
  ASSERT_TRUE(room.progressData()->isFilled);
  EXPECT_TRUE(Tab(2).frameButton->interactable()) << "an owned facility opens its tab at launch";

  ASSERT_TRUE(OpenTab(1));
  P::UI::Page::UIPageTenantPrefab* card = Tenants().FindCard("1");
  EXPECT_EQ(card->shardInfo->text(), "2 / 2");
  EXPECT_TRUE(card->notificationArrow->activeSelf()) << "enough cards for the next level";
  EXPECT_FALSE(card->notification->activeSelf());
  ASSERT_TRUE(PressCard(card->gameObject()));
  auto* tenant = Shown<P::UI::Popop::Tenant::UIPopopTenantMain>();
  ASSERT_NE(tenant, nullptr);
  EXPECT_TRUE(card->notificationArrow->activeSelf()) << "a level-up arrow stays until the level-up";
  EXPECT_TRUE(Tab(1).notification->activeSelf());
  EXPECT_TRUE(tenant->upgradeButton->gameObject().activeSelf());
  EXPECT_FALSE(tenant->progressBar->gameObject().activeSelf());
  EXPECT_EQ(tenant->effectMultiplierUpgrade->text(), " > 1.5x");
  EXPECT_EQ(tenant->facilityName[0]->text(), "Kipas Angin");
  EXPECT_EQ(tenant->facilityBonusses[0]->text(), "+10.00%");
  EXPECT_EQ(tenant->facilityBonussesUpgrade[0]->text(), " > 20.00%");
  Capture("tenant-popup");

  // 1 + 0.25 x level: 1.25 at level 1, 1.5 at level 2.
  const double rentBefore = room.GetIncome(false);
  ASSERT_GT(rentBefore, 0.0);
  ASSERT_TRUE(player().Press(tenant->upgradeButton->gameObject()));
  const TenantProgress& budi = *UserDataManager::GetTenantData("1");
  EXPECT_EQ(budi.level, 2);
  EXPECT_EQ(budi.count, 0) << "the 2 cards of level 1 are spent";
  EXPECT_NEAR(room.GetIncome(false), rentBefore * 1.5 / 1.25, rentBefore * 1e-6);
  player().Wait(2.0);  // the bar fills, bursts and starts again
  EXPECT_EQ(tenant->level->text(), "LEVEL 2");
  EXPECT_EQ(tenant->effectMultiplier->text(), "1.5x");
  EXPECT_EQ(tenant->progressInfo->text(), "0 / 4 kartu") << "level 2 needs 4 cards";
  EXPECT_TRUE(tenant->progressBar->gameObject().activeSelf());
  EXPECT_FALSE(tenant->upgradeButton->gameObject().activeSelf());
  EXPECT_EQ(card->level->text(), "LEVEL 2");
  EXPECT_EQ(card->shardInfo->text(), "0 / 4");
  EXPECT_FALSE(card->notificationArrow->activeSelf());
  EXPECT_FALSE(Tab(1).notification->activeSelf());
  ASSERT_TRUE(CloseWithButton());

  ASSERT_TRUE(OpenTab(2));
  P::UI::Page::UIPageFacilityPrefab* shelfCard = Facilities().FindCard("2");
  ASSERT_NE(shelfCard, nullptr);
  EXPECT_EQ(Facilities().GroupOf("2"), CardGroup::Obtained);
  EXPECT_EQ(shelfCard->frameBase->sprite(), InterfaceSprites::Get("facility_frame_level_bronze"));
  Capture("facility-page");
  ASSERT_TRUE(PressCard(shelfCard->gameObject()));
  auto* facility = Shown<P::UI::Popop::Main::UIPopopMainFacility>();
  ASSERT_NE(facility, nullptr);
  EXPECT_EQ(facility->displayName->text(), "Rak Sepatu");
  EXPECT_EQ(facility->effect->text(), "Bonus Kecepatan Pendapatan");
  EXPECT_EQ(facility->effectPercentage->text(), "2.00%");
  EXPECT_EQ(facility->effectPercentageUpgrade->text(), " > 4.00%");
  EXPECT_FALSE(facility->shopButton->gameObject().activeSelf());
  Capture("facility-popup");
  EXPECT_FLOAT_EQ(room.progressSpeed(), 1.02f);
  ASSERT_TRUE(player().Press(facility->upgradeButton->gameObject()));
  const FacilityProgress& shelf = *UserDataManager::GetFacilityData("2");
  EXPECT_EQ(shelf.level, 2);
  EXPECT_EQ(shelf.count, 0);
  // Speed 1 + 0.02 x level: the room's 3-second cycle now takes 3 / 1.04 seconds.
  EXPECT_FLOAT_EQ(room.progressSpeed(), 1.04f);
  const double rent = room.GetIncome(false);
  EXPECT_NEAR(room.incomePerSecond(), rent / (3.0 / 1.04), 1e-6 * rent);
  player().Wait(2.0);
  EXPECT_EQ(facility->effectPercentage->text(), "4.00%");
  EXPECT_EQ(facility->progressInfo->text(), "0 / 4 kartu");
  ASSERT_TRUE(CloseWithButton());

  // What was spent stays spent.
  ASSERT_TRUE(Relaunch(kWidth, kHeight));
  EXPECT_EQ(UserDataManager::GetTenantData("1")->level, 2);
  EXPECT_EQ(UserDataManager::GetTenantData("1")->count, 0);
  EXPECT_EQ(UserDataManager::GetFacilityData("2")->level, 2);
  EXPECT_EQ(UserDataManager::GetFacilityData("2")->count, 0);
}

struct DetailCase {
  const char* name;
  int level;
  int count;
  bool upgrade;
  const char* progress;
  bool fullColour;
};

TEST_F(CollectionRoadTest, TheFacilityPopupOffersALevelUpOnlyWithTheCardsAndBelowTheTopLevel) {
  ASSERT_TRUE(StartWithBudi());
  ASSERT_TRUE(ComeBack([] {
    FacilityProgress fan;
    fan.id = "2";
    UserDataManager::data.facilities.push_back(fan);
  }));
  ASSERT_TRUE(OpenTab(2));
  P::UI::Page::UIPageFacilityPrefab* card = Facilities().FindCard("2");
  FacilityProgress& record = *UserDataManager::GetFacilityData("2");
  // Bronze tops out at level 10; levels 1, 9 and 10 need 2, 60 and 80 cards.
  const std::vector<DetailCase> cases = {
      {"short of cards", 1, 1, false, "1 / 2 kartu", false},
      {"enough cards", 1, 2, true, "", true},
      {"a level below the top", 9, 60, true, "", true},
      {"the top level", 10, 95, false, "MAX", true},
  };
  P::UI::Popop::Main::UIPopopMainFacility* popup = nullptr;
  for (const DetailCase& c : cases) {
    SCOPED_TRACE(c.name);
    record.level = c.level;
    record.count = c.count;
    ASSERT_TRUE(PressCard(card->gameObject()));
    ASSERT_EQ(Current(), "Facility");
    popup = Shown<P::UI::Popop::Main::UIPopopMainFacility>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->upgradeButton->gameObject().activeSelf(), c.upgrade);
    EXPECT_EQ(popup->progressBar->gameObject().activeSelf(), !c.upgrade);
    if (!c.upgrade) {
      EXPECT_EQ(popup->progressInfo->text(), c.progress);
      EXPECT_EQ(popup->progressBarFill->color(), c.fullColour ? popup->progressBarFillColorFull : popup->progressBarFillColor);
    }
    ASSERT_TRUE(CloseWithButton());
  }

  // News on a card at its top level with a full bar goes once the card is looked at: nothing on
  // the card shows it, so it must not keep the tab's dot lit.
  record.level = 10;
  record.count = 95;
  Facilities().ShowNotificationIcon(true, *card, record);
  ASSERT_TRUE(Tab(2).notification->activeSelf());
  EXPECT_FALSE(card->notification->activeSelf());
  EXPECT_FALSE(card->notificationArrow->activeSelf());
  ASSERT_TRUE(PressCard(card->gameObject()));
  EXPECT_FALSE(record.hasNotification);
  EXPECT_EQ(Facilities().notificationCount, 0);
  EXPECT_FALSE(Tab(2).notification->activeSelf());
  ASSERT_TRUE(CloseWithButton());

  // The cards are counted again on the press: cards gone since the popup opened buy nothing.
  record.level = 1;
  record.count = 2;
  ASSERT_TRUE(PressCard(card->gameObject()));
  ASSERT_TRUE(popup->upgradeButton->gameObject().activeSelf());
  record.count = 1;
  ASSERT_TRUE(player().Press(popup->upgradeButton->gameObject()));
  EXPECT_EQ(record.level, 1);
  EXPECT_EQ(record.count, 1);
  EXPECT_FALSE(popup->upgradeButton->gameObject().activeSelf());
  ASSERT_TRUE(CloseWithButton());

  // A facility met but not owned shows one level's effect and leads to the shop.
  ASSERT_TRUE(PressCard(Facilities().FindCard("1")->gameObject()));
  ASSERT_EQ(Current(), "Facility");
  EXPECT_EQ(popup->displayName->text(), "Kipas Angin");
  EXPECT_EQ(popup->effectPercentage->text(), "2.00%");
  EXPECT_FALSE(popup->progressBar->gameObject().activeSelf());
  ASSERT_TRUE(popup->shopButton->gameObject().activeSelf());
  Capture("facility-popup-met");
  ASSERT_TRUE(player().Press(popup->shopButton->gameObject()));
  EXPECT_TRUE(player().WaitUntil([] { return Popups().IsPopupDisable(); }, 3.0));
  EXPECT_EQ(PQ::UI::Page::Main()->index(), P::UI::Page::UIPageMain::SHOP_PAGE);
}

struct PackCase {
  const char* name;
  std::vector<std::string> tenants;
  int shown;
};

TEST_F(CollectionRoadTest, APackRevealOfAnySizeEndsWithItsConfirmAndGrantsEachCardOnce) {
  ASSERT_TRUE(StartWithBudi());
  const std::vector<PackCase> cases = {
      {"one card", {"2"}, 1},
      {"five cards", {"3", "4", "5", "6", "7"}, 5},
      {"seven cards, five shown", {"15", "8", "9", "10", "11", "12", "13"}, 5},
  };
  ASSERT_TRUE(OpenTab(1));
  for (const PackCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<P::Database::TenantDB> rows;
    for (const std::string& id : c.tenants) rows.push_back(*PQ::Database()->tenants().Find(id));
    // Granted as a rank-up's cards are; the reveal waits in the queue for the popup that is up.
    ASSERT_TRUE(PressCard(Tenants().FindCard("1")->gameObject()));
    PQ::Vorn::Main()->AddTenantShard(rows);
    ASSERT_TRUE(player().Press(Popups().CloseButton->gameObject()));
    player().Wait(0.3);
    ASSERT_EQ(Current(), "New Packs");
    auto* packs = Shown<P::UI::Popop::NewPacks::UIPopopNewPacksMain>();
    ASSERT_NE(packs, nullptr);
    int shown = 0;
    for (const auto& card : packs->packs) shown += card->gameObject().activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, c.shown);
    if (c.tenants.size() == 1) {
      EXPECT_EQ(packs->packs[0]->rect->anchoredPosition(), (Engine::Vector2{0, 322})) << "one card takes the two-card layout";
    }
    EXPECT_EQ(packs->packs[0]->displayName->text(), PQ::Database()->tenants().Find(c.tenants[0])->name);
    Engine::Button* confirm = packs->confirmButton.Get();
    ASSERT_TRUE(player().WaitUntil([confirm] { return confirm->transform().localScale().x >= 1.0f; }, 5.0))
        << "the confirm comes in after the last card shown";
    if (c.tenants.size() == 7) Capture("new-packs");
    ASSERT_TRUE(player().Press(confirm->gameObject()));
    EXPECT_TRUE(player().WaitUntil([] { return Popups().IsPopupDisable(); }, 3.0));
    for (const std::string& id : c.tenants) {
      ASSERT_NE(UserDataManager::GetTenantData(id), nullptr) << id;
      EXPECT_EQ(UserDataManager::GetTenantData(id)->count, 1) << id;
      EXPECT_EQ(Tenants().GroupOf(id), CardGroup::Obtained) << id;
    }
    player().Wait(0.5);
  }

  // A gem-shop pack of seven bronze facilities: at most four kinds, seven cards in all, each once.
  PQ::Vorn::Main()->AddRandomFacilityByRarity(true, true, 7, {0});
  player().Wait(0.3);
  ASSERT_EQ(Current(), "New Packs");
  int granted = 0;
  for (const auto& [id, count] : Popups().facilityShardCount) granted += count;
  EXPECT_EQ(granted, 7);
  int held = 0;
  for (const FacilityProgress& record : UserDataManager::data.facilities) held += record.count;
  EXPECT_EQ(held, 7);
  auto* packs = Shown<P::UI::Popop::NewPacks::UIPopopNewPacksMain>();
  ASSERT_NE(packs, nullptr);
  Engine::Button* confirm = packs->confirmButton.Get();
  ASSERT_TRUE(player().WaitUntil([confirm] { return confirm->transform().localScale().x >= 1.0f; }, 5.0));
  Capture("new-packs-facilities");
  ASSERT_TRUE(player().Press(confirm->gameObject()));
  EXPECT_TRUE(player().WaitUntil([] { return Popups().IsPopupDisable(); }, 3.0));
  EXPECT_TRUE(Tab(2).frameButton->interactable()) << "the first facility opened its tab";
}

}  // namespace
