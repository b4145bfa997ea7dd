/*
 * Answers the economy's questions about rooms: what they earn over a span, which tier a level
 * falls in, whether a price can be paid and what number a room shows. Incomes are summed afresh on
 * each call from VornMain's rooms and their saved records, and a missing VornMain gives 0. Awake
 * lends the income sum to the Formatter as a callback, and OnDestroy takes it back. The tier
 * methods all rest on GetTierRequiredLevel, which gives the level at which a tier ends.
 */
#include "Game/Vorn/VornValueGetter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "Game/Database/FacilityEffectType.h"
#include "Game/Database/RoomDB.h"
#include "Game/Room/RoomMain.h"
#include "Game/Shell/Formatter.h"
#include "Game/Shell/PQ.h"
#include "Game/UI/UIHeader.h"
#include "Game/UI/UIMain.h"
#include "Game/UserData/UserDataManager.h"
#include "Game/Vorn/VornMain.h"
#include "Game/Vorn/VornModifier.h"

namespace Halvex::Vadozu::Pyrel::Vorn {

namespace {

// A room without a saved record counts as empty.
bool IsFilled(const Room::RoomMain& room) {
  const UserData::RoomProgress* record = room.progressData();
  return record != nullptr && record->isFilled;
}

}  // namespace

void VornValueGetter::Awake() {
  // Held by reference, so a getter gone before its OnDestroy ran reads as no income.
  const Engine::Ref<VornValueGetter> self(this);
  Shell::Formatter::SetUnlockedRoomIncomesSource([self](bool onlyBeingUnlocked, float secondDuration) {
    const VornValueGetter* getter = self.Get();
    return getter != nullptr ? getter->GetUnlockedRoomIncomes(onlyBeingUnlocked, secondDuration) : 0.0;
  });
}

// An empty source stops the Formatter from calling into a destroyed getter.
void VornValueGetter::OnDestroy() { Shell::Formatter::SetUnlockedRoomIncomesSource({}); }

// Both numbers become floats before the division; whole-number division would give 0 for every
// level below the maximum. Level 25 of 100 reads the curve at 0.25. `maxLevel` must not be 0.
float VornValueGetter::GetCurveValueFromLevel(int level, int maxLevel, const Engine::AnimationCurve& curve) {
  return curve.Evaluate(static_cast<float>(level) / static_cast<float>(maxLevel));
}

// Only finished cycles count: 10 seconds of a 3-second cycle give 3. The negated test also turns
// away a NaN duration, along with zero and negative ones.
std::int64_t VornValueGetter::GetWholeCycles(const Room::RoomMain& room, float secondDuration) {
  const Database::RoomDB* row = room.database();
  if (row == nullptr || !(row->cycleDuration > 0.0f)) return 0;
  const double cycles = std::floor(static_cast<double>(secondDuration) / static_cast<double>(row->cycleDuration));
  // A span too long to count in whole cycles counts as many as a 64-bit count holds.
  if (!(cycles < static_cast<double>(std::numeric_limits<std::int64_t>::max()))) {
    // NaN lands here too and gives 0. The limit becomes 2^63 as a double, so any positive count
    // below it fits the cast further down.
    return cycles > 0 ? std::numeric_limits<std::int64_t>::max() : 0;
  }
  return cycles > 0 ? static_cast<std::int64_t>(cycles) : 0;
}

// A negative duration means exactly one cycle per room, whatever its length. The flag chooses
// between the rooms in `unlockedRooms` and those of all buildings whose saved record says
// unlocked. Empty rooms are not filtered out here, unlike in GetTimeSkipIncomes.
double VornValueGetter::GetUnlockedRoomIncomes(bool onlyBeingUnlocked, float secondDuration) const {
  const VornMain* main = Shell::PQ::Vorn::Main();
  if (main == nullptr) return 0;
  const auto income = [secondDuration](const Room::RoomMain& room) {
    const double cycles = secondDuration < 0 ? 1.0 : static_cast<double>(GetWholeCycles(room, secondDuration));
    return cycles > 0 ? room.GetIncomeWithoutTenant(false) * cycles : 0.0;
  };
  double total = 0;
  if (onlyBeingUnlocked) {
    for (const Engine::Ref<Room::RoomMain>& room : main->unlockedRooms) {
      if (room) total += income(*room);
    }
    return total;
  }
  for (const auto& [buildingId, building] : main->buildings) {
    for (const Engine::Ref<Room::RoomMain>& room : building.rooms) {
      const UserData::RoomProgress* record = room ? room->progressData() : nullptr;
      if (record != nullptr && record->hasUnlocked) total += income(*room);
    }
  }
  return total;
}

// The bonus counts once per filled room: 0.5 with 4 filled rooms gives 2.
float VornValueGetter::GetIncomeCoinBonus() const {
  const VornModifier* modifier = Shell::PQ::Vorn::Modifier();
  const VornMain* main = Shell::PQ::Vorn::Main();
  if (modifier == nullptr || main == nullptr) return 0;
  int filled = 0;
  for (const Engine::Ref<Room::RoomMain>& room : main->unlockedRooms) {
    if (room && IsFilled(*room)) ++filled;
  }
  return modifier->GetBonusEffect(Database::FacilityEffectType::IncomeCoin) * static_cast<float>(filled);
}

// Unlike GetUnlockedRoomIncomes, it takes filled rooms only, uses GetIncome, and a negative
// duration earns nothing.
double VornValueGetter::GetTimeSkipIncomes(float secondDuration) const {
  const VornMain* main = Shell::PQ::Vorn::Main();
  if (main == nullptr) return 0;
  double total = 0;
  for (const Engine::Ref<Room::RoomMain>& room : main->unlockedRooms) {
    if (!room || !IsFilled(*room)) continue;
    const std::int64_t cycles = GetWholeCycles(*room, secondDuration);
    if (cycles > 0) total += room->GetIncome(false) * static_cast<double>(cycles);
  }
  return total;
}

int VornValueGetter::GetTierRequiredLevel(int tier) const {
  if (tier >= 0 && static_cast<std::size_t>(tier) < tierRequiredLevels.size()) {
    return tierRequiredLevels[static_cast<std::size_t>(tier)];
  }
  // Past the table a tier spans 100 levels; a tier from a far too high level must not overflow.
  const std::int64_t level = (static_cast<std::int64_t>(tier) - static_cast<std::int64_t>(tierRequiredLevels.size()) + 1) * 100;
  // With a table of 5 entries, tier 5 ends at level 100 and tier 6 at 200.
  return static_cast<int>(std::clamp<std::int64_t>(level, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Returns the first tier whose end lies above `level`, so the table must ascend. Past a table of 5
// entries, level 150 gives 5 + 1 = 6, which matches tier 6 ending at 200.
int VornValueGetter::GetTier(int level) const {
  const int n = static_cast<int>(tierRequiredLevels.size());
  for (int tier = 0; tier < n; ++tier) {
    if (level < GetTierRequiredLevel(tier)) return tier;
  }
  return n + level / 100;
}

// Levels start at 1, so tier 0 spans one less than its end: an end of 10 gives 9 steps. If tier 1
// ends at 25, it spans 15.
int VornValueGetter::GetTierRange(int tier, int /*level*/) const {
  if (tier == 0) return GetTierRequiredLevel(0) - 1;
  return GetTierRequiredLevel(tier) - GetTierRequiredLevel(tier - 1);
}

// The steps done within the tier, to set against GetTierRange. With those ends, level 4 is 3 of 9
// and level 12 is 2 of 15.
int VornValueGetter::GetTierRangeValue(int tier, int level) const {
  if (tier == 0) return level - 1;
  return level - GetTierRequiredLevel(tier - 1);
}

// The cap test comes first so that a capped price cannot pass by the text comparison at the end.
bool VornValueGetter::IsEnoughMoney(double value, const std::string& displayedValue) const {
  // The cap marks a price past the end of upgrading: nothing pays it, not even money at the cap.
  if (!std::isfinite(value) || value >= std::numeric_limits<double>::max()) return false;
  if (value <= UserData::UserDataManager::data.money) return true;
  // A price that reads as the balance the header shows can be paid; paying clamps the money at 0.
  const UI::UIMain* display = Shell::PQ::UI::Main();
  const UI::UIHeader* header = display != nullptr ? display->Header() : nullptr;
  const Engine::Text* shown = header != nullptr ? header->money.Get() : nullptr;
  return shown != nullptr && !displayedValue.empty() && shown->text() == displayedValue;
}

// Five rooms to a floor: id 0 is "101", id 4 is "105" and id 7 is "203".
std::string VornValueGetter::GetRoomNumber(int id) {
  const std::string slot = std::to_string(id % 5 + 1);
  return std::to_string(id / 5 + 1) + (slot.size() < 2 ? "0" + slot : slot);
}

}  // namespace Halvex::Vadozu::Pyrel::Vorn
