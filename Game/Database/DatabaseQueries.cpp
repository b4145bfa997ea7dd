/*
 * Answers questions over the loaded tables and the saved progress: random draws of tenants,
 * facilities and flying rewards, rarity lookups, and lists of what a rank unlocks. The limited
 * draws work in two stages, first picking a small pool of ids and then filling the result from
 * that pool with repeats. Single draws pick a rarity by weight, then a row within it, and have
 * fallbacks for a rarity that offers nothing. Bonuses, income and video availability come through
 * optional callbacks that count as zero or false when unset. The periodic draw also advances the
 * two counters kept on the database.
 */
#include "Game/Database/DatabaseQueries.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"

namespace Halvex::Vadozu::Pyrel::Database {

namespace {

// Returns copies of the matching rows in their original order, so the result does not depend on
// the table staying loaded.
template <class Row, class Pred>
std::vector<Row> Filter(const std::vector<Row>& rows, Pred pred) {
  std::vector<Row> out;
  for (const Row& row : rows) {
    if (pred(row)) out.push_back(row);
  }
  return out;
}

}  // namespace

// Without a saved rank the level is 0, and only rows with unlockedAtRank of 0 or less count as
// unlocked.
int DatabaseQueries::RankLevel() const { return progress_.rank ? progress_.rank->level : 0; }

float DatabaseQueries::Bonus(FacilityEffectType type) const { return bonusEffect_ ? bonusEffect_(type) : 0.0f; }

int DatabaseQueries::ShardBonus() const {
  // The default rounding mode rounds halves to even, as the game does everywhere.
  return static_cast<int>(std::lrint(Bonus(FacilityEffectType::ShardBonus)));
}

bool DatabaseQueries::OwnsTenant(const std::string& id) const {
  return std::any_of(progress_.tenants.begin(), progress_.tenants.end(),
                     [&](const UserData::TenantProgress& tenant) { return tenant.id == id; });
}

// Narrower than OwnsTenant: an owned tenant that is not staying can still be drawn.
bool DatabaseQueries::TenantStays(const std::string& id) const {
  return std::any_of(progress_.tenants.begin(), progress_.tenants.end(),
                     [&](const UserData::TenantProgress& tenant) { return tenant.id == id && tenant.stayedAtVorn; });
}

bool DatabaseQueries::OwnsFacility(const std::string& id) const {
  return std::any_of(progress_.facilities.begin(), progress_.facilities.end(),
                     [&](const UserData::FacilityProgress& facility) { return facility.id == id; });
}

// A rarity outside the table weighs 0 instead of failing, while Silver gets its bonus on top of
// whatever the table gave.
float DatabaseQueries::FacilityWeight(int rarity) const {
  const auto& rows = database_.facilityRarities();
  float weight = rarity >= 0 && static_cast<std::size_t>(rarity) < rows.size() ? rows[rarity].probability : 0.0f;
  if (rarity == static_cast<int>(RarityType::Silver)) weight += Bonus(FacilityEffectType::SilverFacilityChance);
  return weight;
}

// A negative forcedRarity means a free draw. The chosen rarity is tried first, then every unlocked
// tenant, so the result may be of another rarity than the one forced. nullopt comes back only when
// neither step finds a tenant.
std::optional<std::string> DatabaseQueries::GetRandomTenant(const std::optional<std::string>& exceptionId,
                                                            int forcedRarity) const {
  // Drawn even when the rarity is forced, so forced and free draws consume the same numbers.
  float v = Engine::Random::Value();
  // Stays Bronze when v is not below the sum of all probabilities, as can happen with v at 1 or
  // with rows that add up to less.
  int rarity = static_cast<int>(RarityType::Bronze);
  if (forcedRarity >= 0) {
    rarity = forcedRarity;
  } else {
    const auto& rows = database_.tenantRarities();
    for (std::size_t i = 0; i < rows.size(); ++i) {
      // With probabilities 0.6, 0.3 and 0.1, a v of 0.7 fails the first test, drops to about 0.1
      // and is then below 0.3, so index 1 is chosen.
      if (v < rows[i].probability) {
        rarity = static_cast<int>(i);
        break;
      }
      v -= rows[i].probability;
    }
  }

  if (auto id = GetTenantFromRarityGroup(rarity, exceptionId)) return id;

  const int rankLevel = RankLevel();
  // orderedList is sorted by rarity, so this fallback is not random: it returns the first eligible
  // tenant of the lowest rarity.
  for (const TenantDB& tenant : database_.indexedTenants().orderedList) {
    // Comparing with an empty exceptionId is always unequal, so without an exception no tenant is
    // excluded.
    if (tenant.unlockedAtRank <= rankLevel && tenant.id != exceptionId && !TenantStays(tenant.id)) return tenant.id;
  }
  Engine::Log::Error("No more tenant at pool!");
  return std::nullopt;
}

// Treats the unlocked tenants as one list in which each rarity fills a consecutive run, and finds
// the run by adding up the counters. That relies on allTenants() listing its rows grouped by
// ascending rarity.
std::optional<std::string> DatabaseQueries::GetTenantFromRarityGroup(
    int rarityId, const std::optional<std::string>& exceptionId) const {
  const auto& counters = database_.indexedTenants().counters;
  if (rarityId < 0 || static_cast<std::size_t>(rarityId) >= counters.size()) return std::nullopt;

  const int rankLevel = RankLevel();
  std::vector<const TenantDB*> unlocked;
  for (const TenantDB& tenant : database_.allTenants()) {
    if (tenant.unlockedAtRank <= rankLevel) unlocked.push_back(&tenant);
  }

  // With counters 5, 3 and 1, rarity 1 starts at 5 and has length 3, which is entries 5 to 7 of
  // the unlocked list.
  std::size_t start = 0;
  for (int r = 0; r < rarityId; ++r) start += static_cast<std::size_t>(std::max(counters[r], 0));
  // Counters refreshed at another rank may overrun the unlocked list; keep the run inside it.
  start = std::min(start, unlocked.size());
  const std::size_t length =
      std::min(static_cast<std::size_t>(std::max(counters[rarityId], 0)), unlocked.size() - start);

  // Drawn before the test for an empty run, so an empty rarity uses up as many random numbers as a
  // filled one.
  const float v = Engine::Random::Value();
  // Must come before the slot is computed, because length - 1 would wrap around at zero.
  if (length == 0) return std::nullopt;
  // v may be exactly 1, which would land one past the end.
  const std::size_t slot = std::min(static_cast<std::size_t>(v * static_cast<float>(length)), length - 1);

  auto eligible = [&](std::size_t i) {
    const TenantDB& tenant = *unlocked[start + i];
    return tenant.id != exceptionId && !TenantStays(tenant.id);
  };
  // Searches from the drawn slot to the end of the run, then from its start up to the slot. With
  // length 3 and v at 0.8 the slot is 2, and the order tried is 2, 0, 1. An ineligible pick
  // therefore passes its chance to the next eligible tenant.
  for (std::size_t i = slot; i < length; ++i) {
    if (eligible(i)) return unlocked[start + i]->id;
  }
  for (std::size_t i = 0; i < slot; ++i) {
    if (eligible(i)) return unlocked[start + i]->id;
  }
  return std::nullopt;
}

// tenantTypeLimit caps the number of different ids, while count plus the shard bonus sets the
// length of the result. The same id may be drawn more than once into the pool, so fewer different
// tenants may come out.
std::vector<std::string> DatabaseQueries::GetRandomTenantLimited(int tenantTypeLimit, int count) const {
  const int bonus = ShardBonus();
  const int rankLevel = RankLevel();
  // Rank 2 forces the first draw to Silver and rank 3 the first two; rank 1 forces all draws to
  // Bronze, and other ranks draw freely.
  const int silverDraws = rankLevel == 2 ? 1 : rankLevel == 3 ? 2 : 0;

  std::vector<std::string> drawn;
  for (int i = 0; i < tenantTypeLimit; ++i) {
    int forced = -1;
    if (i < silverDraws) {
      forced = static_cast<int>(RarityType::Silver);
    } else if (rankLevel == 1) {
      forced = static_cast<int>(RarityType::Bronze);
    }
    // A draw that found no tenant is left out, so no empty entry can be handed out as a tenant.
    if (auto id = GetRandomTenant(std::nullopt, forced)) drawn.push_back(std::move(*id));
  }

  std::vector<std::string> result;
  // Without this the index below would be taken from an empty pool.
  if (drawn.empty()) return result;
  // A negative bonus can shrink the result to nothing, but not below zero entries.
  const int entries = std::max(count + bonus, 0);
  for (int i = 0; i < entries; ++i) {
    result.push_back(drawn[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(drawn.size())))]);
  }
  return result;
}

