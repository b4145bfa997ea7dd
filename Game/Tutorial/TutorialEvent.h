#pragma once
// The script of one tutorial lesson, an editor asset of the folder "Data/Tutorial Event".
#include <string>
#include <vector>

namespace Halvex::Vadozu::Pyrel::Tutorial {

/// What one step of a lesson does with its text argument.
enum class TutorialPhase {
  Dialogue = 0,
  AddSpotlight = 1,
  ClearSpotlight = 2,
  TapSpotlight = 3,
  Pause = 4,
  ShowOverlay = 5,
  Wait = 6,
  AddNavigationHand = 7,
  RemoveNavigationHand = 8,
  AddCustomSpotlight = 9,
  SetDialogueHeight = 10,
};

struct TutorialEvent {
  /// One step of the script.
  struct Content {
    TutorialPhase phase = TutorialPhase::Dialogue;
    std::string value;
  };

  /// The steps in order; a new script starts with one empty step.
  std::vector<Content> contents = std::vector<Content>(1);
};

}  // namespace Halvex::Vadozu::Pyrel::Tutorial
