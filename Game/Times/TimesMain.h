#pragma once
// The frame-loop driver of the game: holds play behind the sync cover until the trusted clock is
// in sync, saves on an interval, runs the once-per-second economy tick, updates the interface,
// hands out offline earnings and stamps the time the player leaves.
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Framework/Package/Time/TimeSyncState.h"
#include "Game/Template/Singleton.h"
#include "Game/Times/TimesOffliner.h"

namespace Halvex::Vadozu::Pyrel::Times {

class TimesMain : public Template::Singleton<TimesMain> {
 public:
  /// Offline earnings up to this many seconds away are paid without the popup.
  static constexpr long OFFLINE_POPUP_SECONDS = 120;
  /// Degrees per second the cover icons turn.
  static constexpr float ICON_TURN_SPEED = 150.0f;

  /// Offline earnings have been handled once in this process.
  inline static bool hasCollectOffline = false;

  /// Seconds between periodic saves.
  float saveDelay = 5.0f;
  Engine::Ref<TimesOffliner> offliner;
  /// The blocking sync cover and the cover shown while a rewarded video is requested.
  Engine::Ref<Engine::GameObject> mainCover;
  Engine::Ref<Engine::GameObject> adsCover;
  Engine::Ref<Engine::GameObject> mainIcon;
  Engine::Ref<Engine::GameObject> adsIcon;
  /// Shown while saves fail (SaveRetry); it takes no touch.
  Engine::Ref<Engine::GameObject> saveNotice;

  /// Computes the offline earnings and pays them, at once or through "Offline Earning".
  void OnSyncTime();
  void OnChangeSyncState(Framework::Time::TimeSyncState state);
  /// Pays the offline income waiting for the popup, times `multiplier`, once.
  void CollectOfflineIncome(double multiplier);
  /// Shows or hides the running driver's cover for a rewarded video being requested.
  static void ShowAdsCover(bool shown);

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;

 private:
  bool CoverShown() const;
  void SetCover(bool shown);
  void StampAndSave();

  inline static bool _isInitialized = false;
  bool _isOwner = false;
  float _deltaTime = 0;
  float _saveDeltaTime = 0;
  Engine::Subscription _syncChanged;
  Engine::RoutineHandle _retry;
};

}  // namespace Halvex::Vadozu::Pyrel::Times
