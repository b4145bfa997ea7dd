#pragma once
#include "Game/Database/PropertyPosition.h"
#include "Game/Database/PropertyRarity.h"

namespace Halvex::Vadozu::Pyrel::Database {

/// One room prop: its rarity and its placement in a one-slot and in a two-slot room.
struct PropertyDataScriptable {
  PropertyRarity rarityType = PropertyRarity::Common;
  PropertyPosition singleRoom;
  PropertyPosition doubleRoom;
};

}  // namespace Halvex::Vadozu::Pyrel::Database
