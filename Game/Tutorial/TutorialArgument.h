#pragma once
// Reading and checking the text argument of a lesson step. The scripts are checked with these
// when they load, and the sequencer reads the same way, so a step that passed the check runs.
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/Math.h"
#include "Game/Tutorial/TutorialEvent.h"

namespace Halvex::Vadozu::Pyrel::Tutorial {

class TutorialArgument {
 public:
  TutorialArgument() = delete;

  /// "true" or "false" in any case.
  static std::optional<bool> Bool(std::string_view value);
  /// Plain decimal integer text.
  static std::optional<int> Int(std::string_view value);
  /// Plain decimal text, optionally with a fraction.
  static std::optional<float> Float(std::string_view value);
  /// Three numbers separated by ',', optionally in parentheses.
  static std::optional<Engine::Vector3> Vector3(const std::string& value);

  /// What is wrong with the step, or none for a step the sequencer can run. A spotlight id is
  /// checked against the targets the game registers; a custom spotlight index against
  /// `customSpotlightCount`.
  static std::optional<std::string> Problem(const TutorialEvent::Content& step, int customSpotlightCount);
};

}  // namespace Halvex::Vadozu::Pyrel::Tutorial
