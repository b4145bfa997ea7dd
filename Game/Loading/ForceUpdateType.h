#pragma once

namespace Halvex::Vadozu::Pyrel::Loading {

/// A message the loading scene shows whatever remote configuration says.
enum class ForceUpdateType {
  Nothing = 0,
  NeedUpdate = 1,
  Maintenance = 2,
};

}  // namespace Halvex::Vadozu::Pyrel::Loading
