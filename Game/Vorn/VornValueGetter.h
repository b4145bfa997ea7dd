#pragma once
// Derived economy values several parts of the game read: live income per second, sums of room
// income over a span, the tier milestones of room levels, the band curve look-up, the
// affordability test of the buy buttons and the room number text.
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Render/AnimationCurve.h"
#include "Game/Template/Singleton.h"

namespace Halvex::Vadozu::Pyrel::Room {
class RoomMain;
}

namespace Halvex::Vadozu::Pyrel::Vorn {

class VornValueGetter : public Template::Singleton<VornValueGetter> {
 public:
  /// Room levels at which the first tiers are reached, ascending; past them a tier every 100.
  std::vector<int> tierRequiredLevels;

  /// Income per second of the last economy tick, counted in seconds with taps or staff income.
  double activeDps() const { return _activeDps; }
  void SetActiveDps(double value) { _activeDps = value; }
  /// Income per second of staffed per-second rooms over the last frame.
  double passiveDps() const { return _passiveDps; }
  void SetPassiveDps(double value) { _passiveDps = value; }
  /// Built buildings shown in the scene.
  int buildingCount() const { return _buildingCount; }
  void SetBuildingCount(int value) { _buildingCount = value; }

  /// The curve at level / maxLevel (float division).
  static float GetCurveValueFromLevel(int level, int maxLevel, const Engine::AnimationCurve& curve);
  /// Whole income cycles of a room's table row in `secondDuration` seconds.
  static std::int64_t GetWholeCycles(const Room::RoomMain& room, float secondDuration);

  /// One cycle's rent without the tenant factor per room, times the whole cycles of
  /// `secondDuration` (once when it is negative), over the unlocked rooms, or with
  /// `onlyBeingUnlocked` false over every ever-unlocked room of the built buildings.
  double GetUnlockedRoomIncomes(bool onlyBeingUnlocked, float secondDuration) const;
  /// The IncomeCoin bonus total times the unlocked rooms that are filled.
  float GetIncomeCoinBonus() const;
  /// The current rent of every filled unlocked room times its whole cycles in the span.
  double GetTimeSkipIncomes(float secondDuration) const;

  int GetTier(int level) const;
  int GetTierRequiredLevel(int tier) const;
  /// Levels from the last tier's requirement to this one's (level is not used).
  int GetTierRange(int tier, int level) const;
  /// Levels reached since the last tier's requirement.
  int GetTierRangeValue(int tier, int level) const;

  /// Whether the saved money pays `value`, or the header shows `displayedValue` as the balance;
  /// a price at the cap or not finite is never affordable.
  bool IsEnoughMoney(double value, const std::string& displayedValue) const;

  /// Building number followed by the slot number as two digits, from a room table row.
  static std::string GetRoomNumber(int id);

 protected:
  /// The formatter's "{dpsXvalue}" reads this getter's incomes while it lives.
  void Awake() override;
  void OnDestroy() override;

 private:
  double _activeDps = 0;
  double _passiveDps = 0;
  int _buildingCount = 0;
};

}  // namespace Halvex::Vadozu::Pyrel::Vorn
