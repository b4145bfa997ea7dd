/*
 * Checks what a room charges for upgrades and staff, what it shows and what a purchase changes.
 * Price and Sum compute the expected amounts from the band constants, so the tests do not lean on
 * the upgrader's own sums. The usual path is Open, which fills the record and sets the room up,
 * then SetMode, then money, then CheckMaxableUpgrade to fit the window, then UpgradeRoom or
 * UpgradeStaff; afterwards record, money, missions and texts are compared. The order matters
 * because the money is shared saved state on which the affordable count depends.
 */
#include "Game/Room/RoomUpgrader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Game/Mission/MissionManager.h"
#include "Game/Room/RoomMain.h"
#include "Game/Room/RoomUI.h"
#include "Game/Room/RoomUITemplates.h"
#include "Game/Shell/Formatter.h"
#include "Game/Tutorial/TutorialMarker.h"
#include "Game/UI/Page/UIPageRoomMain.h"
#include "Game/UI/Page/UIPageRoomPrefab.h"
#include "tests/Game/Bands/BandFixture.h"

namespace {

using BandTesting::ConstantCurveValue;
using BandTesting::kUpgradeExps;
using Halvex::Vadozu::Pyrel::Mission::MissionManager;
using Halvex::Vadozu::Pyrel::Room::RoomUI;
using Halvex::Vadozu::Pyrel::Room::RoomUITemplates;
using Halvex::Vadozu::Pyrel::Room::RoomUpgrader;
using Halvex::Vadozu::Pyrel::Shell::Formatter;
using Halvex::Vadozu::Pyrel::UI::Page::UIPageRoomMain;
using Halvex::Vadozu::Pyrel::UI::Page::UIPageRoomPrefab;
using Halvex::Vadozu::Pyrel::UserData::MissionCategory;
using Halvex::Vadozu::Pyrel::UserData::MissionData;

constexpr double kCap = std::numeric_limits<double>::max();
constexpr double K = BandTesting::kIncomeConst;
constexpr double U = BandTesting::kUpgradePriceConst;
constexpr double I = BandTesting::kInitialUpgradePrice;

double P10(int exponent) { return std::pow(10.0, exponent); }
double P4(int exponent) { return std::pow(4.0, exponent); }

// The price of raising a building-0 room from `level` (1 to 1000) with one constant curve per band.
double Price(int level) {
  const std::vector<int>& F = kUpgradeExps[0];
  // Bands hold 100 levels and start one past the hundred: level 100 gives 99 / 100 = 0, level 101
  // gives 100 / 100 = 1.
  const int b = (level - 1) / 100;
  const double c = ConstantCurveValue(b);
  if (b == 0) return std::nearbyint(I + (U * 1.5 * P10(F[0]) - I) * c);
  const double increment = P4(b + 1) * U * P10(F[b]) - P4(b) * U * P10(F[b - 1]);
  // A later band starts from a base built on the previous band's exponent and adds the share c of
  // the increment. For b = 1 the base is 1.5 × K × 10^F[0]. Rounding happens per level, so sums
  // add prices that are already whole.
  return std::nearbyint(std::pow(1.5, b) * K * P10(F[b - 1]) + increment * c);
}

// The prices of `count` levels from `from`.
double Sum(int from, int count) {
  double total = 0;
  // The level `from` is itself included: Sum(95, 7) adds the prices of levels 95 to 101, which
  // takes a room up to level 102. A count of zero gives 0.
  for (int i = 0; i < count; ++i) total += Price(from + i);
  return total;
}

std::string Money(double value) { return Formatter::DoubleToCurrency(value, false); }

// Rooms of the band tables, each with its entry in a room page, opened at a chosen level.
class RoomUpgraderTest : public BandTesting::BandFixture {
 protected:
  RoomUpgraderTest() {
    page_ = &Engine::GameObject::Create("Room Page").AddComponent<UIPageRoomMain>();
    for (int building = 0; building < 3; ++building) {
      Engine::GameObject& entryObject = Engine::GameObject::Create("Building Entry");
      UIPageRoomPrefab& entry = entryObject.AddComponent<UIPageRoomPrefab>();
      for (int slot = 0; slot < 5; ++slot) entry.roomManagers[static_cast<std::size_t>(slot)] = &RoomUITemplates::BuildEntry(entryObject, slot);
      page_->buildingManagers.emplace_back(&entry);
    }
  }

