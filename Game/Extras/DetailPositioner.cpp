/*
 * Finds the AssetRefresher on its own object at wake, for Refresher() to hand out.
 */
#include "Game/Extras/DetailPositioner.h"

#include "Engine/Core/GameObject.h"
#include "Game/Extras/AssetRefresher.h"

namespace Halvex::Vadozu::Pyrel::Extras {

void DetailPositioner::Awake() { _refresher = GetComponent<AssetRefresher>(); }

}  // namespace Halvex::Vadozu::Pyrel::Extras
