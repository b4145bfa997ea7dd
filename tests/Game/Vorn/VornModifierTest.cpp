/*
 * Checks how owned facilities and tenants add up to one bonus per effect, and that a discount
 * reaches the price of a standing site. An effect's total is the sum over its facilities of value
 * × level × (1 + the sum of tenant bonus × tenant level). The tests reach it in two ways: computed
 * from the whole save at once, or built up by applying one card at a time. Both ways must agree,
 * since a running game adds cards to totals that were first computed from the save.
 */
#include "Game/Vorn/VornModifier.h"

#include <gtest/gtest.h>

#include <ostream>
#include <map>
#include <string>
#include <vector>
#include <filesystem>
#include <fstream>

#include "Game/Shell/PQ.h"
#include "tests/Game/Vorn/VornFixture.h"
#include "Game/Shell/Formatter.h"
#include "tests/Game/Vorn/ComplexFixture.h"

namespace {

using Halvex::Vadozu::Pyrel::Database::FacilityEffectType;
using Halvex::Vadozu::Pyrel::UserData::FacilityProgress;
using Halvex::Vadozu::Pyrel::UserData::TenantProgress;

// A collected card, used for facilities and tenants alike; the helpers below copy it into a save
// record and leave the other fields at their defaults.
struct Owned {
  std::string id;
  int level;
};

FacilityProgress Facility(const Owned& owned) {
  FacilityProgress progress;
  progress.id = owned.id;
  progress.level = owned.level;
  return progress;
}

TenantProgress Tenant(const Owned& owned) {
  TenantProgress progress;
  progress.id = owned.id;
  progress.level = owned.level;
  return progress;
}

// A saved collection and the totals it should give. An effect missing from `expected` must come
// out as 0, so a bonus that lands on the wrong effect fails too.
struct BonusCase {
  const char* name;
  std::vector<Owned> facilities;
  std::vector<Owned> tenants;
  std::map<FacilityEffectType, float> expected;
};

void PrintTo(const BonusCase& c, std::ostream* os) { *os << c.name; }

using VornModifierTest = VornTesting::VornFixture;

class VornModifierBonusTest : public VornTesting::VornFixture, public ::testing::WithParamInterface<BonusCase> {};

TEST_P(VornModifierBonusTest, TheSavedCollectionGivesEachEffectItsTotal) {
  const BonusCase& c = GetParam();
  for (const Owned& owned : c.facilities) UserDataManager::data.facilities.push_back(Facility(owned));
  for (const Owned& owned : c.tenants) UserDataManager::data.tenants.push_back(Tenant(owned));

  modifier_->CalculateInitialTenantEffect();
  modifier_->CalculateInitialFacilityEffect();

  // Goes through the effect values 1 to 11, not just those a case names.
  for (int effect = 1; effect <= 11; ++effect) {
    const auto type = static_cast<FacilityEffectType>(effect);
    SCOPED_TRACE(effect);
    const auto expected = c.expected.find(type);
    EXPECT_NEAR(modifier_->GetBonusEffect(type), expected == c.expected.end() ? 0.0f : expected->second, 1e-6f);
  }
  const auto speed = c.expected.find(FacilityEffectType::ProgressSpeed);
  // The speed is a factor and not a bare bonus: with f3 at level 1 the bonus is 0.5 and the speed
  // 1.5; with nothing owned it is 1.
  EXPECT_NEAR(modifier_->progressSpeed(), 1.0f + (speed == c.expected.end() ? 0.0f : speed->second), 1e-6f);
}

// With f1 at level 2 and t1 at level 2 the total is 0.1 × 2 × (1 + 1 × 2) = 0.6. Tenants of one
// facility add up before they multiply: t1 at level 1 and t2 at level 2 give 0.1 × (1 + 1 + 0.5 ×
// 2) = 0.3. A tenant has no effect of its own: without f1 and f4, t1 and t3 leave just the 0.5 of
// f3.
INSTANTIATE_TEST_SUITE_P(
    Cases, VornModifierBonusTest,
    ::testing::Values(
        BonusCase{"NothingOwned", {}, {}, {}},
        BonusCase{"LevelsMultiplyTheFacility", {{"f1", 3}}, {}, {{FacilityEffectType::IncomeBonus, 0.3f}}},
        // f2 stores its effect name in another letter case.
        BonusCase{"FacilitiesOfOneEffectAdd", {{"f1", 1}, {"f2", 2}}, {}, {{FacilityEffectType::IncomeBonus, 0.5f}}},
        BonusCase{"ATenantStrengthensItsFacility", {{"f1", 2}}, {{"t1", 2}}, {{FacilityEffectType::IncomeBonus, 0.6f}}},
        BonusCase{"TenantsOfOneFacilityAdd", {{"f1", 1}}, {{"t1", 1}, {"t2", 2}}, {{FacilityEffectType::IncomeBonus, 0.3f}}},
        BonusCase{"ATenantOfAFacilityNotOwnedAddsNothing", {{"f3", 1}}, {{"t1", 4}, {"t3", 1}},
                  {{FacilityEffectType::ProgressSpeed, 0.5f}}},
        BonusCase{"OneTenantStrengthensEveryFacilityItLists", {{"f1", 1}, {"f3", 2}}, {{"t2", 1}},
                  {{FacilityEffectType::IncomeBonus, 0.15f}, {FacilityEffectType::ProgressSpeed, 1.5f}}},
        BonusCase{"EffectsStayApart", {{"f4", 1}, {"f1", 1}}, {{"t3", 1}},
                  {{FacilityEffectType::DoubleTapChance, 0.75f}, {FacilityEffectType::IncomeBonus, 0.1f}}}),
    [](const ::testing::TestParamInfo<BonusCase>& info) { return std::string(info.param.name); });

// Each call stands for one gained level, whatever level the record carries. Were the level
// multiplied in, the second f1 call would bring its bonus to 0.1 + 0.2 = 0.3 instead of 0.2.
TEST_F(VornModifierTest, NewCardsAndLevelUpsAddOneLevelEachWhateverTheOrder) {
  // A tenant collected before its facility counts once the facility is owned.
  modifier_->ApplyTenantEffect(Tenant({"t1", 1}));
  EXPECT_EQ(modifier_->GetBonusEffect(FacilityEffectType::IncomeBonus), 0.0f);
  modifier_->ApplyFacilityEffect(Facility({"f1", 1}));
  // 0.1 × (1 + 1): the tenant's bonus was kept although its facility came later.
  EXPECT_NEAR(modifier_->GetBonusEffect(FacilityEffectType::IncomeBonus), 0.2f, 1e-6f);
  // A level-up of the facility, then of the tenant.
  modifier_->ApplyFacilityEffect(Facility({"f1", 2}));
  EXPECT_NEAR(modifier_->GetBonusEffect(FacilityEffectType::IncomeBonus), 0.4f, 1e-6f);
  modifier_->ApplyTenantEffect(Tenant({"t1", 2}));
  EXPECT_NEAR(modifier_->GetBonusEffect(FacilityEffectType::IncomeBonus), 0.6f, 1e-6f);
  // The two parts are stored apart and combined on reading: 0.2 × (1 + 2.0) = 0.6.
  EXPECT_NEAR(modifier_->facilityBonuses.at("f1"), 0.2f, 1e-6f);
  EXPECT_NEAR(modifier_->facilityBonusFromTenants.at("f1"), 2.0f, 1e-6f);
}

TEST_F(VornModifierTest, ARecordWithoutATableRowIsReportedAndIgnored) {
  modifier_->ApplyFacilityEffect(Facility({"gone", 1}));
  modifier_->ApplyTenantEffect(Tenant({"nobody", 1}));
  // An unknown id must not leave even a zero entry in either map; the log names it in quotes.
  EXPECT_TRUE(modifier_->facilityBonuses.empty());
  EXPECT_TRUE(modifier_->facilityBonusFromTenants.empty());
  EXPECT_TRUE(log_.Contains("\"gone\""));
  EXPECT_TRUE(log_.Contains("\"nobody\""));
}

}  // namespace

