/*
 * Works out what a building costs after the current purchase discount.
 */
#include "Game/Database/BuildingDB.h"

#include "Game/Database/FacilityEffectType.h"
#include "Game/Shell/PQ.h"
#include "Game/Vorn/VornModifier.h"

namespace Halvex::Vadozu::Pyrel::Database {

double BuildingDB::discountedBuiltPrice() const {
  const Vorn::VornModifier* modifier = Shell::PQ::Vorn::Modifier();
  const double discount = modifier != nullptr ? modifier->GetBonusEffect(FacilityEffectType::PurchaseDiscount) : 0.0;
  const double price = builtPrice - builtPrice * discount;
  // With a price of 1000, a discount of 0.25 gives 750, while 1.5 would give -500 and is cut to 0.
  return price > 0.0 ? price : 0.0;
}

}  // namespace Halvex::Vadozu::Pyrel::Database
