#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Game/Room/RoomUpgrader.h"
#include "tests/Game/Bands/BandFixture.h"

namespace {

using BandTesting::ConstantCurveValue;
using Halvex::Vadozu::Pyrel::Room::RoomUpgrader;
using BandTesting::kIncomeExps;
using BandTesting::kInitialIncome;

constexpr double kCap = std::numeric_limits<double>::max();
constexpr double K = BandTesting::kIncomeConst;

double P10(int exponent) { return std::pow(10.0, exponent); }
// Ties to even, the processor's default rounding.
double Round(double value) { return std::nearbyint(value); }
// The rent factor of a room at `level` with nothing else: the tier (a tier per 100 levels
// without milestones) times a tenth, plus 1.
double TierFactor(int level) { return static_cast<double>(static_cast<float>(level / 100) * 0.1f + 1.0f); }

class RoomIncomeTest : public BandTesting::BandFixture {};

TEST_F(RoomIncomeTest, RentFollowsTheBandOfTheLevel) {
  // Building 0, slot 0: initialIncome 10, exponents 3, 5, ..., 21; curve of band b is (b mod 10 + 1) / 16.
  const std::vector<int>& E = kIncomeExps[0];
  const auto c = [](int band) { return static_cast<double>(ConstantCurveValue(band)); };
  const auto increment = [&](int band) {  // the increment of a band, written out per band
    if (band < 10) return K * P10(E[band]) - K * P10(E[band - 1]);
    const std::vector<int> patterned = {22, 23, 25, 26, 27, 29};  // 21 + 1, 1, 2, 1, 1, 2
    const int last = band == 10 ? E[9] : patterned[static_cast<std::size_t>(band - 11)];
    return K * P10(patterned[static_cast<std::size_t>(band - 10)]) - K * P10(last);
  };
  struct Case {
    int level;
    double base;
  };
  const std::vector<Case> cases = {
      {1, 10 + (K * P10(3) - 10) * c(0)},
      {57, 10 + (K * P10(3) - 10) * c(0)},
      {100, 10 + (K * P10(3) - 10) * c(0)},
      {101, K * P10(3) + increment(1) * c(1)},
      {250, K * P10(5) + increment(2) * c(2)},
      {1000, K * P10(19) + increment(9) * c(9)},
      // Past level 1000 the base starts from the previous band's increment.
      {1001, increment(9) + increment(10) * c(10)},
      {1150, increment(10) + increment(11) * c(11)},
      {1301, increment(12) + increment(13) * c(13)},
      {1501, increment(14) + increment(15) * c(15)},
  };
  for (const Case& cs : cases) {
    SCOPED_TRACE("level " + std::to_string(cs.level));
    RoomMain& room = CreateRoom(0, 0, cs.level);
    EXPECT_DOUBLE_EQ(room.GetIncomeWithoutTenant(false), Round(cs.base) * TierFactor(cs.level));
  }
}

TEST_F(RoomIncomeTest, CurvesRunFromTheBandStartToItsEnd) {
  LoadTables(BandTesting::Curves::ZeroToOne);
  const std::vector<int>& E = kIncomeExps[0];
  struct Case {
    int level;
    double base;
  };
  const std::vector<Case> cases = {
      {1, 10},
      {100, K * P10(E[0])},
      {101, K * P10(E[0])},  // no jump at the band edge
      {200, K * P10(E[1])},
      {201, K * P10(E[1])},
      {1000, K * P10(E[9])},
      {1001, K * P10(E[9]) - K * P10(E[8])},  // a little lower: the previous band's increment
  };
  for (const Case& cs : cases) {
    SCOPED_TRACE("level " + std::to_string(cs.level));
    RoomMain& room = CreateRoom(0, 0, cs.level);
    EXPECT_DOUBLE_EQ(room.GetIncomeWithoutTenant(false), cs.base * TierFactor(cs.level));
  }
}

TEST_F(RoomIncomeTest, BaseRoundsHalvesToEven) {
  LoadTables(BandTesting::Curves::ZeroToOne);  // level 1 reads the curve at 0: the base is initialIncome
  for (const auto& [slot, expected] : std::vector<std::pair<int, double>>{{1, 12}, {2, 14}, {3, -2}, {4, 7}}) {
    SCOPED_TRACE("initialIncome " + std::to_string(kInitialIncome[static_cast<std::size_t>(slot)]));
    EXPECT_DOUBLE_EQ(CreateRoom(0, slot, 1).GetIncomeWithoutTenant(false), expected);
  }
}

TEST_F(RoomIncomeTest, MultiplierSumsTierStaffBonusesRankAndBoost) {
  LoadTables(BandTesting::Curves::ZeroToOne);
  struct Case {
    const char* name;
    int staffLevel;
    bool offline;
    float incomeBonus;
    float incomeCoin;
    int rank;
    float boost;
    float multiplier;
  };
  // Two of the rooms below stand filled in the unlocked list, so IncomeCoin counts twice.
  const std::vector<Case> cases = {
      {"nothing", 0, false, 0, 0, 0, 1, 1.0f},
      {"offline without staff", 0, true, 0, 0, 0, 1, 1.1f},
      {"staff level 2 (x2)", 2, false, 0, 0, 0, 1, 2.0f},
      {"staff level 5 offline", 5, true, 0, 0, 0, 1, 4.0f},
      {"income bonus", 0, false, 0.35f, 0, 0, 1, 1.35f},
      {"income coin per filled room", 0, false, 0, 0.25f, 0, 1, 1.5f},
      {"rank 4", 0, false, 0, 0, 4, 1, 2.0f},
      {"boost x2", 0, false, 0, 0, 0, 2, 2.0f},
      {"everything", 1, true, 0.5f, 0.25f, 2, 3, 1.0f + 0.5f + 0.5f + 0.5f + 0.5f + 2.0f},
  };
  for (int slot : {3, 4}) {
    Record(1, slot).isFilled = true;
    main_->unlockedRooms.emplace_back(&CreateRoom(1, slot, 1));
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetBonus(FacilityEffectType::IncomeBonus, c.incomeBonus);
    SetBonus(FacilityEffectType::IncomeCoin, c.incomeCoin);
    UserDataManager::data.rank->level = c.rank;
    rewards_->bonusEffect.income = c.boost;
    RoomMain& room = CreateRoom(0, 0, 1, c.staffLevel);  // base 10, tier 0
    EXPECT_NEAR(room.GetIncomeWithoutTenant(c.offline), 10.0 * c.multiplier, 1e-5);
  }
}

TEST_F(RoomIncomeTest, TierMilestonesRaiseTheRent) {
  LoadTables(BandTesting::Curves::ZeroToOne);
  value_->tierRequiredLevels = {10, 25, 50};
  // Level 60 is tier 3: the base of band 0 at position 59 of 99.
  RoomMain& room = CreateRoom(0, 0, 60);
  const double c = 59.0f / 99.0f;
  const double base = Round(10 + (K * P10(3) - 10) * c);
  EXPECT_NEAR(room.GetIncomeWithoutTenant(false), base * 1.3, 1e-3);
}

TEST_F(RoomIncomeTest, TenantFactorAppliesWhileTheTenantStaysOrHasJustLeft) {
  LoadTables(BandTesting::Curves::ZeroToOne);
  // t1 is a Bronze Income tenant, not owned: factor 1 + 0.1.
  struct Case {
    const char* name;
    bool filled;
    bool leaved;
    bool speedTenant;
    double factor;
  };
  const std::vector<Case> cases = {
      {"filled", true, false, false, 1.1f},
      {"left", false, true, false, 1.1f},
      {"empty", false, false, false, 0},
      {"speed tenant", true, false, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RoomProgress& record = Record(0, 0);
    record = {};
    record.isUnlocked = record.hasUnlocked = true;
    record.isFilled = c.filled;
    record.isLeaved = c.leaved;
    record.tenantId = "t1";
    RoomMain& room = CreateRoom(0, 0, 1);  // unlocked at set-up: takes the saved tenant's row
    if (c.speedTenant) {
      auto tenant = *room.tenantDatabase();
      tenant.effectType = Halvex::Vadozu::Pyrel::Database::TenantEffectType::Speed;
      room.SetTenantDatabase(tenant);
    }
    // Offline a room without staff earns a tenth more.
    EXPECT_NEAR(room.GetIncome(true), 10 * static_cast<double>(1.0f + 0.1f) * c.factor, 1e-9);
    EXPECT_DOUBLE_EQ(room.GetIncome(false), 10 * c.factor);
    // Cycle 4 s; a Speed tenant adds its 1.1 to the bar speed of 1.
    const double speed = c.speedTenant ? static_cast<double>(1.0f + 1.1f) : 1.0;
    EXPECT_NEAR(room.incomePerSecond(), c.filled ? 10 * c.factor / (4.0 / speed) : 0.0, 1e-5);
  }
}

TEST_F(RoomIncomeTest, ARoomWithoutTenantRowPaysNothing) {
  Record(0, 0).isFilled = true;
  RoomMain& room = CreateRoom(0, 0, 1);
  EXPECT_EQ(room.GetIncome(false), 0.0);
  EXPECT_EQ(room.incomePerSecond(), 0.0);
}

TEST_F(RoomIncomeTest, RentPastTheLargestDoubleIsCappedNotNaN) {
  // Building 2 ends its exponents at 307: band 10 (2 × 10^308) overflows to infinity, band 11 is
  // infinity less infinity.
  struct Case {
    int level;
    double expected;
  };
  const std::vector<Case> cases = {
      {1001, std::numeric_limits<double>::infinity()},  // a finite increment plus an infinite one
      {1150, kCap},
      {1250, kCap},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    RoomProgress& record = Record(2, 0);
    record = {};
    record.isUnlocked = record.hasUnlocked = true;
    record.isFilled = true;
    record.tenantId = "t1";
    RoomMain& room = CreateRoom(2, 0, c.level);
    const double rent = room.GetIncomeWithoutTenant(false);
    EXPECT_FALSE(std::isnan(rent));
    EXPECT_EQ(rent, c.expected);
    EXPECT_FALSE(std::isnan(room.GetIncome(false)));
    EXPECT_FALSE(std::isnan(room.GetIncome(true)));
  }
}

TEST_F(RoomIncomeTest, NoRentWithoutTablesData) {
  RoomProgress& record = UserDataManager::data.buildings[0].rooms[0];
  record.level = 1;
  Engine::GameObject& object = Engine::GameObject::Create("Room");
  RoomMain& room = object.AddComponent<RoomMain>();
  RoomUpgrader& seller = object.AddComponent<RoomUpgrader>();
  room.AssignInitialValue(99, 0, 0);  // no such row
  EXPECT_EQ(room.GetIncomeWithoutTenant(false), 0.0);
  EXPECT_EQ(seller.GetUpgradePrice(1), kCap);
}

}  // namespace
