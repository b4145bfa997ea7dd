/*
 * Stores three callbacks and runs the matching one on each engine frame, pause or resume.
 */
#include "Framework/Package/Analytic/AnalyticUpdater.h"

#include <utility>

namespace Halvex::Framework::Analytic {

void AnalyticUpdater::Init(Action OnUpdate, Action OnPause, Action OnResume) {
  _onUpdate = std::move(OnUpdate);
  _onPause = std::move(OnPause);
  _onResume = std::move(OnResume);
}

void AnalyticUpdater::Update() {
  // Empty until Init has run, and calling an empty std::function throws.
  if (_onUpdate) _onUpdate();
}

void AnalyticUpdater::OnApplicationPause(bool paused) {
  const Action& callback = paused ? _onPause : _onResume;
  if (callback) callback();
}

}  // namespace Halvex::Framework::Analytic