// Lists each rarity once, in the order it first appears in the table. GetRandomFacilityByRarity
// walks its weights in that same order.
std::vector<int> DatabaseQueries::GetFacilityRaritiesForRandom(int rank) const {
  std::vector<int> rarities;
  for (const FacilityDB& facility : database_.allFacilities()) {
    if (facility.unlockedAtRank > rank) continue;
    const int rarity = static_cast<int>(facility.rarityEnum());
    if (std::find(rarities.begin(), rarities.end(), rarity) == rarities.end()) rarities.push_back(rarity);
  }
  return rarities;
}

// Picks a rarity by weight, then an unlocked facility within it. If the rarity has none unlocked,
// the first facility of a random listed rarity is returned instead.
std::optional<std::string> DatabaseQueries::GetRandomFacilityByRarity(const std::vector<int>& includedRarities) const {
  if (includedRarities.empty()) return std::nullopt;
  const auto& byRarity = database_.facilitiesByRarity();
  const auto& rarityRows = database_.facilityRarities();
  const int rankLevel = RankLevel();

  auto unlockedOf = [&](int rarity) {
    std::vector<const FacilityDB*> unlocked;
    // A rarity without a list gives an empty result, which the weighing below treats like one with
    // nothing unlocked.
    if (rarity < 0 || static_cast<std::size_t>(rarity) >= byRarity.size()) return unlocked;
    for (const FacilityDB& facility : byRarity[rarity]) {
      if (facility.unlockedAtRank <= rankLevel) unlocked.push_back(&facility);
    }
    return unlocked;
  };

  // Rarities with nothing unlocked are summed apart from the others, using the table probability
  // without the Silver bonus.
  float emptyWeight = 0;
  float totalWeight = 0;
  for (int rarity : includedRarities) {
    if (unlockedOf(rarity).empty()) {
      if (rarity >= 0 && static_cast<std::size_t>(rarity) < rarityRows.size()) {
        emptyWeight += rarityRows[rarity].probability;
      }
    } else {
      totalWeight += FacilityWeight(rarity);
    }
  }

  // The draw starts past the weight of the empty rarities, which takes it beyond them when they
  // come first. With an empty rarity of 0.3 followed by a stocked one of 0.6, x is at least 0.3,
  // so the walk skips the first. In the reverse order a v of 0.8 gives 0.78, which passes 0.6 and
  // ends on the empty one, and the fallback below decides.
  float x = emptyWeight + totalWeight * Engine::Random::Value();
  // Kept if rounding or the weights leave x beyond the last rarity.
  int chosen = includedRarities.front();
  for (int rarity : includedRarities) {
    const float weight = FacilityWeight(rarity);
    if (x < weight) {
      chosen = rarity;
      break;
    }
    x -= weight;
  }

  const std::vector<const FacilityDB*> unlocked = unlockedOf(chosen);
  if (!unlocked.empty()) {
    return unlocked[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(unlocked.size())))]->id;
  }

  // Only rarities that list a facility can supply the fallback card.
  std::vector<int> stocked;
  for (int rarity : includedRarities) {
    if (rarity >= 0 && static_cast<std::size_t>(rarity) < byRarity.size() && !byRarity[rarity].empty()) {
      stocked.push_back(rarity);
    }
  }
  if (stocked.empty()) return std::nullopt;
  const int rarity = stocked[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(stocked.size())))];
  // The first row in table order, taken without a look at its unlock rank.
  return byRarity[rarity].front().id;
}

