/*
 * Checks the band arithmetic of a room row: the maxima that carry on past the exponent table, the
 * rent and price increments taken as one band's maximum less the previous one's, and the NaN given
 * where there is no data. The first tests build a bare row and pass the exponents in, so they need
 * no database. The later ones use the band fixture, because those calls find the exponents by
 * building number or read the facility bonus.
 */
#include "Game/Database/RoomDB.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/Game/Bands/BandFixture.h"

namespace {

using Halvex::Vadozu::Pyrel::Database::RoomDB;

double P10(int exponent) { return std::pow(10.0, exponent); }

// Sets just the two constants the formulas under test use; the other fields keep their defaults.
RoomDB Row(double incomeConst, double upgradePriceConst) {
  RoomDB row;
  row.incomeConst = incomeConst;
  row.upgradePriceConst = upgradePriceConst;
  return row;
}

// Ten exponents ending at 30 (income) and 40 (price), as in the worked examples.
const std::vector<int> kIncome30 = {3, 6, 9, 12, 15, 18, 21, 24, 27, 30};
const std::vector<int> kPrice40 = {4, 8, 12, 16, 20, 24, 28, 32, 36, 40};

// Past the table the exponent grows from its last entry in a cycle of three steps: +1, +1, +2 for
// income and +2, +2, +3 for price. Income band 15 is two full cycles past 30, so 30 + 8 = 38;
// price band 15 is 40 + 14 = 54.
TEST(RoomDBBandTest, PatternedMaximaRepeatTheirStepsPastTheTable) {
  struct Case {
    const char* steps;
    std::vector<int> exps;
    int band;
    int exponent;
  };
  const std::vector<Case> cases = {
      {"income", kIncome30, 10, 31}, {"income", kIncome30, 11, 32}, {"income", kIncome30, 12, 34},
      {"income", kIncome30, 13, 35}, {"income", kIncome30, 14, 36}, {"income", kIncome30, 15, 38},
      {"price", kPrice40, 10, 42},   {"price", kPrice40, 11, 44},   {"price", kPrice40, 12, 47},
      {"price", kPrice40, 13, 49},   {"price", kPrice40, 14, 51},   {"price", kPrice40, 15, 54},
      // Nine exponents: the pattern starts one band earlier.
      {"income", {1, 2, 3, 4, 5, 6, 7, 8, 20}, 9, 21},
      {"income", {1, 2, 3, 4, 5, 6, 7, 8, 20}, 10, 22},
      {"income", {1, 2, 3, 4, 5, 6, 7, 8, 20}, 11, 24},
  };
  // The constants differ so that a maximum built on the price constant, 7, would fail the check
  // against 2.5.
  const RoomDB row = Row(2.5, 7);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.steps) + " band " + std::to_string(c.band));
    const bool income = std::string(c.steps) == "income";
    const double maximum = row.GetPatternedMaximum(c.band, c.exps, income ? RoomDB::INCOME_MODIFIERS : RoomDB::UPGRADE_PRICE_MODIFIERS);
    // The multiplier is the income constant in both uses.
    EXPECT_DOUBLE_EQ(maximum, 2.5 * P10(c.exponent));
  }
}

TEST(RoomDBBandTest, RentIncrementsJoinTheTableAndThePattern) {
  const RoomDB row = Row(2, 3);
  struct Case {
    int band;
    double expected;
  };
  // Bands 1 to 9 subtract neighboring table entries: band 1 is 2,000,000 - 2,000 = 1,998,000. Band
  // 10 has its upper maximum from the pattern and its lower one from the table, and from band 11
  // on both are patterned.
  const std::vector<Case> cases = {
      {1, 2 * P10(6) - 2 * P10(3)},
      {5, 2 * P10(18) - 2 * P10(15)},
      {9, 2 * P10(30) - 2 * P10(27)},
      {10, 2 * P10(31) - 2 * P10(30)},  // the first patterned band less the table's last maximum
      {11, 2 * P10(32) - 2 * P10(31)},
      {12, 2 * P10(34) - 2 * P10(32)},
      {15, 2 * P10(38) - 2 * P10(36)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.band);
    EXPECT_DOUBLE_EQ(row.GetRealIncomeMax(c.band, kIncome30), c.expected);
  }
}

