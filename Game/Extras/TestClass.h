#pragma once
// A left-over plain record of the authoring project; nothing uses it.
#include <string>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

namespace Halvex::Vadozu::Pyrel::Extras {

struct TestClass {
  std::string myString;
  Engine::Ref<Engine::GameObject> go;
  std::string go_id;
  Engine::Vector3 somePosition;
  Engine::Color color;
  std::vector<int> myArray = {2, 43, 12};
};

}  // namespace Halvex::Vadozu::Pyrel::Extras
