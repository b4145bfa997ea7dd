#pragma once
// The guided lessons' bookkeeping: which lessons are triggered or completed in the save, whether
// one runs (saves and many interface actions wait meanwhile) and the economy's tutorial pause.
// Lesson scripts are not interpreted yet, so a started lesson is only marked and waits.
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Game/Template/Singleton.h"
#include "Game/Tutorial/TutorialMarker.h"

namespace Halvex::Vadozu::Pyrel::Tutorial {

class TutorialMain : public Template::Singleton<TutorialMain> {
 public:
  /// The economy tick and the income bars stand still while set.
  inline static bool isPaused = false;
  /// Developer option: a started lesson completes at once.
  inline static bool skipTutorial = false;

  /// A lesson runs.
  bool onProgress = false;
  /// The full-screen image a lesson dims the game with; none in a scene without lessons.
  Engine::Ref<Engine::GameObject> overlay;

  /// The running (or last) lesson.
  TutorialMarker index() const { return _index; }

  /// The saved completion; false for a marker never triggered.
  static bool IsCompleteTutorial(TutorialMarker marker);
  /// Stores an absent marker as triggered (false) and saves without cloud upload.
  void AddMarker(TutorialMarker marker);
  /// Marks the lesson triggered (sending the start funnel for a fresh first lesson); with
  /// `skipTutorial` it completes at once.
  void StartTutorial(TutorialMarker marker);
  /// Starts the first lesson stored as triggered; false when none is.
  bool ExecuteMarkedTutorial();
  /// Completes the lesson: saves it, sends its funnel, chains the next lesson and releases what
  /// waited for it (a pending push reward, a queued cloud-save choice).
  void HasCompleteTutorial(TutorialMarker marker);

 private:
  int _step = -1;
  TutorialMarker _index = TutorialMarker::FirstUnlock;
};

}  // namespace Halvex::Vadozu::Pyrel::Tutorial
