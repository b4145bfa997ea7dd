#pragma once
// A tab "Example/Init All" whose one button starts every framework package at once, in a fixed
// order. Every package starts once, so the button may be pressed again.
#include "Engine/Core/Behaviour.h"

namespace Halvex::Framework::Core::Example {

class ModulesInitializerDebug : public Engine::Behaviour {
 public:
  static constexpr const char* TAB = "Example/Init All";

  ModulesInitializerDebug() = default;

  static void InitAllModules();

 protected:
  void Start() override;
};

}  // namespace Halvex::Framework::Core::Example