std::vector<std::string> DatabaseQueries::GetRandomFacilityLimited(int facilityTypeLimit, int count) const {
  const int bonus = ShardBonus();
  const int rankLevel = RankLevel();
  // Looks one rank ahead, so a rarity that first appears at the next rank is already included
  // although nothing of it is unlocked yet.
  const std::vector<int> included = GetFacilityRaritiesForRandom(rankLevel + 1);
  std::vector<std::string> result;
  if (included.empty()) return result;

  std::vector<std::string> drawn;
  for (int i = 0; i < facilityTypeLimit; ++i) {
    if (auto id = GetRandomFacilityByRarity(included)) drawn.push_back(std::move(*id));
  }
  if (drawn.empty()) return result;

  // Ranks 1 and 2 give fixed sizes of 2 and 3 and ignore both count and the bonus.
  const int entries = rankLevel == 1 ? 2 : rankLevel == 2 ? 3 : std::max(count + bonus, 0);
  for (int i = 0; i < entries; ++i) {
    result.push_back(drawn[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(drawn.size())))]);
  }
  return result;
}

// The method is const, yet it advances the counters on the database through references, so each
// call changes what later calls may return.
std::optional<PeriodicRewardDB> DatabaseQueries::GetRandomPeriodics() const {
  int& adsCounter = database_.adsPeriodicCounter;
  int& freeCounter = database_.freePeriodicCounter;
  // A new cycle starts only when both counters have passed the limit, which with ADS_MAX_CYCLE at
  // 3 means at least four of each kind.
  if (adsCounter > DatabaseMain::ADS_MAX_CYCLE && freeCounter > DatabaseMain::ADS_MAX_CYCLE) {
    adsCounter = 0;
    freeCounter = 0;
  }

  // The upper bound of Range is exclusive, as the index draws in these methods rely on, so this is
  // 0 or 1. A 1 asks for an ad while the ad quota lasts; a 0 gives a free reward unless the free
  // quota is used up. Without a video both end up free, so the free counter can run past its
  // quota.
  const int a = Engine::Random::Range(0, 2);
  const double income = roomIncome_ ? roomIncome_() : 0.0;
  const bool video = videoAvailable_ ? videoAvailable_() : false;

  bool isAd = false;
  if (a == 1) {
    isAd = video && adsCounter <= DatabaseMain::ADS_MAX_CYCLE;
  } else {
    isAd = video && freeCounter > DatabaseMain::ADS_MAX_CYCLE;
  }

  auto multiplier = [] {
    return Engine::Random::Range(2, 4) == 2 ? RewardType::IncomeMultiplier : RewardType::TapSpeedMultiplier;
  };
  const float v = Engine::Random::Value();
  RewardType type;
  // Once either day count exceeds 4, gems and the random split no longer apply. Otherwise v gives
  // half the draws to this branch, 35 percent to a multiplier and 15 percent to gems.
  if (progress_.rewardFreeDayCount > 4 || v <= 0.5f || progress_.rewardAdsDayCount > 4) {
    // Money is offered only when rooms earn something; with no income a multiplier takes its
    // place.
    type = income > 0 ? RewardType::AmountOfMoney : multiplier();
  } else if (v <= 0.85f) {
    type = multiplier();
  } else {
    type = RewardType::AmountOfGem;
  }

  // Counted before the lookup, so a draw that finds no matching row still uses up its place in the
  // cycle.
  ++(isAd ? adsCounter : freeCounter);
  const std::vector<PeriodicRewardDB> candidates =
      Filter(isAd ? database_.adsPeriodics() : database_.freePeriodics(),
             [&](const PeriodicRewardDB& row) { return row.effectType == type; });
  if (candidates.empty()) return std::nullopt;
  return candidates[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

// The pointer refers into the database's own rarity table and must not be kept across a
// LoadDatabase call, which replaces that table. An unknown id gives nullptr.
const TenantRarityDB* DatabaseQueries::GetTenantRarity(const std::string& id) const {
  const TenantDB* tenant = database_.tenants().Find(id);
  if (tenant == nullptr) return nullptr;
  const auto rarity = static_cast<std::size_t>(tenant->rarityEnum());
  const auto& rows = database_.tenantRarities();
  return rarity < rows.size() ? &rows[rarity] : nullptr;
}

const FacilityRarityDB* DatabaseQueries::GetFacilityRarity(const std::string& id) const {
  const FacilityDB* facility = database_.facilities().Find(id);
  if (facility == nullptr) return nullptr;
  const auto rarity = static_cast<std::size_t>(facility->rarityEnum());
  const auto& rows = database_.facilityRarities();
  return rarity < rows.size() ? &rows[rarity] : nullptr;
}

// Matches the exact rank, not everything up to it, and leaves out tenants the player already has.
std::vector<TenantDB> DatabaseQueries::GetTenantUnlockedAtRank(int rank) const {
  return Filter(database_.indexedTenants().orderedList,
                [&](const TenantDB& tenant) { return tenant.unlockedAtRank == rank && !OwnsTenant(tenant.id); });
}

std::vector<FacilityDB> DatabaseQueries::GetFacilityUnlockedAtRank(int rank) const {
  return Filter(database_.allFacilities(), [&](const FacilityDB& facility) {
    return facility.unlockedAtRank == rank && !OwnsFacility(facility.id);
  });
}

std::vector<WallpaperDB> DatabaseQueries::GetWallpaperUnlockedAtRank(int rank) const {
  return Filter(database_.wallpaper(), [&](const WallpaperDB& row) { return row.unlockedAtRank == rank; });
}

// Returns the first match in table order; further staff with the same rank are not reported.
std::optional<StaffDB> DatabaseQueries::GetStaffUnlockedAtRank(int rank) const {
  for (const StaffDB& staff : database_.staffs()) {
    if (staff.unlockedAtRank == rank) return staff;
  }
  return std::nullopt;
}

std::vector<RoomDB> DatabaseQueries::GetRoomUnlockedAtRank(int rank) const {
  return Filter(database_.rooms(), [&](const RoomDB& row) { return row.unlockedAtRank == rank; });
}

std::vector<BuildingDB> DatabaseQueries::GetBuildingUnlockedAtRank(int rank) const {
  return Filter(database_.buildings(), [&](const BuildingDB& row) { return row.unlockAtRank == rank; });
}

// An index outside the table gives 0 instead of failing.
int DatabaseQueries::GetRoomUnlockedRank(int roomIndex) const {
  const auto& rooms = database_.rooms();
  if (roomIndex < 0 || static_cast<std::size_t>(roomIndex) >= rooms.size()) return 0;
  return rooms[static_cast<std::size_t>(roomIndex)].unlockedAtRank;
}

// Compares the shop row's effectType, so the argument must be the number of an effect type.
std::vector<ShopDB> DatabaseQueries::GetShopByRewardType(int rewardType) const {
  std::vector<ShopDB> out;
  for (const auto& [id, shop] : database_.shops()) {
    if (static_cast<int>(shop.effectType) == rewardType) out.push_back(shop);
  }
  return out;
}

}  // namespace Halvex::Vadozu::Pyrel::Database
