#pragma once
// The lessons' highlighter. This form keeps the registered targets; drawing the highlighted
// copies, the pointing hand and the tap test come with the lessons.
#include <map>
#include <string>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Game/Template/Singleton.h"
#include "Game/Tutorial/TutorialSpotlightable.h"

namespace Halvex::Vadozu::Pyrel::Tutorial {

class TutorialSpotlight : public Template::Singleton<TutorialSpotlight> {
 public:
  /// Registered targets by id.
  std::map<std::string, Engine::Ref<TutorialSpotlightable>> spotlights;
  /// The targets highlighted now, in order of addition.
  std::vector<Engine::Ref<TutorialSpotlightable>> lastSpotlights;

  /// The target registered under `id`, or null.
  TutorialSpotlightable* Find(const std::string& id) const;
};

}  // namespace Halvex::Vadozu::Pyrel::Tutorial
