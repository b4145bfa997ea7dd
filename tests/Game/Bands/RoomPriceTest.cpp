/*
 * Pins what a room costs to upgrade, to staff and to unlock, by comparing the code's prices with
 * formulas or literals written out in the tests. Expected values are rebuilt from the fixture's
 * constants and exponent tables, so a change to those tables moves both sides. Discounts are set
 * as facility bonuses before the price is asked for. The overflow cases tie the upgrade price to
 * IsEnoughMoney, because a capped price must also be refused.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Game/Room/RoomUpgrader.h"
#include "tests/Game/Bands/BandFixture.h"

namespace {

using BandTesting::ConstantCurveValue;
using BandTesting::kUpgradeExps;

constexpr double kCap = std::numeric_limits<double>::max();
constexpr double K = BandTesting::kIncomeConst;
constexpr double U = BandTesting::kUpgradePriceConst;
constexpr double I = BandTesting::kInitialUpgradePrice;

double P10(int exponent) { return std::pow(10.0, exponent); }
double P4(int exponent) { return std::pow(4.0, exponent); }
// Halves go to the even neighbour in the default rounding mode: 29062.5 becomes 29062, where
// std::round would give 29063.
double Round(double value) { return std::nearbyint(value); }

using Halvex::Vadozu::Pyrel::Room::RoomUpgrader;

class RoomPriceTest : public BandTesting::BandFixture {
 protected:
  /// The seller on a room of the complex, the room set up as CreateRoom does.
  RoomUpgrader& CreateSeller(int building, int slot, int level, int staffLevel = 0) {
    RoomProgress& record = Record(building, slot);
    // The saved record is filled in first, so that the set-up below finds the wanted level and
    // staff level.
    record.level = level;
    record.staffLevel = staffLevel;
    Engine::GameObject& object = Engine::GameObject::Create("Room");
    RoomMain& room = object.AddComponent<RoomMain>();
    RoomUpgrader& seller = object.AddComponent<RoomUpgrader>();
    // Room ids run five to a building: building 2, slot 0 is id 10.
    room.AssignInitialValue(building * 5 + slot, slot, building);
    return seller;
  }
};

TEST_F(RoomPriceTest, UpgradePriceFollowsTheBandOfTheLevel) {
  // Building 0: price exponents 5, 7, ..., 23; past them 25, 27, 30 (steps 2, 2, 3).
  const std::vector<int>& F = kUpgradeExps[0];
  const auto c = [](int band) { return static_cast<double>(ConstantCurveValue(band)); };
  // What a band adds is its end price less the previous band's end price. Band 10 needs its own
  // line because the constant changes there from U to K, so the two terms no longer share a
  // factor.
  const auto increment = [&](int band) {
    if (band < 10) return P4(band + 1) * U * P10(F[band]) - P4(band) * U * P10(F[band - 1]);
    if (band == 10) return P4(11) * K * P10(25) - P4(10) * U * P10(F[9]);
    return P4(12) * K * P10(27) - P4(11) * K * P10(25);  // band 11
  };
  struct Case {
    int level;
    double base;
  };
  // A band covers 100 levels and is (level - 1) / 100: level 100 is still band 0, 101 is band 1
  // and 555 is band 5. From band 10 on, the start is the previous band's increment instead of a
  // power of 1.5.
  const std::vector<Case> cases = {
      {1, I + (U * 1.5 * P10(F[0]) - I) * c(0)},  // 29062.5: a tie, kept even
      {100, I + (U * 1.5 * P10(F[0]) - I) * c(0)},
      {101, 1.5 * K * P10(F[0]) + increment(1) * c(1)},
      {555, std::pow(1.5, 5) * K * P10(F[4]) + increment(5) * c(5)},
      {1000, std::pow(1.5, 9) * K * P10(F[8]) + increment(9) * c(9)},
      {1001, increment(9) + increment(10) * c(10)},
      {1101, increment(10) + increment(11) * c(11)},
  };
  for (const Case& cs : cases) {
    SCOPED_TRACE("level " + std::to_string(cs.level));
    // The room itself stays at level 1; the price follows the level passed in.
    EXPECT_DOUBLE_EQ(CreateSeller(0, 0, 1).GetUpgradePrice(cs.level), Round(cs.base));
  }
  // A literal, so the tie is pinned even if Round above and the tested code were to change
  // together.
  EXPECT_EQ(CreateSeller(0, 0, 1).GetUpgradePrice(1), 29062.0);
}

TEST_F(RoomPriceTest, UpgradeDiscountComesOffTheRoundedPrice) {
  struct Case {
    bool zeroToOne;
    float discount;
    double expected;
  };
  // A discount above 1 stops at a price of 0 instead of going negative. The last row gives
  // 21796.5, whose half would be lost if the price were rounded after the discount.
  const std::vector<Case> cases = {
      {true, 0.0f, 1000},  {true, 0.2f, 800}, {true, 1.0f, 0}, {true, 1.5f, 0},
      {false, 0.25f, 29062 - 29062 * 0.25},  // not rounded again after the discount
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.discount) + (c.zeroToOne ? " level 1 at curve 0" : " constant curves"));
    LoadTables(c.zeroToOne ? BandTesting::Curves::ZeroToOne : BandTesting::Curves::ConstantPerBand);
    SetBonus(FacilityEffectType::UpgradeDiscount, c.discount);
    EXPECT_NEAR(CreateSeller(0, 0, 1).GetUpgradePrice(1), c.expected, 1e-3);
  }
}

TEST_F(RoomPriceTest, APriceThatOverflowsIsTheCapAndNeverAffordable) {
  UserDataManager::data.money = kCap;
  // Building 2: band 10 of the price is infinite, band 11 infinity less infinity.
  for (int level : {1001, 1101, 1250}) {
    SCOPED_TRACE(level);
    const double price = CreateSeller(2, 0, 1).GetUpgradePrice(level);
    EXPECT_EQ(price, kCap);
    EXPECT_FALSE(value_->IsEnoughMoney(price, "")) << "money at the cap still does not pay the cap";
  }
  // Level 1000 is the last level of band 9, where the price is still finite and below the cap, so
  // the refusals above come from the overflow and not from the building.
  EXPECT_TRUE(value_->IsEnoughMoney(CreateSeller(2, 0, 1).GetUpgradePrice(1000), ""));
}

TEST_F(RoomPriceTest, StaffPriceIsTheNextLevelsPriceLessTheDiscount) {
  struct Case {
    float discount;
    std::vector<double> byStaffLevel;  // staff levels 0 to 5
  };
  // The index is the staff level already reached, so entry 0 is the price of level 1. At level 5
  // there is nothing left to buy and the cost is 0.
  const std::vector<Case> cases = {
      {0.0f, {100, 200, 300, 400, 500, 0}},
      {0.2f, {80, 160, 240, 320, 400, 0}},
      {1.5f, {0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SetBonus(FacilityEffectType::UpgradeDiscount, c.discount);
    for (int staffLevel = 0; staffLevel <= 5; ++staffLevel) {
      SCOPED_TRACE(std::to_string(c.discount) + " staff " + std::to_string(staffLevel));
      EXPECT_NEAR(CreateSeller(0, 1, 1, staffLevel).GetStaffCost(), c.byStaffLevel[static_cast<std::size_t>(staffLevel)], 1e-4);
    }
  }
}

TEST_F(RoomPriceTest, UnlockPriceOfTheRoomIsTheRowsDiscountedPrice) {
  SetBonus(FacilityEffectType::PurchaseDiscount, 0.4f);
  RoomMain& room = CreateRoom(0, 2, 0);
  EXPECT_NEAR(room.DiscountedUnlockPrice(), 600, 1e-4);
  // The balance covers the full price of 1000 too, so the remainder shows which price was charged:
  // 400 means the discounted 600.
  UserDataManager::data.money = 1000;
  room.UnlockRoom(true);
  EXPECT_NEAR(UserDataManager::data.money, 400, 1e-4);
}

}  // namespace