namespace {

// A purchase discount card and a priced building 1 whose site stands.
class VornModifierImpactTest : public VornTesting::ComplexFixture {
 protected:
  // The changed tables must be written and loaded again before `Generate`, which builds the site
  // from them. All buildings cost 400 and unlock at rank 0.
  VornModifierImpactTest() {
    std::string rows = "[";
    for (int b = 0; b < kBuildings; ++b) {
      rows += (b ? "," : "") + std::string(R"({"id":")") + std::to_string(b) +
              R"(","placeholder":"House","builtTime":10,"builtPrice":400,"incomeExps":[0],"upgradeRoomExps":[1],"unlockAtRank":0})";
    }
    Write("Database/Building.json", rows + "]");
    // Replaces the whole facility table, so f2, f3 and f4 no longer exist in these tests.
    Write("Database/Facility.json",
          VornTesting::Rows({VornTesting::FacilityRow("f1", "IncomeBonus", 0.1f),
                             VornTesting::FacilityRow("d1", "PurchaseDiscount", 0.25f),
                             VornTesting::FacilityRow("g1", "GoldTenantSlower", 5.0f)}));
    database_->LoadDatabase();
    // Building 1 must be ready before `Generate` runs for its site to stand when the test starts.
    UserDataManager::data.buildings[1].isReadyToUnlock = true;
    Generate();
    StepFrame();
  }

  // Overwrites the file. It creates no folder, so the path must lie in one that already exists.
  void Write(const std::string& path, const std::string& text) {
    std::ofstream(shipped_.File(path), std::ios::binary) << text;
  }
};

TEST_F(VornModifierImpactTest, APurchaseDiscountCardRepricesTheSiteAtOnce) {
  // The pointer is kept through all the steps, so the price has to change on the same site object.
  auto* site = Site(1);
  ASSERT_NE(site, nullptr);
  ASSERT_DOUBLE_EQ(site->builtPrice(), 400);
  struct Case {
    const char* id;
    double price;  // 400 less 400 × the discount total
  };
  // Another effect changes no price; each discount level takes a further 0.25.
  for (const Case c : {Case{"g1", 400}, Case{"d1", 300}, Case{"f1", 300}, Case{"d1", 200}}) {
    // The discounts add up and apply to the full price: the second d1 gives 400 - 400 × 0.5 = 200,
    // not a further quarter off 300, which would be 225.
    SCOPED_TRACE(c.id);
    FacilityProgress card;
    card.id = c.id;
    card.level = 1;
    modifier_->ApplyFacilityEffect(card, true);
    EXPECT_DOUBLE_EQ(site->builtPrice(), c.price);
    // The shown text has to follow the number, so both are checked after each card.
    EXPECT_EQ(site->salePrice, Halvex::Vadozu::Pyrel::Shell::Formatter::DoubleToCurrency(c.price, false));
  }
}

}  // namespace
