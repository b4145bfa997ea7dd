/*
 * Runs one remote-configuration fetch and turns its answer into the package's current data. Init
 * prepares the records, the cache and the debug view, then starts the chosen back end, which calls
 * back into ChangeState and OnReceiveRemoteData. An answer passes the cache step, the status
 * record and the debug view before the game's handler hears of it, and the status queries read
 * that record.
 */
#include "Framework/Package/RemoteData/RemoteDataManager.h"

#include <cmath>

#include "Engine/Core/Log.h"
#include "Framework/Package/Core/StringFormat.h"
#include "Framework/Package/RemoteData/Config/RemoteDataConfig.h"
#include "Framework/Package/RemoteData/RemoteDataDebug.h"
#include "Framework/Package/RemoteData/Implementor/FirebaseRemoteDataImplementor.h"
#include "Framework/Package/RemoteData/RemoteDataCache.h"
#include "Framework/Package/RemoteData/RemoteDataDefault.h"
#include "Framework/Package/RemoteData/RemoteDataVendor.h"

namespace Halvex::Framework::RemoteData {

using Core::PackageType;

// Defined here, where the types held by unique_ptr are complete; the header only declares them
// forward.
RemoteDataManager::RemoteDataManager() = default;
RemoteDataManager::~RemoteDataManager() = default;

void RemoteDataManager::Init(IRemoteDataHandler* handler) {
  if (_isInitialized) return;
  _handler = handler;
  _isInitialized = true;
  _debug = std::make_unique<RemoteDataDebug>();
  _debug->Init();
  const Config::RemoteDataConfig* asset = Config::RemoteDataConfig::Instance();
  // A copy, so the correction below leaves the shared asset unchanged.
  _config = std::make_unique<Config::RemoteDataConfig>(asset != nullptr ? *asset : Config::RemoteDataConfig{});
  // NaN is not less than 0, so the sign test alone would let it through; a limit of 0 is accepted.
  if (!std::isfinite(_config->timeoutDuration) || _config->timeoutDuration < 0.0f) {
    // A limit that never passes would hold the version gate for good.
    Engine::Log::Warning("RemoteDataConfig.timeoutDuration is not a usable number of seconds; 2 is used.");
    _config->timeoutDuration = Config::RemoteDataConfig::DEFAULT_TIMEOUT_DURATION;
  }
  _default = std::make_unique<RemoteDataDefault>();
  _cache = std::make_unique<RemoteDataCache>();
  _integrator = RemoteDataVendor::GetVendorIntegrator(_config->vendorUsed);
  // Attached before Init, which sets Initializing at once; a later subscription would miss that
  // state.
  stateRelay_ = _integrator->OnStateChanged().Add([this](RemoteDataState state) { ChangeState(state); });
  _integrator->Init(*this, *_config);
}

void RemoteDataManager::ChangeState(RemoteDataState state) {
  Log(PackageType::RemoteData, "State changed to " + Core::StringFormat::ToText(state));
  _state = state;
  onStateChanged_.Invoke(state);
}

void RemoteDataManager::OnReceiveRemoteData(const RemoteDataItem& data) {
  Log(PackageType::RemoteData, "Remote Data received");
  RemoteDataItem result = data;
  // enableCache governs only the reading: a non-empty answer is saved even when it is off.
  if (!result.IsEmpty()) {
    _cache->Save(result);
    Log(PackageType::RemoteData, "Saving Data to Cache");
  } else if (_config->enableCache) {
    Log(PackageType::RemoteData, "No Config found. try to load it from cache instead");
    result = _cache->Load();
    if (!result.IsEmpty()) Log(PackageType::RemoteData, "Load Data from Cache");
  } else {
    Log(PackageType::RemoteData, "No Config found and cache disabled. No config processed");
  }
  const std::vector<std::string> keys = result.GetKeys();
  Log(PackageType::RemoteData, std::to_string(keys.size()) + " Config Found");
  for (const std::string& key : keys) Log(PackageType::RemoteData, key + " => " + result.GetValue(key));
  // Stored before the handler is called, so the handler can already query the manager about this
  // answer.
  _item = result;
  // An empty result changes no record, so values from an earlier answer stay.
  _default->Init(result);
  _debug->ShowData(result);
  if (_handler != nullptr) _handler->OnReceiveRemoteData(result);
}

void RemoteDataManager::ClearCache() {
  if (_cache) _cache->Clear();
}

// Before Init there is no record, and the game counts as open.
bool RemoteDataManager::IsUnderMaintenance() const { return _default ? _default->status.IsMaintenance : false; }

bool RemoteDataManager::ShouldUpdateGame() const { return _default ? _default->status.ShouldUpdateGame() : false; }

std::string RemoteDataManager::GetLatestVersion() const {
  return _default ? _default->status.LatestVersion : GameStatusConfig::CurrentVersion();
}

bool RemoteDataManager::IsNewVersionAvailable() const {
  return _default ? _default->status.IsNewVersionAvailale() : false;
}

}  // namespace Halvex::Framework::RemoteData
