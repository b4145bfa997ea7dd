/*
 * Runs rooms through their whole life: unlocking, a tenant moving in, the rent bar filling,
 * collection, the end of a stay, offline time and prestige. The fixture writes small database
 * tables, loads them and sets up saved progress, camera pages and the offline counter; the tests
 * then drive a room by taps, frames and one-second ticks and compare money, saved state and
 * widgets. Saved progress is filled in before the room is created, because the room starts from
 * it. The second fixture clones rooms from templates so that tenant and staff figures appear as
 * well.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioResources.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Render/Material.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Framework/Package/Audio/AudioManager.h"
#include "Framework/Package/Audio/AudioPlayer.h"
#include "Framework/Package/Core/QVR.h"
#include "Game/Camera/CameraPagination.h"
#include "Game/Character/CharacterStaff.h"
#include "Game/Character/CharacterTemplates.h"
#include "Game/Character/CharacterTenant.h"
#include "Game/Room/RoomTemplates.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Room/RoomDecorator.h"
#include "Game/Room/RoomMain.h"
#include "Game/Room/RoomUI.h"
#include "Game/Room/RoomUITemplates.h"
#include "Game/Shell/PQ.h"
#include "Game/Times/TimesMain.h"
#include "Game/UI/UIMain.h"
#include "Game/Vorn/VornValueGetter.h"
#include "Game/UI/Page/UIPageRoomMain.h"
#include "Game/UI/Page/UIPageRoomPrefab.h"
#include "tests/Game/Vorn/VornFixture.h"

namespace {

using Halvex::Vadozu::Pyrel::Camera::CameraPagination;
using Halvex::Vadozu::Pyrel::Database::FacilityEffectType;
using Halvex::Vadozu::Pyrel::Database::TenantDB;
using Halvex::Vadozu::Pyrel::Room::RoomDecorator;
using Halvex::Vadozu::Pyrel::Room::RoomMain;
using Halvex::Vadozu::Pyrel::Room::RoomUI;
using Halvex::Vadozu::Pyrel::Room::RoomUITemplates;
using Halvex::Vadozu::Pyrel::Shell::PQ;
using Halvex::Vadozu::Pyrel::Times::TimesMain;
using Halvex::Vadozu::Pyrel::Times::TimesOffliner;
using Halvex::Vadozu::Pyrel::UI::Page::UIPageRoomMain;
using Halvex::Vadozu::Pyrel::UI::Page::UIPageRoomPrefab;
using Halvex::Vadozu::Pyrel::UserData::BuildingProgress;
using Halvex::Vadozu::Pyrel::UserData::RoomProgress;

// Every room row: unlock 100, a 5-second cycle and a base rent of 10 on a flat zero curve, so one
// cycle's rent is 10 × (1 + 0.5 with a level-1 staff, + 0.1 offline without staff). Slot 1 has a
// half-second cycle for the per-second mode. The rarities add no tenant factor.
constexpr double kRent = 10;
constexpr float kCycle = 5.0f;

// Rooms made here are not entered in main_->buildings unless a test does so, which leaves the
// tests in charge of when a room is stepped.
class RoomLifecycleTest : public VornTesting::VornFixture {
 protected:
  RoomLifecycleTest() {
    std::vector<std::string> rooms;
    // Room ids are building * 5 + slot, so 20 rows cover four buildings and id % 5 == 1 picks slot
    // 1 in each of them.
    for (int id = 0; id < 20; ++id) {
      const std::string cycle = id % 5 == 1 ? "0.5" : "5";
      rooms.push_back(R"({"id":)" + std::to_string(id) + R"(,"unlockPrice":100,"cycleDuration":)" + cycle +
                      R"(,"initialIncome":10,"incomeConst":1,"initialUpgradePrice":5,"upgradePriceConst":1,"upgradeStaffPrices":[10,10],"unlockedAtRank":0,"props":[]})");
    }
    Write("Database/Room.json", VornTesting::Rows(rooms));
    // Both tenants have a lifetime of 30, so a longer stay for one of them can only come from its
    // rarity.
    Write("Database/Tenant.json",
          VornTesting::Rows({R"({"id":"b1","name":"B","genderType":"Female","rarityType":"Bronze","lifetime":30,"effectType":0,"facilityCards":[],"facilityBonus":0,"unlockedAtRank":0})",
                             R"({"id":"g1","name":"G","genderType":"Male","rarityType":"Gold","lifetime":30,"effectType":0,"facilityCards":[],"facilityBonus":0,"unlockedAtRank":0})"}));
    Write("Database/TenantRarity.json",
          R"([{"probability":70,"maxLevel":5,"effectMultiplier":0},{"probability":25,"maxLevel":5,"effectMultiplier":0},{"probability":5,"maxLevel":5,"effectMultiplier":0}])");
    for (int slot = 0; slot < 5; ++slot) {
      Write("Data/Building Curve/" + std::to_string(slot) + ".json",
            R"({"incomeCurve":[{"keys":[{"time":0,"value":0},{"time":1,"value":0}]}],"upgradePriceCurve":[{"keys":[{"time":0,"value":0}]}]})");
    }
    // Has to follow the writes above, since the tables are read from those files.
    database_->LoadDatabase();
    UserDataManager::data.buildings.assign(2, BuildingProgress{});
    for (BuildingProgress& building : UserDataManager::data.buildings) building.rooms.assign(5, RoomProgress{});
    UserDataManager::data.buildings[0].isBuilt = UserDataManager::data.buildings[1].isBuilt = true;

    pages_ = &Engine::GameObject::Create("Camera").AddComponent<CameraPagination>();
    pages_->InitializePaginations(0.0f);
    Engine::GameObject& times = Engine::GameObject::Create("Times");
    // The right side of an assignment is evaluated first since C++17, so the offliner is attached
    // before TimesMain. The offline tests read their income from it.
    times.AddComponent<TimesMain>().offliner = &times.AddComponent<TimesOffliner>();
  }

  // Creates the folders first because ofstream does not. The temporary stream closes at the end of
  // its statement, so the text is fully on disk when the function returns.
  void Write(const std::string& relative, const std::string& text) {
    const std::filesystem::path path = shipped_.File(relative);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }

  // A room page with one entry per building, each with its five room widgets.
  void AddRoomPage() {
    Engine::GameObject& pageObject = Engine::GameObject::Create("Room Page");
    UIPageRoomMain& page = pageObject.AddComponent<UIPageRoomMain>();
    for (int building = 0; building < 2; ++building) {
      Engine::GameObject& entry = Engine::GameObject::Create("Building " + std::to_string(building), &pageObject.transform());
      UIPageRoomPrefab& prefab = entry.AddComponent<UIPageRoomPrefab>();
      // The index in roomManagers is the room's slot, and the entry's place in buildingManagers is
      // the building.
      for (int slot = 0; slot < 5; ++slot) prefab.roomManagers[slot] = &RoomUITemplates::BuildEntry(entry, slot);
      page.buildingManagers.emplace_back(&prefab);
    }
  }

  // The banner and stay frame are wired before AssignInitialValue, which comes last because it
  // brings the room to its saved state. Building 1, slot 2 gets id 7.
  RoomMain& CreateRoom(int building, int slot) {
    Engine::GameObject& object = Engine::GameObject::Create("Room");
    RoomMain& room = object.AddComponent<RoomMain>();
    RoomDecorator& decorator = object.AddComponent<RoomDecorator>();
    decorator.banner = &Engine::GameObject::Create("Banner", &object.transform());
    decorator.stayFrame = &Engine::GameObject::Create("Stay Frame", &object.transform());
    room.AssignInitialValue(building * 5 + slot, slot, building);
    return room;
  }

  // A reference into the static user data, so tests can both set up and inspect a room through it.
  // It is valid until the rooms or buildings lists are assigned anew.
  RoomProgress& Saved(int building, int slot) { return UserDataManager::data.buildings[building].rooms[slot]; }

  // Finds a row without a null check, so the id must be "b1" or "g1".
  const TenantDB& Tenant(const std::string& id) { return *database_->tenants().Find(id); }

  // An unlocked room with tenant `tenant` moved in.
  RoomMain& FilledRoom(int building, int slot, const std::string& tenant = "b1") {
    Saved(building, slot).isUnlocked = Saved(building, slot).hasUnlocked = true;
    Saved(building, slot).level = 1;
    RoomMain& room = CreateRoom(building, slot);
    room.FillRoom(Tenant(tenant));
    return room;
  }

  // The display's frame step of the rooms, as the time driver runs it.
  void RunFrames(RoomMain& room, int frames) {
    for (int i = 0; i < frames; ++i) {
      StepFrame();
      room.UpdatePerFrame();
    }
  }

  // Frames until the bar of a `cycle`-second room is full, with a few to spare.
  static int FramesFor(float seconds) { return static_cast<int>(std::ceil(seconds / kFrameSeconds)) + 3; }

  CameraPagination* pages_ = nullptr;
};

TEST_F(RoomLifecycleTest, TheUnlockButtonChecksThePriceAtEachPress) {
  struct Case {
    const char* name;
    double money;
    int presses;
    double expectedMoney;
    bool expectedUnlocked;
  };
  // Both two-press rows still hold at least 100 after the first payment, so it is the unlocked
  // state and not the balance that stops a second one.
  const Case cases[] = {
      {"affordable", 250, 1, 150, true},
      {"two presses in one frame pay once", 250, 2, 150, true},
      {"two presses with money for two still pay once", 1000, 2, 900, true},
      {"too poor", 50, 1, 50, false},
  };
  AddRoomPage();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All rows use the same slot, and its saved record outlives the destroyed room, so it has to
    // be locked again by hand.
    Saved(0, 2) = RoomProgress{};
    UserDataManager::data.money = c.money;
    RoomMain& room = CreateRoom(0, 2);
    RoomUI& ui = *room.managerUI();
    // The widgets belong to the page and stay when a room is destroyed. From the second row on,
    // this also shows that a new locked room brings them back to the locked look.
    ASSERT_TRUE(ui.unlockButton->gameObject().activeSelf());
    ASSERT_FALSE(ui.content.parent->activeSelf());
    EXPECT_EQ(ui.unlockPrice->text(), "100");
    for (int press = 0; press < c.presses; ++press) ui.unlockButton->onClick().Invoke();
    EXPECT_EQ(UserDataManager::data.money, c.expectedMoney);
    EXPECT_EQ(Saved(0, 2).isUnlocked, c.expectedUnlocked);
    EXPECT_EQ(ui.content.parent->activeSelf(), c.expectedUnlocked);
    EXPECT_EQ(ui.unlockButton->gameObject().activeSelf(), !c.expectedUnlocked);
    if (c.expectedUnlocked) {
      EXPECT_EQ(ui.content.bar->maxValue(), kCycle);
    }
    Engine::Object::Destroy(room.gameObject());
    StepFrame();
  }
}

TEST_F(RoomLifecycleTest, AFilledRoomsBarFillsWithTimeAndTheCoinWaitsForATap) {
  AddRoomPage();
  RoomMain& room = FilledRoom(0, 0);
  const RoomUI& ui = *room.managerUI();
  EXPECT_TRUE(Saved(0, 0).isFilled);
  EXPECT_EQ(Saved(0, 0).tenantRestDuration, 30);
  EXPECT_TRUE(ui.content.staffStuffs->activeSelf()) << "the action button became the staff button";
  EXPECT_FALSE(ui.content.actionIcon->gameObject().activeSelf());

  // About two seconds, well short of the 5-second cycle, so the bar must not be full and no coin
  // may show.
  RunFrames(room, 120);
  EXPECT_NEAR(room.barValue(), 120 * kFrameSeconds, 1e-3) << "one unit per second at speed 1";
  EXPECT_FALSE(room.coinShown());

  // Runs a full cycle on top of the first two seconds. Without the clamp the bar would stand near
  // 7.
  RunFrames(room, FramesFor(kCycle));
  EXPECT_TRUE(room.barIsFull());
  EXPECT_EQ(ui.content.bar->value(), kCycle) << "the bar clamps at the cycle";
  EXPECT_TRUE(room.coinShown());
  EXPECT_TRUE(room.hasSomethingToDo);
  EXPECT_EQ(UserDataManager::data.money, 0) << "no staff: the rent waits for a tap";
}

TEST_F(RoomLifecycleTest, AFullBarIsCollectedByATapOnlyOnItsOwnPage) {
  struct Case {
    const char* name;
    int building;
    int swipes;
    bool isDouble;
    double expectedMoney;
  };
  // Building 0 is on the first page and building 1 on the page after one swipe. The third row
  // therefore looks at building 1 while building 0's bar is full, and the tap is ignored.
  const Case cases[] = {
      {"on its page", 0, 0, false, kRent},
      {"on its page, double", 0, 0, true, 2 * kRent},
      {"another page", 0, 1, false, 0},
      {"second building on its page", 1, 1, false, kRent},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UserDataManager::data.money = 0;
    // Returns to the first page, since the swipes of an earlier row would otherwise add up.
    pages_->InitializePaginations(0.0f);
    for (int i = 0; i < c.swipes; ++i) pages_->SwipePage(1);
    RoomMain& room = FilledRoom(c.building, 0);
    RunFrames(room, FramesFor(kCycle));
    ASSERT_TRUE(room.barIsFull());

    // The same call speeds up a running bar and collects a full one, so the 1.0 has no effect on
    // the money here.
    room.FasterCycle(1.0f, c.isDouble);
    EXPECT_EQ(UserDataManager::data.money, c.expectedMoney);
    EXPECT_EQ(room.barIsFull(), c.expectedMoney == 0) << "a collection empties the bar, a tap elsewhere adds nothing";
    EXPECT_EQ(room.coinShown(), c.expectedMoney == 0);
    Engine::Object::Destroy(room.gameObject());
    StepFrame();
  }
}

TEST_F(RoomLifecycleTest, ATapBelowAFullBarSpeedsItAndRecordsTheElapsedTime) {
  RoomMain& room = FilledRoom(0, 0);
  room.FasterCycle(1.5f, false);
  room.FasterCycle(1.5f, false);
  EXPECT_FLOAT_EQ(room.barValue(), 3.0f);
  EXPECT_FLOAT_EQ(Saved(0, 0).elapsedTime, 3.0f);
  // 3.0 + 4.0 would be 7, so the bar stops at 5. The tap that fills the bar does not collect as
  // well; that takes another tap.
  room.FasterCycle(4.0f, false);
  EXPECT_FLOAT_EQ(room.barValue(), kCycle) << "clamped at the cycle";
  EXPECT_EQ(UserDataManager::data.money, 0) << "filling the bar is not collecting it";
}

TEST_F(RoomLifecycleTest, TapsTicksAndOfflineTimeChangeNothingInARoomWithoutATenant) {
  for (const bool left : {false, true}) {
    SCOPED_TRACE(left ? "left" : "empty");
    RoomProgress& saved = Saved(0, 0);
    saved = RoomProgress{};
    saved.isUnlocked = saved.hasUnlocked = true;
    saved.level = 1;
    saved.isLeaved = left;
    // The tenant id and remaining stay are left in the record on purpose: the room must go by
    // isFilled and not by these leftovers.
    saved.tenantId = "b1";
    saved.tenantRestDuration = 7;
    RoomMain& room = CreateRoom(0, 0);
    // Written after the room was created, so the saved time and the bar differ (1.25 and 0) and a
    // call that copies one to the other would show.
    saved.elapsedTime = 1.25f;
    room.FasterCycle(2.0f, false);
    room.UpdatePerSecond(true);
    // Ten minutes would be 120 cycles of rent for a filled room.
    room.OfflineIncrement(600);
    EXPECT_EQ(saved.elapsedTime, 1.25f);
    EXPECT_EQ(saved.tenantRestDuration, 7);
    EXPECT_EQ(room.barValue(), 0.0f);
    EXPECT_EQ(UserDataManager::data.money, 0);
    EXPECT_EQ(PQ::Times()->offliner->income, 0);
    Engine::Object::Destroy(room.gameObject());
    StepFrame();
  }
}

TEST_F(RoomLifecycleTest, EachTickShortensTheStayToZeroAndAdvancesTheSavedCycle) {
  RoomMain& room = FilledRoom(0, 0);
  Saved(0, 0).tenantRestDuration = 2;
  // The stay goes 2, 1, 0, 0, 0 while the saved cycle still advances by one each tick. Running out
  // of time does not end the stay by itself; a collection does.
  for (int tick = 0; tick < 4; ++tick) room.UpdatePerSecond(false);
  EXPECT_EQ(Saved(0, 0).tenantRestDuration, 0);
  EXPECT_FLOAT_EQ(Saved(0, 0).elapsedTime, 4.0f);
  Saved(0, 0).tenantRestDuration = -5;
  room.UpdatePerSecond(false);
  EXPECT_EQ(Saved(0, 0).tenantRestDuration, 0) << "a negative saved stay becomes 0";
}

TEST_F(RoomLifecycleTest, TheStayOverrideIsReadUnderTheRarityTextInMinutes) {
  struct Case {
    const char* name;
    const char* key;  // null: nothing stored
    float minutes;
    int expectedStay;
  };
  // The key is "TenantDuration" followed by the rarity's text, matched by case. 1.51 minutes are
  // 90.6 seconds, cut to 90. Zero is a valid override and differs from a missing key, while a
  // negative value falls back to the lifetime.
  const Case cases[] = {
      {"nothing stored uses the lifetime", nullptr, 0, 30},
      {"zero minutes", "TenantDurationBronze", 0.0f, 0},
      {"minutes become whole seconds", "TenantDurationBronze", 1.51f, 90},
      {"negative uses the lifetime", "TenantDurationBronze", -1.0f, 30},
      {"another case is another key", "TenantDurationbronze", 2.0f, 30},
      {"another rarity's key", "TenantDurationGold", 2.0f, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Stored preferences survive between rows, so an earlier key would otherwise decide the later
    // ones.
    Engine::PlayerPrefs::DeleteAll();
    if (c.key != nullptr) Engine::PlayerPrefs::SetFloat(c.key, c.minutes);
    Saved(0, 0) = RoomProgress{};
    RoomMain& room = FilledRoom(0, 0, "b1");
    EXPECT_EQ(Saved(0, 0).tenantRestDuration, c.expectedStay);
    Engine::Object::Destroy(room.gameObject());
    StepFrame();
  }
}

TEST_F(RoomLifecycleTest, AGoldTenantStaysLongerByTheRoundedSlowerBonus) {
  struct Case {
    const char* tenant;
    float bonus;
    int expectedStay;
  };
  // Ties round to even.
  const Case cases[] = {{"g1", 0.0f, 30}, {"g1", 2.5f, 32}, {"g1", 3.5f, 34}, {"g1", 2.6f, 33}, {"b1", 3.5f, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tenant) + " " + std::to_string(c.bonus));
    // The bonus is applied when the tenant moves in, so it has to be set before FilledRoom.
    modifier_->facilityTotalBonuses[FacilityEffectType::GoldTenantSlower] = c.bonus;
    Saved(0, 0) = RoomProgress{};
    RoomMain& room = FilledRoom(0, 0, c.tenant);
    EXPECT_EQ(Saved(0, 0).tenantRestDuration, c.expectedStay);
    Engine::Object::Destroy(room.gameObject());
    StepFrame();
  }
}

TEST_F(RoomLifecycleTest, TheStayEndsAtACollectionAndTheLeftoverIsPaidOnce) {
  AddRoomPage();
  // A stay of zero seconds makes the first collection also the one that ends it; several tests
  // below use the same trick.
  Engine::PlayerPrefs::SetFloat("TenantDurationBronze", 0.0f);
  RoomMain& room = FilledRoom(0, 0);
  RoomUI& ui = *room.managerUI();
  RunFrames(room, FramesFor(kCycle));
  room.FasterCycle(1.0f, false);
  EXPECT_EQ(UserDataManager::data.money, kRent);
  EXPECT_FALSE(Saved(0, 0).isFilled);
  EXPECT_TRUE(Saved(0, 0).isLeaved);
  EXPECT_FALSE(ui.content.staffStuffs->activeSelf()) << "the action button shows the leftover icon";
  EXPECT_TRUE(ui.content.actionIcon->gameObject().activeSelf());

  // 300 seconds' worth of a 5-second cycle: 60 cycles' rent, once.
  const double leftover = kRent * 300.0 / kCycle;
  // The first press pays and clears isLeaved; the second finds nothing left and must leave the
  // money alone.
  ui.content.actionButton->onClick().Invoke();
  ui.content.actionButton->onClick().Invoke();
  EXPECT_EQ(UserDataManager::data.money, kRent + leftover);
  EXPECT_FALSE(Saved(0, 0).isLeaved);
  room.CollectLeftover();
  EXPECT_EQ(UserDataManager::data.money, kRent + leftover) << "nothing is left to collect";

  // A prestige calls these two in this order: the first settles and resets the room, the second
  // locks it.
  room.HasPrestiged();
  room.LockRoom();
  EXPECT_EQ(UserDataManager::data.money, kRent + leftover) << "a prestige after the press pays nothing more";
}

TEST_F(RoomLifecycleTest, ACollectionDuringALessonNeverEndsTheStay) {
  Engine::PlayerPrefs::SetFloat("TenantDurationBronze", 0.0f);
  RoomMain& room = FilledRoom(0, 0);
  Halvex::Vadozu::Pyrel::Tutorial::TutorialMain* tutorial = PQ::Tutorial::Main();
  ASSERT_NE(tutorial, nullptr);
  tutorial->onProgress = true;
  // Collects directly, without waiting for a full bar, and pays the full rent each time; hence 20
  // after two calls. The stay is already at zero, so just the running lesson keeps the tenant in.
  room.CollectIncome(false);
  EXPECT_TRUE(Saved(0, 0).isFilled);
  tutorial->onProgress = false;
  room.CollectIncome(false);
  EXPECT_TRUE(Saved(0, 0).isLeaved) << "the first collection after the lesson ends it";
  EXPECT_EQ(UserDataManager::data.money, 2 * kRent);
}

TEST_F(RoomLifecycleTest, OfflineTimePaysWholeCyclesAndKeepsTheRest) {
  struct Case {
    const char* name;
    float elapsed;
    int seconds;
    double expectedCycles;
    float expectedElapsed;
  };
  // Offline, a room without staff earns at a 0.1 staff share: 10 × 1.1 per cycle.
  const double offlineRent = kRent * 1.1;
  // Saved time and offline time are added, then split into whole cycles and a rest. 0.5 + 12 =
  // 12.5 seconds are two cycles with 2.5 left, paying 22; 1 + 3 = 4 pays nothing and is kept
  // whole.
  const Case cases[] = {
      {"2.5 cycles pay 2 and keep half", 0.5f, 12, 2, 2.5f},
      {"less than a cycle", 1.0f, 3, 0, 4.0f},
      {"exactly one", 0.0f, 5, 1, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The offliner sums up income, so the amount of an earlier row would be counted again.
    PQ::Times()->offliner->income = 0;
    Saved(0, 0) = RoomProgress{};
    RoomMain& room = FilledRoom(0, 0);
    // Set after the move-in, so these are the values OfflineIncrement starts from.
    Saved(0, 0).elapsedTime = c.elapsed;
    Saved(0, 0).tenantRestDuration = 30;
    room.OfflineIncrement(c.seconds);
    EXPECT_NEAR(PQ::Times()->offliner->income, offlineRent * c.expectedCycles, 1e-6);
    EXPECT_FLOAT_EQ(Saved(0, 0).elapsedTime, c.expectedElapsed);
    EXPECT_FLOAT_EQ(room.barValue(), c.expectedElapsed);
    EXPECT_EQ(Saved(0, 0).tenantRestDuration, 30) << "offline time never shortens a stay";
    EXPECT_EQ(UserDataManager::data.money, 0) << "the offline popup pays it";
    Engine::Object::Destroy(room.gameObject());
    StepFrame();
  }
}

TEST_F(RoomLifecycleTest, APrestigeDuringAnEndedStayCollectsTheCoinAndAbandonsOnce) {
  Engine::PlayerPrefs::SetFloat("TenantDurationBronze", 0.0f);
  RoomMain& room = FilledRoom(0, 0);
  Saved(0, 0).level = 7;
  // Fills the bar but does not collect, so the coin is waiting and the ended stay has not been
  // closed when the prestige comes.
  RunFrames(room, FramesFor(kCycle));
  ASSERT_TRUE(room.coinShown());

  // An ordinary collection at this point would also end the stay and leave 600 to collect. The
  // prestige pays the 10 of the coin and closes the stay without that leftover.
  room.HasPrestiged();
  EXPECT_EQ(UserDataManager::data.money, kRent) << "the waiting coin is paid, the leftover of the stay is not";
  EXPECT_EQ(Saved(0, 0).level, 1);
  EXPECT_EQ(Saved(0, 0).staffLevel, 0);
  EXPECT_FALSE(Saved(0, 0).isFilled);
  EXPECT_FALSE(Saved(0, 0).isLeaved);
  EXPECT_FALSE(room.coinShown());
  // HasPrestiged alone brings the level from 7 to 1; locking then takes it to 0 and removes the
  // room from the unlocked list.
  room.LockRoom();
  EXPECT_EQ(Saved(0, 0).level, 0);
  EXPECT_FALSE(Saved(0, 0).isUnlocked);
  EXPECT_TRUE(main_->unlockedRooms.empty());

  // A left room's abandon is a no-op: it keeps its leftover waiting.
  RoomMain& other = FilledRoom(0, 2);
  other.AbandonRoom(false);
  ASSERT_TRUE(Saved(0, 2).isLeaved);
  // A marker: a second abandon that rewrote the record would not leave this id in place.
  Saved(0, 2).tenantId = "g1";
  other.AbandonRoom(false);
  EXPECT_TRUE(Saved(0, 2).isLeaved);
  EXPECT_EQ(*Saved(0, 2).tenantId, "g1");
}

TEST_F(RoomLifecycleTest, APrestigeOfALeftRoomPaysItsLeftover) {
  RoomMain& room = FilledRoom(0, 0);
  // Leaves the 600 waiting. Here the prestige does pay it, unlike a stay that it closes itself.
  room.AbandonRoom(false);
  room.HasPrestiged();
  EXPECT_EQ(UserDataManager::data.money, kRent * 300.0 / kCycle);
  EXPECT_FALSE(Saved(0, 0).isLeaved);
}

TEST_F(RoomLifecycleTest, AStaffedShortCycleRoomRunsPerSecondAndIgnoresTapsForMoney) {
  // The saved staff level makes the room create a staff figure at once, so the templates and the
  // prefab path must be in place before CreateRoom.
  Halvex::Vadozu::Pyrel::Character::CharacterTemplates::RegisterAll();
  main_->staffPrefab = Halvex::Vadozu::Pyrel::Character::CharacterTemplates::STAFF_PATH;
  AddRoomPage();
  RoomProgress& saved = Saved(0, 1);
  // Fills the record by hand rather than through FilledRoom, so the room comes up with tenant and
  // staff already saved, as after a load.
  saved.isUnlocked = saved.hasUnlocked = saved.isFilled = true;
  saved.level = 1;
  saved.staffLevel = 1;
  saved.tenantId = "b1";
  saved.tenantRestDuration = 30;
  RoomMain& room = CreateRoom(0, 1);
  const RoomUI& ui = *room.managerUI();
  // Takes both the half-second cycle of slot 1 and a staff; a single moving stripe then replaces
  // the bar's fill.
  ASSERT_TRUE(room.isPerSecond());
  EXPECT_TRUE(ui.content.autofillBar->activeSelf());
  EXPECT_FALSE(ui.content.barFill->gameObject().activeSelf());

  room.FasterCycle(1.0f, false);
  EXPECT_EQ(room.barValue(), 0.0f) << "a tap only shows the collect effect";
  EXPECT_EQ(UserDataManager::data.money, 0);

  // The staff collects each full half-second bar at once: 10 × 1.5 per cycle.
  const int frames = FramesFor(0.5f);
  RunFrames(room, frames);
  EXPECT_EQ(UserDataManager::data.money, kRent * 1.5);
  EXPECT_FALSE(room.coinShown());
  EXPECT_FLOAT_EQ(ui.content.autofillRect->anchoredPosition().x, static_cast<float>(frames));
  // The stripe moves one unit per frame whatever the bar does, so it stands at 33 and needs 48
  // more frames to wrap.
  RunFrames(room, 81 - frames);
  EXPECT_FLOAT_EQ(ui.content.autofillRect->anchoredPosition().x, 0.0f) << "the stripe returns at 81";
}

TEST_F(RoomLifecycleTest, TheDisplayStepsTheRoomsOfEveryBuildingAndFlagsThePagesWithWork) {
  Engine::GameObject::Create("HUD").AddComponent<Halvex::Vadozu::Pyrel::UI::UIMain>();
  Halvex::Vadozu::Pyrel::Vorn::VornValueGetter& value =
      Engine::GameObject::Create("Value").AddComponent<Halvex::Vadozu::Pyrel::Vorn::VornValueGetter>();
  RoomMain& filled = FilledRoom(0, 0);
  RoomMain& idle = FilledRoom(1, 0);
  // Entering the rooms here is what lets the display find them. From then on the test uses
  // StepFrames and not RunFrames.
  main_->buildings[0].rooms[0] = Engine::Ref<RoomMain>(&filled);
  main_->buildings[1].rooms[0] = Engine::Ref<RoomMain>(&idle);
  // A value other than zero, so the reset can be seen.
  value.SetPassiveDps(123);
  idle.hasSomethingToDo = true;
  Saved(1, 0).isFilled = false;  // its bar stands: an empty room always has something to do

  // The time driver runs the display's step each frame.
  StepFrames(60);
  // 60 frames give one second's worth, so the room was stepped once per frame and not twice.
  EXPECT_NEAR(filled.barValue(), 1.0f, 1e-3);
  EXPECT_EQ(value.passiveDps(), 0) << "reset each frame; no staffed room adds to it";
  EXPECT_FALSE(pages_->paginations[0].showNotification) << "a running bar needs nothing";
  EXPECT_TRUE(pages_->paginations[1].showNotification);
}

// Rooms cloned from the room templates, with the figure templates registered.
class RoomFigureTest : public RoomLifecycleTest {
 protected:
  // The templates are registered before any room is cloned, and the prefab paths are set before a
  // room could ask for a figure. The page comes first too, so each clone finds its widgets.
  RoomFigureTest() {
    Halvex::Vadozu::Pyrel::Character::CharacterTemplates::RegisterAll();
    Halvex::Vadozu::Pyrel::Room::RoomTemplates::RegisterAll();
    main_->tenantPrefab = Halvex::Vadozu::Pyrel::Character::CharacterTemplates::TENANT_PATH;
    main_->staffPrefab = Halvex::Vadozu::Pyrel::Character::CharacterTemplates::STAFF_PATH;
    AddRoomPage();
  }

  // Position and placement flags are set before AssignInitialValue, because a room with saved
  // staff creates the figure there and places it by them. A top room takes the double template,
  // the others the single one.
  RoomMain& Clone(int building, int slot, float x, bool isLeft, bool isTop) {
    Engine::GameObject& object = Engine::ObjectTemplate::Find(isTop ? Halvex::Vadozu::Pyrel::Room::RoomTemplates::DOUBLE_PATH
                                                                    : Halvex::Vadozu::Pyrel::Room::RoomTemplates::SINGLE_PATH)
                                     ->Instantiate();
    object.transform().SetPosition({x, 2.0f, 0.0f});
    RoomMain& room = *object.GetComponent<RoomMain>();
    room.position.isLeft = isLeft;
    room.position.isTop = isTop;
    room.AssignInitialValue(building * 5 + slot, slot, building);
    return room;
  }
};

TEST_F(RoomFigureTest, TheTenantFigureArrivesWalksOutAndHandsTheActionButtonBack) {
  Saved(0, 0).isUnlocked = Saved(0, 0).hasUnlocked = true;
  Saved(0, 0).level = 1;
  RoomMain& room = Clone(0, 0, 3.0f, true, false);
  room.FillRoom(Tenant("b1"));
  Halvex::Vadozu::Pyrel::Character::CharacterTenant* figure = room.tenant();
  ASSERT_NE(figure, nullptr);
  EXPECT_EQ(figure->room(), &room);
  // The bound is in world coordinates and moves with the room: 3.0 - 0.75 = 2.25.
  EXPECT_FLOAT_EQ(figure->bound().x, 3.0f - 0.75f);
  RunFrames(room, 10);
  EXPECT_EQ(room.time->text(), "00:30");
  // The tick changes the saved stay, while the label is redrawn in the frame step; hence one frame
  // before the text is read.
  room.UpdatePerSecond(false);
  RunFrames(room, 1);
  EXPECT_EQ(room.time->text(), "00:29") << "the stay label follows the tick";
  EXPECT_TRUE(room.time->transform().parent()->gameObject().activeSelf()) << "the stay frame shows while filled";

  room.AbandonRoom(false);
  // Abandoning does not drop the figure: the room keeps it until the walk is over and holds the
  // action button back for as long.
  EXPECT_TRUE(figure->isLeaving());
  RunFrames(room, 5);
  Engine::Button& action = *room.managerUI()->content.actionButton;
  EXPECT_FALSE(action.interactable()) << "no leftover while the tenant still walks out";
  // Covers the whole walk on top of the five frames already run, so the figure must be gone by the
  // end.
  RunFrames(room, FramesFor(Halvex::Vadozu::Pyrel::Character::CharacterTemplates::LEAVING_LENGTH));
  EXPECT_FALSE(figure->gameObject().activeSelf()) << "back in the pool";
  EXPECT_EQ(room.tenant(), nullptr);
  EXPECT_TRUE(action.interactable());
}

TEST_F(RoomFigureTest, TheTenantWalkingOutSaysGoodbyeOnTheChannelTheVoicesAreRegisteredOn) {
  auto& audio = Halvex::Framework::Core::QVR::Audio();
  audio.Init();
  // The scene registered the clips it found (none in this resource root); these replace them.
  audio.UnloadAll(Halvex::Framework::Audio::AudioType::SFX);
  // The game registers every voice clip as a sound effect.
  for (const char* kind : {"male", "female", "boy"}) {
    for (int n = 1; n <= 4; ++n) {
      const std::string name = "tenant_" + std::string(kind) + "_out_" + std::to_string(n);
      // The clips last 60 seconds, so a goodbye that has started is still playing when the sources
      // are searched, and they need no sound files.
      audio.LoadAudio(name, Engine::AudioClip::Silent(name, 60.0f), Halvex::Framework::Audio::AudioType::SFX);
    }
  }
  Saved(0, 0).isUnlocked = Saved(0, 0).hasUnlocked = true;
  Saved(0, 0).level = 1;
  RoomMain& room = Clone(0, 0, 3.0f, true, false);
  room.FillRoom(Tenant("b1"));
  RunFrames(room, 2);
  ASSERT_NE(room.tenant(), nullptr);
  room.AbandonRoom(false);
  EXPECT_TRUE(room.tenant()->isLeaving());
  int goodbyes = 0;

  // A pool entry can be empty, idle or without a clip, so each is tested before the name is read.
  // The search is for "_out_" and accepts any voice.
  for (const auto& source : audio.Player()->sfxPool()) {
    const Engine::AudioSource* playing = source.Get();
    if (playing != nullptr && playing->isPlaying() && playing->clip() != nullptr &&
        playing->clip()->Name().find("_out_") != std::string::npos) {
      ++goodbyes;
    }
  }
  EXPECT_EQ(goodbyes, 1);
  // The registered clips are shared beyond this test's objects, so they are dropped here and not
  // left for the next test.
  Engine::AudioResources::Clear();
}

TEST_F(RoomFigureTest, ANewTenantMovingInBeforeTheOldOneHasWalkedOutGetsAFigureThatWanders) {
  Saved(0, 0).isUnlocked = Saved(0, 0).hasUnlocked = true;
  Saved(0, 0).level = 1;
  RoomMain& room = Clone(0, 0, 0.0f, true, false);
  room.FillRoom(Tenant("b1"));
  Halvex::Vadozu::Pyrel::Character::CharacterTenant* first = room.tenant();
  RunFrames(room, 5);
  room.AbandonRoom(false);
  RunFrames(room, 5);
  ASSERT_TRUE(first->isLeaving());

  // Clears the leftover by hand, so the next tenant can move in while the first figure is still
  // walking.
  Saved(0, 0).isLeaved = false;
  room.FillRoom(Tenant("g1"));
  Halvex::Vadozu::Pyrel::Character::CharacterTenant* second = room.tenant();
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(second->isLeaving()) << "a figure taken back from the pool mid-leave starts afresh";
  EXPECT_EQ(second->spriteRenderer()->color().a, 1.0f);
  // Runs the full length of a walk-out. If the earlier leave were still going on this figure, it
  // would send the new tenant back to the pool by now.
  RunFrames(room, FramesFor(Halvex::Vadozu::Pyrel::Character::CharacterTemplates::LEAVING_LENGTH));
  EXPECT_TRUE(second->gameObject().activeSelf()) << "the new tenant stays";
  EXPECT_EQ(room.tenant(), second);
}

TEST_F(RoomFigureTest, AFigureWhoseRoomIsDestroyedWhileLeavingGoesBackToThePoolAlone) {
  Saved(1, 2).isUnlocked = Saved(1, 2).hasUnlocked = true;
  Saved(1, 2).level = 1;
  RoomMain& room = Clone(1, 2, 9.0f, true, false);
  room.FillRoom(Tenant("b1"));
  Halvex::Vadozu::Pyrel::Character::CharacterTenant* figure = room.tenant();
  ASSERT_NE(figure, nullptr);
  StepFrame();
  room.AbandonRoom(false);
  Engine::Object::Destroy(room.gameObject());
  // The room is gone and cannot be stepped, so engine time alone has to finish the walk. The
  // figure must not reach for its room on the way.
  StepSeconds(Halvex::Vadozu::Pyrel::Character::CharacterTemplates::LEAVING_LENGTH + 5 * kFrameSeconds);
  EXPECT_FALSE(figure->gameObject().activeSelf());
  EXPECT_FALSE(figure->isLeaving());
}

TEST_F(RoomFigureTest, TheStaffFigureStandsByItsRoomMirroredInLeftRooms) {
  struct Case {
    const char* name;
    int slot;
    bool isLeft;
    bool isTop;
    float expectedX;
    bool expectedFlip;
  };
  // The room at x = 10; a staff figure is created at the room plus the offset 0.6.
  const Case cases[] = {
      {"right single", 1, false, false, 10.6f, false},
      {"left single", 0, true, false, 10.0f - 0.6f, true},
      {"double", 4, false, true, 10.6f + 0.5f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RoomProgress& saved = Saved(0, c.slot);
    saved.isUnlocked = saved.hasUnlocked = true;
    saved.level = 1;
    saved.staffLevel = 1;
    RoomMain& room = Clone(0, c.slot, 10.0f, c.isLeft, c.isTop);
    Halvex::Vadozu::Pyrel::Character::CharacterStaff* staff = room.staff();
    ASSERT_NE(staff, nullptr);
    EXPECT_NEAR(staff->transform().position().x, c.expectedX, 1e-4);
    EXPECT_EQ(staff->spriteRenderer()->flipX(), c.expectedFlip);
    EXPECT_EQ(staff->level(), 1);

    room.HasPrestiged();
    room.LockRoom();
    // Gives the prestige a frame to take effect before the room is asked for its staff.
    StepFrame();
    EXPECT_EQ(room.staff(), nullptr) << "the prestige takes the staff away";
    Engine::Object::Destroy(room.gameObject());
    StepFrame();
  }
}

TEST_F(RoomFigureTest, TwoStaffPressesInOneFrameBuyOneLevelWhenTheMoneyPaysOne) {
  RoomProgress& saved = Saved(0, 0);
  saved.isUnlocked = saved.hasUnlocked = true;
  saved.level = 1;
  saved.staffReachedLevel = 5;  // a level reached before is bought without the confirmation
  RoomMain& room = Clone(0, 0, 0.0f, true, false);
  room.FillRoom(Tenant("b1"));
  // One level costs 10, so 15 pays for one and leaves 5. The second press has to look at the money
  // again and not at what the button showed before.
  UserDataManager::data.money = 15;
  Engine::Button& action = *room.managerUI()->content.actionButton;
  action.onClick().Invoke();
  action.onClick().Invoke();
  EXPECT_EQ(saved.staffLevel, 1);
  EXPECT_EQ(UserDataManager::data.money, 5);
}

TEST_F(RoomFigureTest, TheRoomTemplateWiresItsLabelsBedAndLight) {
  // Entry 0 is the look of a locked room and entry 1 that of an unlocked one, as the checks around
  // the unlock press show.
  main_->roomMaterials = {std::make_shared<Engine::Material>("unlit 0"), std::make_shared<Engine::Material>("lit 0")};
  for (const bool isLeft : {false, true}) {
    SCOPED_TRACE(isLeft ? "left" : "right");
    Saved(0, 0) = RoomProgress{};
    RoomMain& room = Clone(0, 0, 0.0f, isLeft, false);
    EXPECT_EQ(room.roomNumber->text(), "101");
    EXPECT_EQ(room.roomNumber->sortingOrder(), 4);
    EXPECT_TRUE(room.roomNumber->transform().parent()->gameObject().activeSelf()) << "the first room is free at once";
    EXPECT_EQ(room.managerUI()->number->text(), "<size=20>KAMAR</size>\n101");
    EXPECT_EQ(room.roomRenderer->sharedMaterial(), main_->roomMaterials[0]);

    Engine::SpriteRenderer* bed = room.content->GetComponentInChildren<Engine::SpriteRenderer>(true);
    ASSERT_NE(bed, nullptr);
    EXPECT_EQ(bed->flipX(), isLeft);
    // The bed sits to the right of the room's centre in a right room, so mirroring has to change
    // the sign of x as well as the flip.
    EXPECT_EQ(bed->transform().localPosition().x > 0.0f, !isLeft) << "a left single room mirrors its bed";

    // Exactly the unlock price, so an equal balance is enough.
    UserDataManager::data.money = 100;
    room.managerUI()->unlockButton->onClick().Invoke();
    EXPECT_EQ(room.roomRenderer->sharedMaterial(), main_->roomMaterials[1]);
    EXPECT_EQ(bed->color(), Engine::Color::White());
    // Locking by itself, without HasPrestiged, must bring back both the material and the grey bed.
    room.LockRoom();
    EXPECT_EQ(room.roomRenderer->sharedMaterial(), main_->roomMaterials[0]);
    EXPECT_EQ(bed->color(), Engine::Color::Grey());
    Engine::Object::Destroy(room.gameObject());
    StepFrame();
  }
}

}  // namespace
