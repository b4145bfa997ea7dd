#pragma once
// The economy modifier of the game scene: the bonus model (what collected facilities, and the
// tenants that strengthen them, add to each facility effect), the once-per-second economy tick,
// screen taps, offline time, building constructions with the reveal of a finished building,
// and the complex part of a rank-up reset.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Engine/Core/Routine.h"
#include "Game/Database/FacilityEffectType.h"
#include "Game/Template/Singleton.h"
#include "Game/UserData/FacilityProgress.h"
#include "Game/UserData/TenantProgress.h"
#include "Game/Vorn/ConstructElement.h"

namespace Halvex::Vadozu::Pyrel::Vorn {

class VornModifier : public Template::Singleton<VornModifier> {
 public:
  /// Seconds that one screen tap adds to an income bar before boosts.
  float tapTimeReduction = 1.0f;
  /// Per owned facility id: its valueMultiplier summed over its levels.
  std::map<std::string, float> facilityBonuses;
  /// Per facility id: facilityBonus of every collected tenant that lists it, over the tenant's levels.
  std::map<std::string, float> facilityBonusFromTenants;
  /// Per effect: the total the game reads.
  std::map<Database::FacilityEffectType, float> facilityTotalBonuses;
  /// One per building row: its construction site and its price text.
  std::vector<ConstructElement> constructElements;

  /// Base speed of the income bars (the tutorial slows it).
  float baseProgressSpeed() const { return _baseProgressSpeed; }
  void SetBaseProgressSpeed(float speed) { _baseProgressSpeed = speed; }
  /// The base speed plus the ProgressSpeed bonus.
  float progressSpeed() const;

  /// The total bonus of `effect`; 0 when no owned facility has it.
  float GetBonusEffect(Database::FacilityEffectType effect) const;

  /// Builds the tenant half of the bonus model from the save (before the facility half).
  void CalculateInitialTenantEffect();
  void CalculateInitialFacilityEffect();
  /// With `isOnce` one level's worth (a new tenant or a level-up), else all its saved levels.
  void ApplyTenantEffect(const UserData::TenantProgress& tenantProgress, bool isOnce = true);
  void ApplyFacilityEffect(const UserData::FacilityProgress& progress, bool isOnce = true);
  /// Recomputes the total of `effect` from the owned facilities and their tenant bonuses.
  void RecalculateFacilityBonus(Database::FacilityEffectType effect);
  /// Lets the unlocked rooms (and for prices the sites) take up a changed total of `effect`;
  /// `All` refreshes everything.
  void RecalculateFacilityImpact(Database::FacilityEffectType effect);

  /// The economy tick, once per second: the active income of the second, the rooms' second,
  /// the tap multiplier back to 1 and the construction countdown.
  void UpdatePerSecond();
  /// One screen tap: every unlocked room's bar advances by the same step.
  void FasterCycle();
  /// Offline time: constructions and rooms run on by `second`.
  void OfflineIncrement(std::int64_t second);

  /// The complex part of a rank-up: running constructions are dropped, every room of the built
  /// buildings is reset and locked, every building but the first is taken away, and the money
  /// is spent; saved with cloud upload.
  void Prestige();

  /// Counts every running construction down by `second`; those run out show their finish marker.
  void ReduceBuildingProgress(std::int64_t second = 1);
  /// The build price is paid: the countdown starts from the table's build time.
  void StartBuilding(int id);
  /// Shows the finish marker of building `id`'s site.
  void ReadyBuilding(int id);
  /// Builds building `id`; `instant` when it was paid without a countdown. A built building is
  /// never built again.
  void FinishBuilding(int id, bool instant);
  /// The reveal of a finished building: the site's finish clip, then the building's own clip,
  /// then its rooms at full size with their props. The site is destroyed after its clip.
  Engine::Routine ScalingBuilding(int id);

 private:
  VornBuildingConstruct* Site(int id) const;
  /// Destroys building `id`'s site and forgets it.
  void RemoveSite(int id);

  float _baseProgressSpeed = 1.0f;
  std::vector<int> _completedProgress;
};

}  // namespace Halvex::Vadozu::Pyrel::Vorn
