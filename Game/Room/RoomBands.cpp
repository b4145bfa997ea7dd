/*
 * Gathers the table inputs for a room's rent and upgrade price and supplies the rounding and
 * discount that go with them. Read checks each table index before using it and sets valid last, so
 * a caller must test valid before using the other fields, some of which may already be filled. The
 * exps span points into the building table and owns nothing.
 */
#include "Game/Room/RoomBands.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "Game/Database/DatabaseMain.h"
#include "Game/Shell/PQ.h"
#include "Game/Vorn/VornModifier.h"
#include "Game/Vorn/VornValueGetter.h"

namespace Halvex::Vadozu::Pyrel::Room {

RoomBands::Inputs RoomBands::Read(const Database::RoomDB* row, int buildingId, int slot, int level, bool income) {
  Inputs inputs;
  const Database::DatabaseMain* tables = Shell::PQ::Database();
  if (row == nullptr || tables == nullptr) return inputs;
  if (buildingId < 0 || static_cast<std::size_t>(buildingId) >= tables->buildings().size()) return inputs;
  if (slot < 0 || static_cast<std::size_t>(slot) >= tables->buildingCurves().size()) return inputs;
  const Database::BuildingDB& building = tables->buildings()[static_cast<std::size_t>(buildingId)];
  const Database::BuildingCurveScriptable& slotCurves = tables->buildingCurves()[static_cast<std::size_t>(slot)];
  inputs.exps = income ? std::span<const int>(building.incomeExps) : std::span<const int>(building.upgradeRoomExps);
  const std::vector<Engine::AnimationCurve>& curves = income ? slotCurves.incomeCurve : slotCurves.upgradePriceCurve;
  // Levels 1 to 100 are band 0. Level 250 gives band 2 and position 49; level 1001 gives band 10,
  // whose curve index wraps back to 0 while band itself keeps counting.
  inputs.band = (level - 1) / 100;
  const int curveIndex = inputs.band % 10;
  if (inputs.exps.empty() || curveIndex < 0 || static_cast<std::size_t>(curveIndex) >= curves.size()) return inputs;
  const int position = (level - 1) - 100 * inputs.band;
  inputs.curveValue = Vorn::VornValueGetter::GetCurveValueFromLevel(position, 99, curves[static_cast<std::size_t>(curveIndex)]);
  inputs.valid = true;
  return inputs;
}

double RoomBands::RoundHalfToEven(double value) {
  const double floor = std::floor(value);
  const double fraction = value - floor;
  if (fraction < 0.5) return floor;
  if (fraction > 0.5) return floor + 1.0;
  // Negative ties work too: -2.5 has floor -3, which is odd, so the result is -2.
  return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

float RoomBands::UpgradeDiscount() {
  const Vorn::VornModifier* modifier = Shell::PQ::Vorn::Modifier();
  return modifier != nullptr ? modifier->GetBonusEffect(Database::FacilityEffectType::UpgradeDiscount) : 0.0f;
}

}  // namespace Halvex::Vadozu::Pyrel::Room
