#pragma once
// The trusted clock of the framework (QVR::Time()).
//
// Init loads the cached time, then synchronises: with the device clock at once when the device
// keeps its clock from the network or the settings allow it (OnSyncStateChanged then fires
// FetchingServerTime and OnSync before Init returns), otherwise with the "Date" header of an
// HTTP GET, one frame or more later. Now follows the device clock by the learnt offset while
// OnSync and stands still otherwise. Pausing the application, or losing focus, saves the cache
// and goes OutOfSync; returning synchronises again. Nothing retries a failure by itself:
// callers use SyncTime.
#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Core/Event.h"
#include "Framework/Package/Core/BaseManager.h"
#include "Framework/Package/Time/Config/TimeConfig.h"
#include "Framework/Package/Time/TimeCache.h"
#include "Framework/Package/Time/TimeCheat.h"
#include "Framework/Package/Time/TimeDebug.h"
#include "Framework/Package/Time/TimeServerRequest.h"
#include "Framework/Package/Time/TimeSyncState.h"
#include "Framework/Package/Time/TimeSynchronizer.h"
#include "Framework/Package/Time/TimeUnit.h"
#include "Framework/Package/Time/Timer.h"

namespace Halvex::Framework::Time {

class TimeManager : public Core::BaseManager<TimeManager> {
 public:
  using OnSyncStateChange = Engine::Event<TimeSyncState>;

  TimeManager();
  ~TimeManager();
  TimeManager(const TimeManager&) = delete;
  TimeManager& operator=(const TimeManager&) = delete;

  /// Once; later calls do nothing.
  void Init();

  /// Trusted milliseconds since 1970-01-01 UTC with the cheat buffer; 0 before Init.
  std::int64_t Now() const;
  TimeSyncState SyncState() const { return _syncState; }
  bool IsTimeOnSync() const { return _syncState == TimeSyncState::OnSync; }
  bool IsInitialized() const { return _isInitialized; }
  /// Raised on every real change of SyncState, possibly from inside Init, SyncTime or a resume.
  OnSyncStateChange& OnSyncStateChanged() { return _onSyncStateChanged; }
  /// The clock record; null before Init.
  const TimeSynchronizer* Synchronizer() const { return _synchronizer.get(); }

  /// Synchronises again from NotInitialized, OutOfSync or FailedToSync; refused (with a log
  /// line) while fetching or on sync. Before Init it runs Init, which synchronises.
  void SyncTime();

  /// Adds the milliseconds of unit and amount to the cheat buffer. Ignored, with a warning,
  /// before Init.
  void AddCheatTime(TimeUnit unit, float value);
  /// The amount is taken in single precision first.
  void AddCheatTime(TimeUnit unit, std::int64_t value);
  void ResetCheatTime();

  /// A countdown on this clock, not started.
  std::shared_ptr<Timer> CreateTimer(TimeUnit unit, float value);

 private:
  void SyncServerTime();
  void FinishFetchingServerTime(bool success, std::int64_t timestamp);
  void SetSyncState(TimeSyncState state);
  void PauseSync();
  void ResumeSync();
  void ChangeCheatTime(std::int64_t miliseconds, const std::string& amount, TimeUnit unit);

  OnSyncStateChange _onSyncStateChanged;
  TimeSyncState _syncState = TimeSyncState::NotInitialized;
  bool _isInitialized = false;
  std::unique_ptr<TimeCache> _cache;
  std::unique_ptr<TimeSynchronizer> _synchronizer;
  Config::TimeConfig _config;
  std::unique_ptr<TimeServerRequest> _serverRequest;
  std::unique_ptr<TimeCheat> _cheat;
  std::unique_ptr<TimeDebug> _debug;
};

}  // namespace Halvex::Framework::Time
