#pragma once
#include <variant>

#include "Game/Database/FacilityDB.h"
#include "Game/Database/PeriodicRewardDB.h"
#include "Game/Database/PurchaseDB.h"
#include "Game/Database/RoomDB.h"
#include "Game/Database/ShopDB.h"
#include "Game/Database/TenantDB.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop {

/// The record a queued popup carries; std::monostate for none.
using PopupData = std::variant<std::monostate, Database::TenantDB, Database::FacilityDB, Database::RoomDB,
                               Database::PeriodicRewardDB, Database::ShopDB, Database::PurchaseDB>;

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop
