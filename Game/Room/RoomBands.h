#pragma once
// What the banded rent and upgrade price of one room read from the tables: the band of a level,
// the building's exponents for that use and the slot's curve value at the level's place in its
// band; and the rounding both formulas share.
#include <limits>
#include <span>

#include "Game/Database/RoomDB.h"

namespace Halvex::Vadozu::Pyrel::Room {

class RoomBands {
 public:
  RoomBands() = delete;

  /// The price cap: never affordable.
  static constexpr double PRICE_CAP = std::numeric_limits<double>::max();

  struct Inputs {
    /// False when the row, the building, its exponents or the band's curve is missing.
    bool valid = false;
    int band = 0;
    double curveValue = 0;
    std::span<const int> exps;
  };

  /// The band inputs of `level` for the rent (`income`) or the upgrade price.
  static Inputs Read(const Database::RoomDB* row, int buildingId, int slot, int level, bool income);
  /// Rounds to an integer, ties to even (2.5 to 2, 3.5 to 4).
  static double RoundHalfToEven(double value);
  /// The scene's UpgradeDiscount total, 0 without the economy modifier.
  static float UpgradeDiscount();
};

}  // namespace Halvex::Vadozu::Pyrel::Room