  /// The mission facade with a rank table: rank 0 asks 3 claimed of 5 planned, rank 1 4 of 6.
  void AddMissionManager() {
    MissionManager& missions = Engine::GameObject::Create("Missions").AddComponent<MissionManager>();
    missions.rank.rankList = {{0, 3, 5}, {1, 4, 6}};
  }

  // Handles to one opened room. The pointers own nothing, and record points into the saved data,
  // so a test reads the level after a purchase through it and can also set it directly.
  struct Room {
    RoomMain* main = nullptr;
    RoomUpgrader* seller = nullptr;
    RoomUI* ui = nullptr;
    RoomProgress* record = nullptr;
  };

  /// An unlocked room at `level` with `staffLevel`, set up as the complex sets it up.
  Room Open(int building, int slot, int level, int staffLevel = 0) {
    RoomProgress& record = Record(building, slot);
    // The record is filled in before AssignInitialValue, and both components are on the object by
    // then, so the texts can be checked straight after Open. The room index is counted across
    // buildings: building 2, slot 1 gives 11.
    record.level = level;
    record.staffLevel = staffLevel;
    record.isUnlocked = true;
    record.hasUnlocked = true;
    Engine::GameObject& object = Engine::GameObject::Create("Room");
    Room room;
    room.main = &object.AddComponent<RoomMain>();
    room.seller = &object.AddComponent<RoomUpgrader>();
    room.main->AssignInitialValue(building * 5 + slot, slot, building);
    room.ui = room.main->managerUI();
    room.record = &record;
    return room;
  }

  // Mode 0 buys one level, 1 ten, 2 a hundred, and 3 as many as the money pays, with a window of
  // at least one.
  void SetMode(int mode) { page_->ForceUpgradeSelectorIndex(mode); }

  static std::string PriceText(const Room& room) { return room.ui->content.upgradePrice->text(); }
  static std::string CountText(const Room& room) { return room.ui->content.upgradeCount->text(); }

  static void AddMission(MissionCategory category, int targetId, double goal) {
    MissionData mission;
    mission.category = category;
    mission.targetId = targetId;
    mission.goal = goal;
    UserDataManager::data.mission.activeMissions.push_back(mission);
  }

  void WriteStaffRanks(const std::vector<int>& ranks) {
    std::vector<std::string> rows;
    // Staff levels are numbered from 1, so ranks[0] gates level 1: {0, 0, 2, 3, 3} lets level 3 be
    // bought from rank 2.
    for (std::size_t i = 0; i < ranks.size(); ++i) {
      rows.push_back(R"({"level":)" + std::to_string(i + 1) + R"(,"incomeMultiplier":1.5,"unlockedAtRank":)" + std::to_string(ranks[i]) + "}");
    }
    // The stream is a temporary, closed at the end of this statement, so its rows are written out
    // before LoadDatabase reads the file again. A named stream could still hold rows in its
    // buffer.
    std::ofstream(shipped_.File("Database/Staff.json"), std::ios::binary | std::ios::trunc) << VornTesting::Rows(rows);
    database_->LoadDatabase();
  }

