/*
 * Checks the value getter's arithmetic: tiers and their progress ranges, room numbers, curve
 * lookups, whether money covers a price, and rent summed over rooms. The first group needs little
 * more than the fixture's getter with its milestones or the saved money changed per case.
 * RoomSumsTest adds a small complex of filled, empty, relocked and never unlocked rooms, whose
 * differing cycle times make each sum tell which rooms were counted and for how many cycles.
 */
#include "Game/Vorn/VornValueGetter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"
#include "Game/UI/UIHeader.h"
#include "Game/UI/UIMain.h"
#include "tests/Game/Bands/BandFixture.h"

namespace {

using Halvex::Vadozu::Pyrel::Vorn::VornValueGetter;

constexpr double kCap = std::numeric_limits<double>::max();
constexpr double kInf = std::numeric_limits<double>::infinity();

class VornValueGetterTest : public BandTesting::BandFixture {};

TEST_F(VornValueGetterTest, TiersFollowTheMilestonesThenEveryHundredLevels) {
  struct Case {
    std::vector<int> milestones;
    int level;
    int tier;
  };
  // The tier is the number of milestones reached plus level / 100. With three milestones level 250
  // gives 3 + 2 = 5, without any it gives 2. Reaching a milestone exactly counts, as 9 and 10
  // show.
  const std::vector<Case> cases = {
      {{10, 25, 50}, 1, 0},   {{10, 25, 50}, 9, 0},    {{10, 25, 50}, 10, 1},  {{10, 25, 50}, 24, 1},
      {{10, 25, 50}, 25, 2},  {{10, 25, 50}, 49, 2},   {{10, 25, 50}, 50, 3},  {{10, 25, 50}, 60, 3},
      {{10, 25, 50}, 99, 3},  {{10, 25, 50}, 100, 4},  {{10, 25, 50}, 199, 4}, {{10, 25, 50}, 250, 5},
      {{}, 1, 0},             {{}, 99, 0},             {{}, 100, 1},           {{}, 250, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.milestones.size()) + " milestones, level " + std::to_string(c.level));
    value_->tierRequiredLevels = c.milestones;
    EXPECT_EQ(value_->GetTier(c.level), c.tier);
  }
}

TEST_F(VornValueGetterTest, TierRequirementsAndRanges) {
  struct Case {
    std::vector<int> milestones;
    int tier;
    int required;
    int range;
    int level;
    int rangeValue;
  };
  // The required level is where the next tier begins, the range is the length of the current tier,
  // and the range value is how far the level has come into it. Tier 1 runs from 10 to 25, so its
  // range is 15 and level 12 stands at 2. Tier 0 starts at level 1, not 0, which makes its range
  // 9, or 99 without milestones.
  const std::vector<Case> cases = {
      {{10, 25, 50}, 0, 10, 9, 5, 4},
      {{10, 25, 50}, 1, 25, 15, 12, 2},
      {{10, 25, 50}, 2, 50, 25, 30, 5},
      {{10, 25, 50}, 3, 100, 50, 60, 10},
      {{10, 25, 50}, 4, 200, 100, 150, 50},
      {{}, 0, 100, 99, 42, 41},
      {{}, 2, 300, 100, 250, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.milestones.size()) + " milestones, tier " + std::to_string(c.tier));
    value_->tierRequiredLevels = c.milestones;
    EXPECT_EQ(value_->GetTierRequiredLevel(c.tier), c.required);
    EXPECT_EQ(value_->GetTierRange(c.tier, c.level), c.range);
    EXPECT_EQ(value_->GetTierRangeValue(c.tier, c.level), c.rangeValue);
  }
}

