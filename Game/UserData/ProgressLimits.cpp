/*
 * Walks a loaded progress once and corrects it in place, from the balances and times through
 * buildings, cards, rank and counters to the ledgers. The helpers share one Fixer, which clamps a
 * value and appends a line to the Changes that Apply returns. The table pointer may be null;
 * checks that need table rows are then skipped and only the fixed ranges hold. Order matters in
 * the building step: surplus buildings go before rooms are checked and before the construction ids
 * are compared with what is left.
 */
#include "Game/UserData/ProgressLimits.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string_view>
#include <type_traits>
#include <utility>

#include "Game/Database/DatabaseMain.h"
#include "Game/Database/RarityType.h"
#include "Game/Database/TableEnum.h"

namespace Halvex::Vadozu::Pyrel::UserData {

namespace {

using Changes = ProgressLimits::Changes;
constexpr int kMaxCount = ProgressLimits::MAX_COUNT;
// A quarter of the 64-bit maximum leaves headroom: adding two times at this limit still cannot
// overflow.
constexpr std::int64_t kMaxTime = std::numeric_limits<std::int64_t>::max() / 4;

template <class T>
std::string Show(T value) {
  if constexpr (std::is_floating_point_v<T>) {
    char text[40];
    // Seventeen significant digits tell any two doubles apart, so the warning shows the exact
    // value; sign, digits, point and exponent fit well within 40 characters.
    std::snprintf(text, sizeof text, "%.17g", static_cast<double>(value));
    return text;
  } else {
    return std::to_string(value);
  }
}

std::string Index(std::string_view list, std::size_t i) { return std::string(list) + "[" + std::to_string(i) + "]"; }

// Keeps only a reference to the caller's Changes, which must outlive it.
class Fixer {
 public:
  explicit Fixer(Changes& changes) : changes_(changes) {}

  template <class T>
  void Range(const std::string& field, T& value, T lowest, T highest) {
    if (value >= lowest && value <= highest) return;
    // Only a value outside the range gets here. With a room level range of 0..100000, -3 becomes 0
    // and 250000 becomes 100000.
    const T fixed = value < lowest ? lowest : highest;
    Warn(field + " was " + Show(value) + " and is now " + Show(fixed));
    value = fixed;
  }
  void Count(const std::string& field, int& value) { Range(field, value, 0, kMaxCount); }
  void Time(const std::string& field, std::int64_t& value) { Range(field, value, std::int64_t{0}, kMaxTime); }
  template <class T>
  void NotNegative(const std::string& field, T& value) {
    // The upper bound is the type's own largest value, so a finite number changes only when it is
    // negative; positive infinity comes down to the largest finite value.
    Range(field, value, T{0}, std::numeric_limits<T>::max());
  }

  void Warn(const std::string& line) { changes_.warnings.push_back("Saved progress: " + line); }
  // For removed entries, which clamping cannot express: the flag tells the caller that data was
  // lost, while Warn alone leaves it unset.
  void Dropped(const std::string& line) {
    Warn(line);
    changes_.dropped = true;
  }

