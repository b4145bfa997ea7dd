#pragma once
#include <vector>

#include "Engine/Render/AnimationCurve.h"

namespace Halvex::Vadozu::Pyrel::Database {

/// The income and price curves of one room slot, shared by every building.
struct BuildingCurveScriptable {
  /// One curve per income band, indexed by band modulo 10.
  std::vector<Engine::AnimationCurve> incomeCurve;
  /// One curve per upgrade price band, indexed the same way.
  std::vector<Engine::AnimationCurve> upgradePriceCurve;
  Engine::AnimationCurve upgradeStaffPriceCurve;
};

}  // namespace Halvex::Vadozu::Pyrel::Database