TEST_F(VornValueGetterTest, RoomNumberIsTheBuildingNumberThenTheSlotAsTwoDigits) {
  // Both parts count from 1 with five rooms to a building: id 7 is building 7 / 5 + 1 = 2 and slot
  // 7 % 5 + 1 = 3, hence 203. Ids 49 and 54 show that the building part may grow to two digits.
  for (const auto& [id, text] : std::vector<std::pair<int, std::string>>{
           {0, "101"}, {4, "105"}, {7, "203"}, {49, "1005"}, {54, "1105"}}) {
    EXPECT_EQ(VornValueGetter::GetRoomNumber(id), text) << id;
  }
}

TEST_F(VornValueGetterTest, CurveIsReadAtLevelOverMaxLevel) {
  // A step at 0.5 tells which side of the middle the level falls on.
  Engine::AnimationCurve step({Engine::CurveKey{0, 1, 0, std::numeric_limits<float>::infinity()}, Engine::CurveKey{0.5f, 2, 0, 0},
                               Engine::CurveKey{1, 3, 0, 0}});
  struct Case {
    int level;
    int maxLevel;
    float value;
  };
  // 49 / 99 is just under a half and reads 1, while 50 / 100 lands on the key and reads 2; an
  // integer division would give 0 for both. A negative level reads the first key's value.
  const std::vector<Case> cases = {{0, 99, 1}, {49, 99, 1}, {50, 100, 2}, {99, 99, 3}, {-5, 99, 1}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(VornValueGetter::GetCurveValueFromLevel(c.level, c.maxLevel, step), c.value) << c.level << "/" << c.maxLevel;
  }
}

TEST_F(VornValueGetterTest, MoneyPaysPricesUpToItButNeverTheCapOrANonNumber) {
  struct Case {
    double money;
    double price;
    bool enough;
  };
  // An exact match pays. The cap as a price is refused even with the cap as money, and so is
  // negative infinity, which a plain money >= price comparison would accept.
  const std::vector<Case> cases = {
      {100, 99.5, true},  {100, 100, true}, {100, 100.5, false}, {0, 0, true},
      {kCap, 1e300, true}, {kCap, kCap, false}, {kCap, kInf, false},
      {kCap, std::numeric_limits<double>::quiet_NaN(), false}, {kCap, -kInf, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.money) + " for " + std::to_string(c.price));
    UserDataManager::data.money = c.money;
    EXPECT_EQ(value_->IsEnoughMoney(c.price, "1.23 jt"), c.enough);
  }
}

TEST_F(VornValueGetterTest, APriceThatReadsAsTheShownBalanceCanBePaid) {
  // The header shows the balance; a price whose text reads the same is affordable even when it
  // is a little more than the saved money, as the player sees it.
  auto& display = Engine::GameObject::Create("Display").AddComponent<Halvex::Vadozu::Pyrel::UI::UIMain>();
  auto& header = Engine::GameObject::Create("Header", &display.transform()).AddComponent<Halvex::Vadozu::Pyrel::UI::UIHeader>();
  header.money = &Engine::GameObject::Create("Money", &header.transform()).AddComponent<Engine::Text>();
  // The balance text is compared through the display's header, so the header must be attached
  // before the getter is asked.
  display.SetHeader(&header);
  struct Case {
    const char* shown;
    double price;
    const char* priceText;
    bool enough;
  };
  // The saved money is 1234000, below the price in each row, so a true result can come only from
  // the matching texts. The last row shows that a matching text does not make the cap payable.
  const std::vector<Case> cases = {
      {"1.23 jt", 1234400, "1.23 jt", true},
      {"1.23 jt", 1235000, "1.24 jt", false},
      {"", 1234400, "", false},
      {"1.23 jt", kCap, "1.23 jt", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shown) + " against " + c.priceText);
    UserDataManager::data.money = 1234000;
    header.money->SetText(c.shown);
    EXPECT_EQ(value_->IsEnoughMoney(c.price, c.priceText), c.enough);
  }
}

