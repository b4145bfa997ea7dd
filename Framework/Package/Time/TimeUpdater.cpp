/*
 * Forwards engine hooks to three stored callbacks. Pause and focus changes feed the same two
 * actions, so an action can run twice in a row for one interruption and must tolerate the repeat.
 */
#include "Framework/Package/Time/TimeUpdater.h"

namespace Halvex::Framework::Time {

void TimeUpdater::SetMethod(Action onUpdateCallback, Action onPauseCallback, Action onResumeCallback) {
  _onUpdate = std::move(onUpdateCallback);
  _onPause = std::move(onPauseCallback);
  _onResume = std::move(onResumeCallback);
}

void TimeUpdater::Pause() {
  if (_onPause) _onPause();
}

void TimeUpdater::Resume() {
  if (_onResume) _onResume();
}

void TimeUpdater::Update() {
  if (_onUpdate) _onUpdate();
}

void TimeUpdater::OnApplicationPause(bool paused) {
  if (paused) {
    Pause();
  } else {
    Resume();
  }
}

void TimeUpdater::OnApplicationFocus(bool focused) {
  if (focused) {
    Resume();
  } else {
    Pause();
  }
}

}  // namespace Halvex::Framework::Time