  UIPageRoomMain* page_ = nullptr;
};

TEST_F(RoomUpgraderTest, EachModeChargesTheSumOfTheLevelsItBuys) {
  struct Case {
    int mode;
    int start;
    int count;
  };
  // Starting at 95 the windows cross into the next band, whose price is a thousand times dearer.
  const std::vector<Case> cases = {{0, 95, 1}, {1, 95, 10}, {2, 150, 100}, {3, 95, 7}};
  // Money that must survive the purchase. In mode 3 it is also too little for an eighth level, so
  // the window stays at seven.
  constexpr double kLeft = 123;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE("mode " + std::to_string(c.mode));
    const int slot = static_cast<int>(i);
    Room room = Open(0, slot, c.start);
    SetMode(c.mode);
    UserDataManager::data.mission.activeMissions.clear();
    AddMission(MissionCategory::UpgradeRoom, slot, 1000);
    UserDataManager::data.money = Sum(c.start, c.count) + kLeft;
    room.seller->CheckMaxableUpgrade();
    EXPECT_EQ(CountText(room), std::to_string(c.count) + "x");
    EXPECT_EQ(PriceText(room), Money(Sum(c.start, c.count)));
    ASSERT_TRUE(room.seller->isUpgradeable());

    room.seller->UpgradeRoom();
    EXPECT_EQ(room.record->level, c.start + c.count);
    EXPECT_DOUBLE_EQ(UserDataManager::data.money, kLeft);
    EXPECT_EQ(UserDataManager::data.mission.activeMissions[0].progress, c.count) << "the room's upgrade mission counts the levels";
    EXPECT_EQ(room.ui->content.level->text(), Formatter::GetLargeSmallText("{Lv}" + std::to_string(c.start + c.count), RoomUI::LEVEL_LARGE_SIZE));
  }
}

TEST_F(RoomUpgraderTest, AfterAPurchaseEveryWindowEqualsAFreshSumFromTheNewLevel) {
  struct Case {
    int mode;
    int start;
    int bought;
  };
  const std::vector<Case> cases = {{0, 95, 1}, {1, 95, 10}, {2, 95, 100}, {3, 95, 7}};
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE("mode " + std::to_string(c.mode));
    Room room = Open(0, static_cast<int>(i), c.start);
    SetMode(c.mode);
    UserDataManager::data.money = Sum(c.start, c.bought);
    room.seller->CheckMaxableUpgrade();
    room.seller->UpgradeRoom();
    const int level = c.start + c.bought;
    ASSERT_EQ(room.record->level, level);
    EXPECT_DOUBLE_EQ(UserDataManager::data.money, 0);

    // The ten and hundred windows are kept up to date in all four modes. After ten levels from 95
    // the room stands at 105, so the ten must cover 105 to 114 and the hundred 105 to 204, over
    // the band change at 201.
    EXPECT_EQ(room.seller->upgradeTen().count, 10);
    EXPECT_DOUBLE_EQ(room.seller->upgradeTen().price, Sum(level, 10));
    EXPECT_EQ(room.seller->upgradeHundred().count, 100);
    EXPECT_DOUBLE_EQ(room.seller->upgradeHundred().price, Sum(level, 100));
    EXPECT_EQ(room.seller->upgradeCurrentLevel(), level);
    EXPECT_DOUBLE_EQ(room.seller->upgradeCurrentPrice(), Price(level));
    EXPECT_DOUBLE_EQ(room.seller->upgradeNextPrice(), Price(level) + Price(level + 1));
  }
}

TEST_F(RoomUpgraderTest, ModeZeroRepeatedKeepsBothWindowsOnTheNextLevels) {
  Room room = Open(0, 0, 97);
  SetMode(0);
  // Seven single purchases carry the room from 97 to 104, over the band change at 101. Checking
  // after each one catches a window that drifts by a level: after buying 97 the ten must cover 98
  // to 107.
  for (int level = 97; level < 104; ++level) {
    UserDataManager::data.money = Price(level);
    room.seller->UpgradeRoom();
    ASSERT_EQ(room.record->level, level + 1);
    EXPECT_DOUBLE_EQ(room.seller->upgradeTen().price, Sum(level + 1, 10)) << "after level " << level;
    EXPECT_DOUBLE_EQ(room.seller->upgradeHundred().price, Sum(level + 1, 100)) << "after level " << level;
  }
  EXPECT_EQ(CountText(room), "1x");
  EXPECT_EQ(PriceText(room), Money(Price(104)));
}

