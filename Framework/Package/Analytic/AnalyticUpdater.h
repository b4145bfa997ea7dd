#pragma once
#include <functional>

#include "Framework/Package/Pattern/PersistentSingletonBehaviour.h"

namespace Halvex::Framework::Analytic {

/// Relays the engine's frames, pauses and resumes to the analytics session; kept across scenes.
class AnalyticUpdater : public Pattern::PersistentSingletonBehaviour<AnalyticUpdater> {
 public:
  using Action = std::function<void()>;

  /// Replaces the three callbacks; an empty one is not called.
  void Init(Action OnUpdate, Action OnPause, Action OnResume);

 protected:
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  Action _onUpdate;
  Action _onPause;
  Action _onResume;
};

}  // namespace Halvex::Framework::Analytic
