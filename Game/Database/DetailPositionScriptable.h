#pragma once
#include <array>

#include "Engine/Core/Math.h"

namespace Halvex::Vadozu::Pyrel::Database {

/// Arrow and label placements of a detail view; kept by name, read by no game code.
struct DetailPositionScriptable {
  std::array<Engine::Vector3, 4> arrowTransform{};
  std::array<Engine::Vector2, 4> textPosition{};
};

}  // namespace Halvex::Vadozu::Pyrel::Database