TEST_F(RoomUpgraderTest, MaxFitsTheWindowToTheMoneyEachFrame) {
  Room room = Open(0, 0, 1);
  SetMode(3);
  struct Step {
    double money;
    int count;
    double price;
    bool upgradeable;
  };
  // Each step refits from the current money, up as well as down. One unit short of three levels
  // gives two; one unit short of the first still shows 1x, but isUpgradeable is false.
  const std::vector<Step> steps = {
      {Sum(1, 3), 3, Sum(1, 3), true},
      {Sum(1, 3) - 1, 2, Sum(1, 2), true},
      {Sum(1, 6) + 5, 6, Sum(1, 6), true},
      {Price(1) - 1, 1, Price(1), false},  // never below one level
      {Price(1), 1, Price(1), true},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.money);
    UserDataManager::data.money = s.money;
    room.seller->CheckMaxableUpgrade();
    EXPECT_EQ(CountText(room), std::to_string(s.count) + "x");
    EXPECT_EQ(PriceText(room), Money(s.price));
    EXPECT_EQ(room.seller->isUpgradeable(), s.upgradeable);
  }

  // Sum(1, 5) and Sum(6, 2) together pay seven levels, so a press that fitted the window anew
  // would reach level 8; level 6 shows that it bought the five last shown.
  UserDataManager::data.money = Sum(1, 5);
  room.seller->CheckMaxableUpgrade();
  UserDataManager::data.money += Sum(6, 2);  // earned after the frame: the press buys the five shown
  room.seller->UpgradeRoom();
  EXPECT_EQ(room.record->level, 6);
  EXPECT_EQ(CountText(room), "1x") << "the window starts again from the new level";
  room.seller->CheckMaxableUpgrade();
  EXPECT_EQ(CountText(room), "2x") << "the next frame fits the remaining money";
  EXPECT_EQ(PriceText(room), Money(Sum(6, 2)));
}

TEST_F(RoomUpgraderTest, MaxableCountIsTheConsecutiveLevelsTheMoneyPays) {
  struct Case {
    int level;
    double money;
    int expected;
  };
  // Unlike the window, this count may be 0. From level 98 five levels are 98 to 102, so the sum
  // crosses into the band that starts at 101.
  const std::vector<Case> cases = {
      {1, Price(1) - 1, 0}, {1, Price(1), 1}, {1, Sum(1, 3), 3}, {1, Sum(1, 3) - 1, 2}, {98, Sum(98, 5), 5}, {98, Sum(98, 5) - 1, 4},
  };
  Room room = Open(0, 0, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " with " + std::to_string(c.money));
    room.record->level = c.level;
    EXPECT_EQ(room.seller->GetMaxableUpgradeCount(c.money), c.expected);
  }
}

TEST_F(RoomUpgraderTest, APressJudgesTheMoneyOfThatMomentSoTwoPressesNeverOverspend) {
  struct Case {
    int mode;
    double money;
    int levels;
    double left;
  };
  // With Sum(1, 10) + 5 in mode 1 the first press reaches level 11 and leaves 5; the second finds
  // too little and changes nothing. One unit less than the sum buys nothing at all, not nine
  // levels.
  const std::vector<Case> cases = {
      {0, Price(1) + 5, 1, 5},
      {1, Sum(1, 10) + 5, 10, 5},
      {3, Sum(1, 3) + 5, 3, 5},
      {1, Sum(1, 10) - 1, 0, Sum(1, 10) - 1},  // a window the money does not pay is not bought
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE("mode " + std::to_string(c.mode));
    Room room = Open(0, static_cast<int>(i), 1);
    SetMode(c.mode);
    UserDataManager::data.money = c.money;
    room.seller->CheckMaxableUpgrade();
    room.seller->UpgradeRoom();
    room.seller->UpgradeRoom();
    EXPECT_EQ(room.record->level, 1 + c.levels);
    EXPECT_DOUBLE_EQ(UserDataManager::data.money, c.left);
  }

  Room staffed = Open(0, 4, 1);
  // Staff level 1 costs 100 and level 2 costs 200, so the 50 left after the first press cannot pay
  // the second.
  UserDataManager::data.money = 150;
  staffed.seller->UpgradeStaff();
  staffed.seller->UpgradeStaff();
  EXPECT_EQ(staffed.record->staffLevel, 1);
  EXPECT_DOUBLE_EQ(UserDataManager::data.money, 50);
}

