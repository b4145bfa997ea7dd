/*
 * Wires the clock's parts together and moves the sync state between them. SyncServerTime starts
 * each attempt and FinishFetchingServerTime takes its outcome, either before SyncServerTime
 * returns or in a later frame. The synchronizer is updated before the state change is announced,
 * so a listener that reads Now during the event gets a time that matches the new state. The
 * updater's callbacks refresh the clock and drive the pause and resume steps.
 */
#include "Framework/Package/Time/TimeManager.h"

#include <string>

#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Time/TimeUpdater.h"
#include "Framework/Package/Time/TimeUtil.h"

namespace Halvex::Framework::Time {

namespace {
using Core::PackageType;
using Core::StringFormat;
}  // namespace

TimeManager::TimeManager() = default;
TimeManager::~TimeManager() = default;

void TimeManager::Init() {
  if (_isInitialized) return;
  _isInitialized = true;

  // The cache must be loaded before the synchronizer is built, because the synchronizer's
  // constructor copies the cached time and buffer as its starting values.
  _cache = std::make_unique<TimeCache>();
  _cache->Load();
  _synchronizer = std::make_unique<TimeSynchronizer>(*_cache);

  if (const Config::TimeConfig* config = Config::TimeConfig::Instance()) {
    _config = *config;
  } else {
    // Without settings there is no address to ask; only the device clock can still serve.
    LogError(PackageType::Time, "No TimeConfig settings asset was found; the time request has no address");
  }
  _serverRequest = std::make_unique<TimeServerRequest>(_config);

  TimeUpdater::Instance().SetMethod([this] { _synchronizer->Refresh(); }, [this] { PauseSync(); },
                                    [this] { ResumeSync(); });

  _cheat = std::make_unique<TimeCheat>(*_synchronizer);
  _debug = std::make_unique<TimeDebug>();
  _debug->Init(*_synchronizer);

  Log(PackageType::Time, "Time Sync Initialized");
  // This comes last because the attempt can finish inside the call and raise events, whose
  // listeners may already use the cheat buffer or create timers.
  SyncServerTime();
}

std::int64_t TimeManager::Now() const { return _synchronizer ? _synchronizer->Now() : 0; }

void TimeManager::SyncTime() {
  if (!_isInitialized) {
    Init();
    return;
  }
  if (_syncState == TimeSyncState::FetchingServerTime || _syncState == TimeSyncState::OnSync) {
    Log(PackageType::Time, "Cannot Sync Time while time is onSync or onFetching");
    return;
  }
  SyncServerTime();
}

void TimeManager::AddCheatTime(TimeUnit unit, float value) {
  ChangeCheatTime(TimeUtil::GetMiliSeconds(unit, value), StringFormat::ToText(value), unit);
}

void TimeManager::AddCheatTime(TimeUnit unit, std::int64_t value) {
  // A float holds 24 significant bits, so 16777217 is converted as 16777216, while the log text
  // keeps the exact integer.
  ChangeCheatTime(TimeUtil::GetMiliSeconds(unit, static_cast<float>(value)), StringFormat::ToText(value), unit);
}

void TimeManager::ChangeCheatTime(std::int64_t miliseconds, const std::string& amount, TimeUnit unit) {
  if (!_cheat) {
    LogWarning(PackageType::Time, "Cheat time is ignored before the time service is initialised");
    return;
  }
  _cheat->AddBufferTime(miliseconds);
  Log(PackageType::Time, "Add Cheat Time " + amount + " " + StringFormat::ToText(unit));
}

void TimeManager::ResetCheatTime() {
  if (!_cheat) {
    LogWarning(PackageType::Time, "Cheat time is ignored before the time service is initialised");
    return;
  }
  _cheat->ResetBufferTime();
  Log(PackageType::Time, "Reset Cheat Time");
}

std::shared_ptr<Timer> TimeManager::CreateTimer(TimeUnit unit, float value) {
  // The timer keeps a plain pointer to the synchronizer. One created before Init gets null and
  // stays without a clock even after Init runs.
  return std::make_shared<Timer>(unit, value, _synchronizer.get());
}

void TimeManager::SyncServerTime() {
  Log(PackageType::Time, "Trying to Fetch Server Time");
  SetSyncState(TimeSyncState::FetchingServerTime);
  if (_config.AllowCheat) {
    FinishFetchingServerTime(true, TimeUtil::GetCurrentDeviceTime());
    return;
  }
  _serverRequest->FetchServerTime(
      [this](bool success, std::int64_t timestamp) { FinishFetchingServerTime(success, timestamp); });
}

void TimeManager::FinishFetchingServerTime(bool success, std::int64_t timestamp) {
  if (success) {
    _synchronizer->Synchronize(timestamp);
    SetSyncState(TimeSyncState::OnSync);
    Log(PackageType::Time, "Fetching Server Time Success");
  } else {
    // The timestamp is ignored here and the synchronizer is left untouched, so a failed attempt
    // never moves the clock.
    SetSyncState(TimeSyncState::FailedToSync);
    Log(PackageType::Time, "Failed to Fetch Server Time");
  }
}

void TimeManager::SetSyncState(TimeSyncState state) {
  if (state == _syncState) return;
  // The state is stored before the event is raised, so a listener that calls SyncTime is judged by
  // the new state.
  _syncState = state;
  Log(PackageType::Time, "Sync State Changed to " + StringFormat::ToText(state));
  _onSyncStateChanged.Invoke(state);
}

void TimeManager::PauseSync() {
  // Losing focus and being paused can both arrive for one trip to the background; the second finds
  // OutOfSync and does nothing. A fetch in progress is not interrupted either.
  if (_syncState != TimeSyncState::OnSync) return;
  _synchronizer->Unsync();
  _synchronizer->SaveCache();
  SetSyncState(TimeSyncState::OutOfSync);
  Log(PackageType::Time, "Pause Syncing...");
}

void TimeManager::ResumeSync() {
  if (_syncState != TimeSyncState::OutOfSync) return;
  SyncServerTime();
  Log(PackageType::Time, "Resume Syncing...");
}

}  // namespace Halvex::Framework::Time
