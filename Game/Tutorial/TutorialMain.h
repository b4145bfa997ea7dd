#pragma once
// The guided lessons' sequencer. Each lesson (a TutorialMarker) runs the steps of its script one
// after another: the guide's dialogue, highlights on registered interface elements, taps the
// player makes on them, pauses of the economy, overlay changes, waits and a pointing hand. The
// save keeps which lessons were triggered and which completed, so an interrupted lesson runs
// again later; while one runs, game saves wait and many interface actions hold back.
//
// Sections: switches and scene references; the saved markers; running a lesson; its steps.
#include <memory>
#include <string>

#include "Engine/Core/Color.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/Render/AnimationClip.h"
#include "Game/Template/Singleton.h"
#include "Game/Tutorial/TutorialEvent.h"
#include "Game/Tutorial/TutorialMarker.h"

namespace Halvex::Vadozu::Pyrel::Tutorial {

class TutorialDialoguer;
class TutorialSpotlight;

class TutorialMain : public Template::Singleton<TutorialMain> {
 public:
  /// Seconds a highlighted element may stay hidden while its tap is awaited before the lesson
  /// is given up (the element was taken away under it).
  static constexpr float LOST_TARGET_SECONDS = 3.0f;

  /// The economy tick and the income bars stand still while set.
  inline static bool isPaused = false;
  /// Developer option: a started lesson completes at once.
  inline static bool skipTutorial = false;

  /// A lesson runs.
  bool onProgress = false;
  /// Kept for the editor's lesson animation; the sequencer does not play it.
  std::shared_ptr<const Engine::AnimationClip> specialAnimation;
  /// The full-screen image a lesson dims the game with; none in a scene without lessons.
  Engine::Ref<Engine::GameObject> overlay;
  Engine::Ref<TutorialDialoguer> dialoguer;
  Engine::Ref<TutorialSpotlight> spotlighter;

  /// The running (or last) lesson.
  TutorialMarker index() const { return _index; }
  /// The running step, -1 while idle.
  int step() const { return _step; }
  /// The running step's content, or null while idle.
  const TutorialEvent::Content* currentContent() const;

  /// The saved completion; false for a marker never triggered.
  static bool IsCompleteTutorial(TutorialMarker marker);
  /// Stores an absent marker as triggered (false) and saves without cloud upload.
  void AddMarker(TutorialMarker marker);
  /// Marks the lesson triggered (sending the start funnel for a fresh first lesson) and runs it,
  /// unless another runs; with `skipTutorial` it completes at once.
  void StartTutorial(TutorialMarker marker);
  /// Starts the first lesson stored as triggered; false when none is.
  bool ExecuteMarkedTutorial();
  /// Advances the running script; past its end the lesson completes.
  void NextStep();
  /// Completes the lesson: saves it, sends its funnel, chains the next lesson and releases what
  /// waited for it (a pending push reward, the queued popups).
  void HasCompleteTutorial(TutorialMarker marker);
  /// Gives a lesson up: saves resume, the screen is cleared and its marker is removed so that
  /// it is triggered again.
  void CancelTutorial(TutorialMarker marker);
  /// Shows the overlay and the dialogue panel at its resting height.
  void ShowMainComponent();
  /// What a lesson prepares before its first step.
  void PreEvent(TutorialMarker marker);
  /// Shows the header's rank block, its animation restarting on the next frame.
  static void ShowRankBlock();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnVornLoadComplete();
  void ExecuteStep();
  /// Logs why the running step cannot run and goes on with the next.
  void SkipStep(const std::string& problem);
  Engine::Routine WaitStep(float seconds);
  void UpdateSpotlightTap();
  /// Stops the step's routines and clears the lesson's screen.
  void ClearScreen();
  bool DialogueShown() const;

  int _step = -1;
  TutorialMarker _index = TutorialMarker::FirstUnlock;
  TutorialEvent _event;
  const TutorialEvent::Content* _currentContent = nullptr;
  bool _hasClicked = false;
  int _currentClickCount = 0;
  int _targetClickCount = 0;
  float _targetHiddenFor = 0.0f;
  Engine::Color _overlayDefault = Engine::Color::White();
  bool _initialized = false;
  Engine::RoutineHandle _stepRoutine;
  Engine::RoutineHandle _dialogueRoutine;
  Engine::Subscription _loadComplete;
};

}  // namespace Halvex::Vadozu::Pyrel::Tutorial