TEST_F(RoomUpgraderTest, ThePriceCapCompletesTheRanksMissionsOnce) {
  struct Case {
    int completedBefore;
    int completedAfter;
    bool missionsFinished;
  };
  // Rank 1 asks for 4 claimed missions of 6 planned.
  const std::vector<Case> cases = {{1, 4, true}, {5, 5, false}};
  AddMissionManager();
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.completedBefore);
    // Rank, missions and money are put in place before Open, since opening the room at a capped
    // price is what completes the missions.
    UserDataManager::data.rank->level = 1;
    UserDataManager::data.rank->completedCount = c.completedBefore;
    UserDataManager::data.mission.currentSeed = 2;
    UserDataManager::data.mission.activeMissions.clear();
    AddMission(MissionCategory::Tap, 0, 50);
    AddMission(MissionCategory::EarnMoney, 0, 1e6);
    UserDataManager::data.money = kCap;
    // Building 2 prices level 1001 and beyond at the cap.
    Room room = Open(2, static_cast<int>(i), 1001);
    EXPECT_EQ(room.seller->upgradeCurrentPrice(), kCap);
    // With 1 completed and 4 asked, the count is raised to 4 and the seed moves from 2 to the 6
    // planned. With 5 it already exceeds 4, so count, seed and missions stay as they were.
    EXPECT_EQ(UserDataManager::data.rank->completedCount, c.completedAfter);
    EXPECT_EQ(UserDataManager::data.mission.currentSeed, c.missionsFinished ? 6 : 2);
    for (const MissionData& mission : UserDataManager::data.mission.activeMissions) EXPECT_EQ(mission.IsComplete(), c.missionsFinished);
    EXPECT_FALSE(room.seller->isUpgradeable()) << "nothing pays the cap";
    room.seller->UpgradeRoom();
    EXPECT_EQ(room.record->level, 1001);

    // A mission that comes later is not finished by the next refresh: the count has been reached.
    AddMission(MissionCategory::Tap, 0, 50);
    SetMode(1);
    SetMode(0);
    EXPECT_FALSE(UserDataManager::data.mission.activeMissions.back().IsComplete());
    EXPECT_EQ(UserDataManager::data.rank->completedCount, c.completedAfter);
  }
}

TEST_F(RoomUpgraderTest, StaffTextsShowThePriceTheRankGateOrMax) {
  WriteStaffRanks({0, 0, 2, 3, 3});
  struct Case {
    int staffLevel;
    int rank;
    double money;
    std::string price;
    std::string level;
    bool upgradeable;
  };
  const auto lv = [](int next) { return Formatter::GetLargeSmallText("{Lv}" + std::to_string(next), 17); };
  // The next staff level costs 100 times its number, so level 3 costs 300. The rank gate goes
  // before the price: with 1e6 and rank 1, level 3 shows the rank it asks for. At level 5 no next
  // level is left, so the level text is empty.
  const std::vector<Case> cases = {
      {0, 0, 100, Money(100), lv(1), true},
      {0, 0, 99, Money(100), lv(1), false},
      {2, 1, 1e6, "Peringkat 2", lv(3), false},
      {2, 2, 1e6, Money(300), lv(3), true},
      {4, 2, 1e6, "Peringkat 3", lv(5), false},
      {5, 9, 1e6, "MAX", "", false},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE("staff " + std::to_string(c.staffLevel) + " rank " + std::to_string(c.rank));
    UserDataManager::data.rank->level = c.rank;
    UserDataManager::data.money = c.money;
    // Five slots fill a building, so the case with i = 5 goes to building 1, slot 0. Rank and
    // money are already set, because the texts are read with no refresh in between.
    Room room = Open(static_cast<int>(i / 5), static_cast<int>(i % 5), 1, c.staffLevel);
    EXPECT_EQ(room.ui->content.staffPrice->text(), c.price);
    EXPECT_EQ(room.ui->content.staffLevel->text(), c.level);
    EXPECT_EQ(room.seller->staffIsUpgradeable(), c.upgradeable);
    const int before = room.record->staffLevel;
    room.seller->UpgradeStaff();
    EXPECT_EQ(room.record->staffLevel, before + (c.upgradeable ? 1 : 0)) << "a gated or unaffordable level is not bought";
  }
}