TEST(RoomDBBandTest, PriceIncrementsGrowByFourPerBandAndUseTheIncomeConstantPastTheTable) {
  const double K = 2;
  const double U = 3;
  const RoomDB row = Row(K, U);
  struct Case {
    int band;
    double expected;
  };
  // A band's maximum is 4^(band + 1) times a constant times the power of ten. Band 1 is 16 * 3 *
  // 10^8 - 4 * 3 * 10^4 = 4,799,880,000. Band 10 mixes the constants: its own maximum uses K,
  // while the table maximum it subtracts uses U.
  const std::vector<Case> cases = {
      {1, std::pow(4.0, 2) * U * P10(8) - 4 * U * P10(4)},
      {9, std::pow(4.0, 10) * U * P10(40) - std::pow(4.0, 9) * U * P10(36)},
      {10, std::pow(4.0, 11) * K * P10(42) - std::pow(4.0, 10) * U * P10(40)},
      {11, std::pow(4.0, 12) * K * P10(44) - std::pow(4.0, 11) * K * P10(42)},
      {12, std::pow(4.0, 13) * K * P10(47) - std::pow(4.0, 12) * K * P10(44)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.band);
    EXPECT_DOUBLE_EQ(row.GetRealUpgradePriceMax(c.band, kPrice40), c.expected);
  }
}

// NaN marks a missing value and compares unequal even to itself, so these checks need std::isnan.
// It also spreads through later arithmetic, so callers must test for it.
TEST(RoomDBBandTest, BandsWithoutDataHaveNoValue) {
  const RoomDB row = Row(2, 3);
  const std::vector<int> none;
  EXPECT_TRUE(std::isnan(row.GetRealIncomeMax(0, kIncome30))) << "band 0 has no band before it";
  EXPECT_TRUE(std::isnan(row.GetRealUpgradePriceMax(0, kPrice40)));
  EXPECT_TRUE(std::isnan(row.GetRealIncomeMax(3, none)));
  EXPECT_TRUE(std::isnan(row.GetRealUpgradePriceMax(3, none)));
  EXPECT_TRUE(std::isnan(row.GetPatternedMaximum(12, none, RoomDB::INCOME_MODIFIERS)));
}

TEST(RoomDBBandTest, TierTermIsATenthPerTier) {
  // Compared as floats with a small tolerance, since tenths such as 0.7 have no exact binary form.
  for (const auto& [tier, expected] : std::vector<std::pair<int, float>>{{0, 0.0f}, {1, 0.1f}, {7, 0.7f}, {25, 2.5f}}) {
    EXPECT_FLOAT_EQ(RoomDB::GetTierMultiplier(tier), expected) << tier;
  }
}

class RoomDBTablesTest : public BandTesting::BandFixture {};

TEST_F(RoomDBTablesTest, IncrementsReadTheBuildingRowsExponents) {
  // Building 1 has the same exponents as kIncome30 and kPrice40, so these results match the ones
  // above; the call for building 0 shows that the second argument picks the table: 2 * 10^7 - 2 *
  // 10^5 = 19,800,000.
  const RoomDB& row = database_->rooms()[5];  // building 1, incomeConst 2, upgradePriceConst 3
  EXPECT_DOUBLE_EQ(row.GetRealIncomeMax(12, 1), 2 * P10(34) - 2 * P10(32));
  EXPECT_DOUBLE_EQ(row.GetRealIncomeMax(2, 0), 2 * P10(7) - 2 * P10(5));
  EXPECT_DOUBLE_EQ(row.GetRealUpgradePriceMax(11, 1), std::pow(4.0, 12) * 2 * P10(44) - std::pow(4.0, 11) * 2 * P10(42));
  // A building number past the end or below zero gives NaN, as an empty table does.
  EXPECT_TRUE(std::isnan(row.GetRealIncomeMax(2, 7))) << "no such building";
  EXPECT_TRUE(std::isnan(row.GetRealUpgradePriceMax(2, -1)));
}

TEST_F(RoomDBTablesTest, UnlockPriceLosesThePurchaseDiscountShareAndStopsAtZero) {
  const RoomDB& row = database_->rooms()[0];  // unlockPrice 1000
  // The price is 1000 * (1 - discount), so 0.25 leaves 750. A discount of 1.5 would come to -500
  // and is held at 0.
  for (const auto& [discount, expected] : std::vector<std::pair<float, double>>{{0.0f, 1000}, {0.25f, 750}, {1.0f, 0}, {1.5f, 0}}) {
    // The row is fetched once, before the loop, so the changing results show that the bonus is
    // read at each call and not stored at load.
    SetBonus(FacilityEffectType::PurchaseDiscount, discount);
    EXPECT_DOUBLE_EQ(row.discountedUnlockPrice(), expected) << discount;
  }
}

}  // namespace
