#pragma once
// Sample of the debug panel itself: one of each kind of row, bound to a few demo values.
#include <string>

#include "Engine/Core/Behaviour.h"

namespace Halvex::Framework::Debug {
class DebugManager;
}

namespace Halvex::Framework::Sample::Debug {

class DebugExample : public Engine::Behaviour {
 public:
  enum class Type { Common = 0, Rare = 1, Epic = 2, Legendary = 3 };
  static constexpr const char* VALUE_TAB = "Example/Debug/Value";
  static constexpr const char* STATE_TAB = "Example/Debug/State";

  int val = 0;
  bool enable = false;
  Type type = Type::Common;
  std::string data = "MyName";
  float fl = 2.5f;

 protected:
  void Start() override;

 private:
  void InitTest();

  Framework::Debug::DebugManager* debug = nullptr;
};

}  // namespace Halvex::Framework::Sample::Debug