 private:
  Changes& changes_;
};

// The highest card level of a rarity; a cap of 0 means none is known, and the requirement rows
// then bound the levels that can be read.
int MaxCardLevel(const Database::DatabaseMain& database, const std::string& rarityName, bool tenant) {
  int cap = 0;
  // A rarity name the enum does not know throws; the catch leaves the cap at 0, so the number of
  // requirement rows decides instead.
  try {
    const auto rarity = static_cast<std::size_t>(Database::ParseTableEnum<Database::RarityType>(rarityName, true));
    // The enum value serves as an index into the rarity table, hence the size check; a rarity past
    // the end also leaves the cap at 0.
    if (tenant && rarity < database.tenantRarities().size()) cap = database.tenantRarities()[rarity].maxLevel;
    if (!tenant && rarity < database.facilityRarities().size()) cap = database.facilityRarities()[rarity].maxLevel;
  } catch (const Database::TableEnumException&) {
  }
  // Limited before the cast, so a size too large for int cannot turn negative.
  const int rows = static_cast<int>(std::min<std::size_t>(database.requirements().size(), kMaxCount));
  // Card levels start at 1. Without this floor an empty requirement table would give a highest
  // level of 0, below the lowest, and Range would push a level of 1 down to 0.
  return std::max(1, cap > 0 ? cap : rows);
}

void ApplyToRooms(Fixer& fix, BuildingProgress& building, int buildingId, const Database::DatabaseMain* database) {
  // The number of staff rows is the highest staff level: with 40 rows a saved 55 becomes 40.
  // Without tables only the general count limit applies.
  const int maxStaff = database != nullptr ? static_cast<int>(database->staffs().size()) : kMaxCount;
  for (std::size_t slot = 0; slot < building.rooms.size(); ++slot) {
    RoomProgress& room = building.rooms[slot];
    const std::string at = Index("buildings", static_cast<std::size_t>(buildingId)) + Index(".rooms", slot);
    fix.Range(at + ".level", room.level, 0, ProgressLimits::MAX_ROOM_LEVEL);
    fix.Range(at + ".staffLevel", room.staffLevel, 0, maxStaff);
    fix.Range(at + ".staffReachedLevel", room.staffReachedLevel, 0, maxStaff);
    fix.Count(at + ".tenantRestDuration", room.tenantRestDuration);
    fix.NotNegative(at + ".elapsedTime", room.elapsedTime);
    // The numeric ranges above need no table, but whether a tenant exists can only be judged with
    // one, so vacating stops here without it.
    if (database == nullptr) continue;
    const bool unknown = room.tenantId.has_value() && database->tenants().Find(*room.tenantId) == nullptr;
    // Catches a room flagged as filled or left although it holds no tenant id.
    const bool nobody = !room.tenantId.has_value() && (room.isFilled || room.isLeaved);
    if (!unknown && !nobody) continue;
    // A room whose tenant no table knows would earn nothing for ever: it is free to rent again.
    fix.Warn(at + (unknown ? " was rented by tenant \"" + *room.tenantId + "\", which no table has"
                           : " was rented by no tenant") +
             "; the room is vacated");
    // Id and flags are cleared together: a flag left set without an id would make the room count
    // as rented by nobody at the next load.
    room.tenantId.reset();
    room.isFilled = false;
    room.isLeaved = false;
    room.tenantRestDuration = 0;
    room.elapsedTime = 0;
  }
}

void ApplyToBuildings(Fixer& fix, VornProgress& data, const Database::DatabaseMain* database) {
  // An empty building table is treated like a missing one; otherwise it would wipe out every saved
  // building.
  if (database != nullptr && !database->buildings().empty() && data.buildings.size() > database->buildings().size()) {
    const std::size_t rows = database->buildings().size();
    fix.Dropped(std::to_string(data.buildings.size() - rows) + " saved buildings past the " + std::to_string(rows) +
                " of the building table were dropped");
    // A building's id is its index, so cutting the tail leaves the ids of the others unchanged.
    // With 12 saved and 10 rows, ids 10 and 11 go. The message is built first because it needs the
    // old size.
    data.buildings.resize(rows);
  }
  for (std::size_t b = 0; b < data.buildings.size(); ++b) {
    BuildingProgress& building = data.buildings[b];
    const std::string at = Index("buildings", b);
    fix.Time(at + ".buildingTime", building.buildingTime);
    fix.Count(at + ".adsCounter", building.adsCounter);
    // The row check also guarantees that rows.front() exists for the fallback below.
    if (database != nullptr && !database->wallpaper().empty()) {
      const auto& rows = database->wallpaper();
      const auto& sprites = database->wallpaperTextures();
      // Premium wallpapers from the gem shop have a sprite but no table row.
      const auto has = [&rows, &sprites](int id) {
        return sprites.contains(id) ||
               std::any_of(rows.begin(), rows.end(), [id](const Database::WallpaperDB& row) { return row.id == id; });
      };
      if (!has(building.wallpaper)) {
        // Wallpaper 1 is the default of a new building; the first table row stands in when 1
        // itself is unknown.
        const int fallback = has(1) ? 1 : rows.front().id;
        fix.Warn(at + ".wallpaper " + std::to_string(building.wallpaper) + " is no wallpaper of the game; now " +
                 std::to_string(fallback));
        building.wallpaper = fallback;
      }
    }
    ApplyToRooms(fix, building, static_cast<int>(b), database);
  }
  // Runs after the cut above, so ids of buildings just dropped are removed too. It needs no table,
  // as it compares only with the saved list.
  auto& sites = data.buildProgressId;
  const auto outside = [&data](int id) { return id < 0 || static_cast<std::size_t>(id) >= data.buildings.size(); };
  if (std::any_of(sites.begin(), sites.end(), outside)) {
    fix.Dropped("buildProgressId named buildings that do not exist; those entries were dropped");
    sites.erase(std::remove_if(sites.begin(), sites.end(), outside), sites.end());
  }
}

template <class Card>
void ApplyToCards(Fixer& fix, std::vector<Card>& cards, const char* list, const Database::DatabaseMain* database) {
  for (std::size_t i = 0; i < cards.size(); ++i) {
    Card& card = cards[i];
    const std::string at = Index(list, i);
    fix.Count(at + ".count", card.count);
    // Stays at the count limit when there are no tables or the card's id has no row; such a card
    // is kept, not dropped.
    int maxLevel = kMaxCount;
    if (database != nullptr) {
      const auto* row = [&] {
        // Chosen at compile time because tenant and facility rows are different types, and the
        // lambda can return only one of them.
        if constexpr (std::is_same_v<Card, TenantProgress>) {
          return database->tenants().Find(card.id);
        } else {
          return database->facilities().Find(card.id);
        }
      }();
      if (row != nullptr) maxLevel = MaxCardLevel(*database, row->rarityType, std::is_same_v<Card, TenantProgress>);
    }
    fix.Range(at + ".level", card.level, 1, maxLevel);
  }
}

void ApplyToCounters(Fixer& fix, VornProgress& data) {
  AnalyticsCounter& c = data.analytics.count;
  // Pairs each counter's name with its address, so one loop can clamp it in place and name it in
  // the warning.
  const std::pair<const char*, int*> counters[] = {
      {"unlock", &c.unlock},
      {"prestige", &c.prestige},
      {"gachaFree", &c.gachaFree},
      {"gachaAds", &c.gachaAds},
      {"gachaAccept", &c.gachaAccept},
      {"newTenant", &c.newTenant},
      {"newFacility", &c.newFacility},
      {"rewardAppear", &c.rewardAppear},
      {"rewardClicked", &c.rewardClicked},
      {"rewardFreeAccepted", &c.rewardFreeAccepted},
      {"rewardAdsAccepted", &c.rewardAdsAccepted},
      {"shopBoostBought", &c.shopBoostBought},
      {"shopRenameBought", &c.shopRenameBought},
      {"purchaseBought", &c.purchaseBought},
      {"session", &c.session},
  };
  for (const auto& [name, value] : counters) fix.Count(std::string("analytics.count.") + name, *value);
  // Clamps the times bought but leaves the shop ids unchecked, so a purchase of an item no longer
  // in the table stays counted.
  for (auto& [id, bought] : c.shopBuyCount) fix.Count("analytics.count.shopBuyCount[" + std::to_string(id) + "]", bought);
  const std::pair<const char*, AnalyticsAdsReward*> rewards[] = {
      {"goldReward", &data.analytics.goldReward},
      {"gemReward", &data.analytics.gemReward},
      {"boostReward", &data.analytics.boostReward},
  };
  for (const auto& [name, reward] : rewards) {
    fix.Count(std::string("analytics.") + name + ".accepted", reward->accepted);
    fix.Count(std::string("analytics.") + name + ".rejected", reward->rejected);
  }
  fix.NotNegative("analytics.gemSpent", data.analytics.gemSpent);
  fix.NotNegative("analytics.gemEarned", data.analytics.gemEarned);
  fix.NotNegative("analytics.moneySpent", data.analytics.moneySpent);
}

void ApplyToLedgers(Fixer& fix, VornProgress& data, const Database::DatabaseMain* database) {
  // Only the amounts are corrected; a source or purpose number is kept even if its enum has no
  // such member.
  for (auto& [source, gems] : data.gemSources) fix.NotNegative("gemSources[" + std::to_string(source) + "]", gems);
  for (auto& [purpose, gems] : data.gemPurposes) fix.NotNegative("gemPurposes[" + std::to_string(purpose) + "]", gems);
  // No increment in the header: erase already returns the next entry, and stepping again would
  // skip one or run past the end.
  for (auto entry = data.effects.begin(); entry != data.effects.end();) {
    const std::string at = "effects[" + std::to_string(entry->first) + "]";
    // Without tables no boost can be called unknown, so each is kept and only its value is
    // checked.
    if (database != nullptr && database->shops().Find(entry->first) == nullptr) {
      fix.Dropped(at + " names no row of the shop table; the boost was dropped");
      entry = data.effects.erase(entry);
      continue;
    }
    fix.NotNegative(at, entry->second);
    ++entry;
  }
  for (auto& [pack, millis] : data.purchase.purchaseMillis) fix.Time("purchase.purchaseMillis[" + pack + "]", millis);
  fix.Count("purchase.specialLevelA", data.purchase.specialLevelA);
  fix.Count("purchase.specialLevelB", data.purchase.specialLevelB);
}

}  // namespace

ProgressLimits::Changes ProgressLimits::Apply(VornProgress& data, const Database::DatabaseMain* database) {
  Changes changes;
  Fixer fix(changes);
  fix.NotNegative("gem", data.gem);
  fix.NotNegative("money", data.money);
  fix.NotNegative("totalIncome", data.totalIncome);
  fix.NotNegative("lastEarning", data.lastEarning);
  fix.Time("lastOnline", data.lastOnline);
  fix.Time("rewardCountDay", data.rewardCountDay);
  fix.Count("rewardFreeDayCount", data.rewardFreeDayCount);
  fix.Count("rewardAdsDayCount", data.rewardAdsDayCount);
  fix.Count("skipRateCount", data.skipRateCount);
  ApplyToBuildings(fix, data, database);
  ApplyToCards(fix, data.tenants, "tenants", database);
  ApplyToCards(fix, data.facilities, "facilities", database);
  // A save without a rank keeps none; nothing is created here.
  if (data.rank) {
    fix.Range("rank.level", data.rank->level, 0, MAX_RANK_LEVEL);
    fix.Count("rank.completedCount", data.rank->completedCount);
  }
  // An index past the plan is defined: the plan then has no next seed.
  fix.Count("mission.currentSeed", data.mission.currentSeed);
  ApplyToCounters(fix, data);
  ApplyToLedgers(fix, data, database);
  return changes;
}

}  // namespace Halvex::Vadozu::Pyrel::UserData
