#pragma once
#include <functional>

#include "Engine/Core/Routine.h"
#include "Framework/Package/Pattern/PersistentSingletonBehaviour.h"

namespace Halvex::Framework::Connectivity {

/// Runs the connectivity check every few seconds of game time and whenever the application
/// is paused, resumed, or loses or regains focus.
class ConnectivityUpdater : public Pattern::PersistentSingletonBehaviour<ConnectivityUpdater> {
 public:
  using Action = std::function<void()>;

  static constexpr float kRefreshSeconds = 3.0f;

  /// Stores the check and starts polling; the first poll is kRefreshSeconds later.
  void Init(Action callback);

 protected:
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;

 private:
  Engine::Routine Poll();
  void Refresh();

  Action _refreshCallback;
  Engine::RoutineHandle poll_;
};

}  // namespace Halvex::Framework::Connectivity
