/*
 * Fills in single FacilityDB rows by hand and checks the two texts derived from them, the effect
 * value and the label of the effect type. No table is loaded and no engine fixture is needed.
 */
#include "Game/Database/FacilityDB.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Halvex::Vadozu::Pyrel::Database::FacilityDB;

// The value is the multiplier times a level: the owned level, 1 for isOneLevel, or the owned level
// plus 1 for an upgrade.
TEST(FacilityDBTest, EffectValueTextPicksTheLevelAndThePattern) {
  struct Case {
    float valueMultiplier;
    bool isPercentage;
    bool isOneLevel;
    bool upgrade;
    int ownedLevel;
    std::string expected;
  };
  // Percentages are scaled by 100 and keep two decimals: 0.05 at level 3 gives 15.00%. Plain
  // values become whole numbers: 1.5 at level 3 is 4.5, shown as 5.
  const std::vector<Case> cases = {
      {0.05f, true, false, false, 3, "15.00%"},
      {0.05f, true, true, false, 3, "5.00%"},
      // The upgrade preview shows the next level even when one level is asked for.
      {0.05f, true, true, true, 3, "20.00%"},
      {0.05f, true, false, false, 0, "0.00%"},
      // Halves round away from zero on the decimal value, not on its binary neighbour.
      {0.00125f, true, false, false, 1, "0.13%"},
      {0.001f, true, false, false, 1, "0.10%"},
      {2.5f, false, false, false, 1, "3"},
      {2.4f, false, false, true, 0, "2"},
      {1.5f, false, false, false, 3, "5"},
      {-0.25f, true, false, false, 1, "-25.00%"},
      {1234567.0f, false, false, false, 1000, "1234567000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    FacilityDB facility;
    facility.valueMultiplier = c.valueMultiplier;
    facility.isPercentage = c.isPercentage;
    EXPECT_EQ(facility.GetEffectValueString(c.isOneLevel, c.upgrade, c.ownedLevel), c.expected);
  }
}

TEST(FacilityDBTest, TypeDescriptionIsTheEffectsLabelAndNoneForAll) {
  struct Case {
    std::string effectType;
    // Empty for "All", which has no label; this differs from a label that is an empty text.
    std::optional<std::string> label;
  };
  const std::vector<Case> cases = {
      {"All", std::nullopt},
      {"incomecoin", "Bonus Pendapatan Per Penghuni Tinggal"},
      {"PurchaseDiscount", "Diskon Harga Beli"},
      {"GoldTenantSlower", "Perlambat Penghuni Gold"},
      {"SilverFacilityChance", "Kesempatan Dapat Fasilitas Silver"},
      {"ShardBonus", "Tambahan Shard"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.effectType);
    FacilityDB facility;
    facility.effectType = c.effectType;
    EXPECT_EQ(facility.GetTypeDescription(), c.label);
  }
}

}  // namespace