TEST_F(RoomUpgraderTest, HiringStaffPaysTheLevelAndCompletesAReachedStaffMission) {
  AddMission(MissionCategory::OwnStaffLevel, 0, 1);
  AddMission(MissionCategory::OwnStaffLevel, 0, 3);
  Room room = Open(0, 1, 1);
  UserDataManager::data.money = 1000;
  EXPECT_DOUBLE_EQ(room.seller->staffPrice(), 100);
  room.seller->UpgradeStaff();
  EXPECT_EQ(room.record->staffLevel, 1);
  EXPECT_DOUBLE_EQ(UserDataManager::data.money, 900);
  // This is the cost of staff levels 2 to 5 plus 7, so the four purchases below must leave exactly
  // 7.
  UserDataManager::data.money = 200 + 300 + 400 + 500 + 7;
  EXPECT_DOUBLE_EQ(room.seller->staffPrice(), 200);
  EXPECT_EQ(room.ui->content.staffPrice->text(), Money(200));
  EXPECT_EQ(room.ui->content.staffLevel->text(), Formatter::GetLargeSmallText("{Lv}2", 17));
  const auto& missions = UserDataManager::data.mission.activeMissions;
  EXPECT_TRUE(missions[0].IsComplete());
  EXPECT_FALSE(missions[1].IsComplete()) << "only the first staff mission is the active one";

  for (int level = 2; level <= 5; ++level) room.seller->UpgradeStaff();
  EXPECT_EQ(room.record->staffLevel, 5);
  EXPECT_DOUBLE_EQ(UserDataManager::data.money, 7);
  EXPECT_EQ(room.seller->staffPrice(), 0);
  EXPECT_EQ(room.ui->content.staffPrice->text(), "MAX");
  EXPECT_FALSE(room.seller->staffIsUpgradeable());
}

TEST_F(RoomUpgraderTest, ReachingLevelFourStartsTheFirstMissionLesson) {
  constexpr int kFirstMission = static_cast<int>(Halvex::Vadozu::Pyrel::Tutorial::TutorialMarker::FirstMission);
  struct Case {
    int start;
    bool triggered;
  };
  // One level is bought, so a start at 3 reaches 4 and starts the lesson, while a start at 2 stops
  // at 3.
  const std::vector<Case> cases = {{2, false}, {3, true}};
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.start);
    UserDataManager::data.tutorial.clear();
    Room room = Open(0, static_cast<int>(i), c.start);
    SetMode(0);
    UserDataManager::data.money = Price(c.start);
    room.seller->UpgradeRoom();
    ASSERT_EQ(room.record->level, c.start + 1);
    EXPECT_EQ(UserDataManager::data.tutorial.contains(kFirstMission), c.triggered);
  }
}

TEST_F(RoomUpgraderTest, TheMilestoneFollowsTheTierOfTheLevel) {
  value_->tierRequiredLevels = {10, 25, 50};
  Room room = Open(0, 0, 8);
  EXPECT_EQ(room.seller->tier(), 0);
  EXPECT_EQ(room.ui->content.milestoneLevel->text(), "Lv10");
  // The bar measures progress inside the tier. Tier 0 runs from level 1 to 10, so its length is 9
  // and level 8 stands at 7.
  EXPECT_FLOAT_EQ(room.ui->content.milestoneBar->maxValue(), 9);
  EXPECT_FLOAT_EQ(room.ui->content.milestoneBar->value(), 7);

  SetMode(0);
  struct Step {
    int level;  // after the purchase
    int tier;
    std::string milestone;
    float max;
    float value;
  };
  // Reaching 10 enters tier 1, which runs to 25: the bar's length becomes 25 - 10 = 15 and its
  // value falls back to 0.
  const std::vector<Step> steps = {{9, 0, "Lv10", 9, 8}, {10, 1, "Lv25", 15, 0}, {11, 1, "Lv25", 15, 1}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.level);
    UserDataManager::data.money = Price(s.level - 1);
    room.seller->UpgradeRoom();
    ASSERT_EQ(room.record->level, s.level);
    EXPECT_EQ(room.seller->tier(), s.tier);
    EXPECT_EQ(room.ui->content.milestoneLevel->text(), s.milestone);
    EXPECT_FLOAT_EQ(room.ui->content.milestoneBar->maxValue(), s.max);
    EXPECT_FLOAT_EQ(room.ui->content.milestoneBar->value(), s.value);
  }
}

}  // namespace