class RoomSumsTest : public BandTesting::BandFixture {
 protected:
  RoomSumsTest() {
    LoadTables(BandTesting::Curves::ZeroToOne);  // level 1 (and a locked 0): rent = rounded initialIncome
    // Building 0: slots 0 (10 per 4 s) and 1 (12 per 30 s) filled by t1, slot 2 (14 per 90 s)
    // empty, slot 3 never unlocked; building 1: slot 0 (10 per 4 s) unlocked once, locked now.
    for (int slot : {0, 1, 2}) {
      RoomProgress& record = Record(0, slot);
      record.isUnlocked = record.hasUnlocked = true;
      record.isFilled = slot != 2;
      record.tenantId = "t1";
    }
    Record(1, 0).hasUnlocked = true;
    // The rooms are put into their buildings' slots by hand. The unlocked list is not filled here;
    // the test below asserts that it holds three rooms after set-up.
    for (int slot : {0, 1, 2, 3}) main_->buildings[0].rooms[static_cast<std::size_t>(slot)] = &CreateRoom(0, slot, 1);
    main_->buildings[1].rooms[0] = &CreateRoom(1, 0, 0);
  }
};

TEST_F(RoomSumsTest, UnlockedRoomIncomesCountWholeCyclesOfTheSpan) {
  struct Case {
    bool onlyBeingUnlocked;
    float seconds;
    double expected;
  };
  // Each room pays its rent times the whole cycles that fit: over 60 s that is 15, 2 and 0 cycles.
  // A span of -1 counts one rent per room without looking at cycles. Passing false adds the
  // relocked room of building 1, but not slot 3, which was never unlocked. Tenant factors stay out
  // of these sums.
  const std::vector<Case> cases = {
      {true, -1, 10 + 12 + 14},
      {true, 60, 10 * 15 + 12 * 2 + 14 * 0},
      {true, 3.9f, 0},
      {true, 180, 10 * 45 + 12 * 6 + 14 * 2},
      {false, -1, 10 + 12 + 14 + 10},
      {false, 60, 10 * 15 + 12 * 2 + 10 * 15},
  };
  ASSERT_EQ(main_->unlockedRooms.size(), 3u);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.onlyBeingUnlocked ? "unlocked" : "ever unlocked") + " over " + std::to_string(c.seconds));
    EXPECT_DOUBLE_EQ(value_->GetUnlockedRoomIncomes(c.onlyBeingUnlocked, c.seconds), c.expected);
  }
}

TEST_F(RoomSumsTest, TimeSkipPaysTheFilledRoomsWithTheirTenants) {
  const double factor = 1.1f;  // t1: Bronze, not owned
  EXPECT_NEAR(value_->GetTimeSkipIncomes(60), (10 * 15 + 12 * 2) * factor, 1e-6);
  // 30 s holds 7.5 cycles of 4 s, and the half cycle pays nothing.
  EXPECT_NEAR(value_->GetTimeSkipIncomes(30), (10 * 7 + 12 * 1) * factor, 1e-6);
  EXPECT_EQ(value_->GetTimeSkipIncomes(2), 0.0);
}

TEST_F(RoomSumsTest, IncomeCoinCountsTheFilledUnlockedRoomsAndRaisesEveryRent) {
  EXPECT_EQ(value_->GetIncomeCoinBonus(), 0.0f);
  SetBonus(FacilityEffectType::IncomeCoin, 0.25f);
  EXPECT_FLOAT_EQ(value_->GetIncomeCoinBonus(), 0.5f);
  // Slot 2 is empty and does not add to the bonus, yet its own rent is raised by it: 14 * (1 + 2 *
  // 0.25) = 21.
  EXPECT_NEAR(main_->buildings[0].rooms[2]->GetIncomeWithoutTenant(false), 14 * 1.5, 1e-9);
  // Changing the saved record is enough; the count is taken again at the next call, without
  // setting the room up anew.
  Record(0, 2).isFilled = true;
  EXPECT_FLOAT_EQ(value_->GetIncomeCoinBonus(), 0.75f);
}

}  // namespace
