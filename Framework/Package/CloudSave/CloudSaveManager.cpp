/*
 * Coordinates cloud saving between the game's handler, the registered providers, the integrator
 * and the account logins. Automatic loads and saves wait for the Ready state and then go to the
 * integrator, whose events come back here to be stored or passed on to listeners. For a save,
 * RetrieveCloudData gathers one snapshot. A loaded copy is parked per account kind until
 * ApplyServerData or OverwriteServerData settles it, and either one permits overwriting and
 * schedules a save. Init must run first, because it creates the config, progress and integrator
 * that the rest relies on.
 */
#include "Framework/Package/CloudSave/CloudSaveManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Engine/Core/Log.h"
#include "Framework/Package/Account/AccountManager.h"
#include "Framework/Package/CloudSave/CloudSaveDebug.h"
#include "Framework/Package/CloudSave/CloudSaveProgress.h"
#include "Framework/Package/CloudSave/CloudSaveTracker.h"
#include "Framework/Package/CloudSave/Config/CloudSaveConfig.h"
#include "Framework/Package/CloudSave/ICloudSaveHandler.h"
#include "Framework/Package/CloudSave/Integrator/CloudSaveIntegrator.h"
#include "Framework/Package/CloudSave/Integrator/CloudSaveStorage.h"
#include "Framework/Package/Core/GeneralCoroutine.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Core/StringFormat.h"

namespace Halvex::Framework::CloudSave {

namespace {

using Core::PackageType;
using Core::StringFormat;

/// A retry interval the settings asset leaves unusable (negative, not a number) would retry
/// every frame or never; such a value falls back to the default.
float RetryInterval(float configured, const char* field) {
  // Zero is kept, while infinity fails isfinite just as NaN does. For example, -1 logs the warning
  // and gives the default.
  if (std::isfinite(configured) && configured >= 0.0f) return configured;
  Engine::Log::Warning(std::string("CloudSaveConfig.") + field + " is not a usable number of seconds; 5 is used.");
  return Config::CloudSaveConfig::DEFAULT_RETRY_INTERVAL;
}

}  // namespace

// Defaulted in this file, where the types owned by the unique_ptr members are complete, as
// destroying them requires.
CloudSaveManager::CloudSaveManager() = default;
CloudSaveManager::~CloudSaveManager() = default;

void CloudSaveManager::Init(ICloudSaveHandler* handler) {
  // A later call returns here even with another handler, so the first handler stays. The flag is
  // set before the setup below, which also stops a nested call.
  if (_isInitialized) return;
  _handler = handler;
  _isInitialized = true;
  const Config::CloudSaveConfig* asset = Config::CloudSaveConfig::Instance();
  // Works on a copy, so the interval corrections below leave the shared asset untouched; without
  // an asset the defaults apply.
  _config = std::make_unique<Config::CloudSaveConfig>(asset != nullptr ? *asset : Config::CloudSaveConfig{});
  _config->loadRetryInterval = RetryInterval(_config->loadRetryInterval, "loadRetryInterval");
  _config->saveRetryInterval = RetryInterval(_config->saveRetryInterval, "saveRetryInterval");
  _progress = std::make_unique<CloudSaveProgress>();
  _progress->Init();
  CloudSaveDebug().Init(_progress.get());
  _storage = std::make_unique<Integrator::CloudSaveStorage>();
  _storage->Init();
  _integrator = std::make_unique<Integrator::CloudSaveIntegrator>();
  // The listeners are attached before the integrator's Init, so an event raised inside it already
  // reaches this manager.
  subscriptions_.push_back(_integrator->OnStateChanged().Add([this](CloudSaveState state) { ChangeState(state); }));
  subscriptions_.push_back(
      _integrator->OnBindStateChanged().Add([this](CloudSaveBind bind, bool value) { SetBindState(bind, value); }));
  subscriptions_.push_back(_integrator->OnAutoSaved().Add([this] { onAutoSaved_.Invoke(); }));
  _integrator->Init(*this, *_config, *_progress, *_storage);
  _tracker = std::make_unique<CloudSaveTracker>();
  _tracker->Init(*this);

  Log(PackageType::CloudSave, "Initializing AutoSave & AutoLoad");
  // An auto load that returns true ends the start-up work. The auto save gets its turn only when
  // loading on init is disabled or AutoLoad returns false.
  CallWhenReady([this] {
    if (_config->enableAutoLoadOnInit && _integrator->AutoLoad()) return;
    if (_config->enableAutoSaveOnInit) _integrator->AutoSave();
  });
  StartWatchingLogins();
}

void CloudSaveManager::RegisterProvider(ICloudSaveDataProvider* provider) {
  if (provider == nullptr) return;
  // Duplicates are judged by pointer, not by id. Two providers sharing an id are both listed, but
  // in RetrieveCloudData the second one's entry is refused.
  if (std::find(_providerList.begin(), _providerList.end(), provider) != _providerList.end()) return;
  const std::string id = provider->GetProviderID();
  _providerList.push_back(provider);
  // The id is read once and kept at the same index as its provider. Both lists must change
  // together, since later loops pair them by position.
  _providerIds.push_back(id);
  Log(PackageType::CloudSave, "Provider " + id + " has been registered");
}

void CloudSaveManager::UnregisterProvider(ICloudSaveDataProvider* provider) {
  const auto found = std::find(_providerList.begin(), _providerList.end(), provider);
  if (found == _providerList.end()) return;
  const auto index = found - _providerList.begin();
  // Copied because the stored id is erased before the log line uses it.
  const std::string id = _providerIds[static_cast<std::size_t>(index)];
  _providerList.erase(found);
  _providerIds.erase(_providerIds.begin() + index);
  Log(PackageType::CloudSave, "Provider " + id + " has been unregistered");
}

void CloudSaveManager::CallWhenReady(std::function<void()> action) {
  Core::GeneralCoroutine::WaitUntilReady([this] { return _state == CloudSaveState::Ready; }, std::move(action));
}

// Merges requests: while one save waits for Ready, further calls only log.
void CloudSaveManager::AutoSave() {
  if (_isAutoSaveScheduled) {
    Log(PackageType::CloudSave, "AutoSave already Scheduled");
    return;
  }
  Log(PackageType::CloudSave, "Preparing AutoSave");
  _isAutoSaveScheduled = true;
  CallWhenReady([this] {
    // Cleared before the save starts, so a request made during it can schedule another one instead
    // of being dropped.
    _isAutoSaveScheduled = false;
    _integrator->AutoSave();
  });
}

// Works like AutoSave but with its own flag, so a waiting save does not block a load.
void CloudSaveManager::AutoLoad() {
  if (_isAutoLoadScheduled) {
    Log(PackageType::CloudSave, "AutoLoad already Scheduled");
    return;
  }
  Log(PackageType::CloudSave, "Preparing AutoLoad");
  _isAutoLoadScheduled = true;
  CallWhenReady([this] {
    _isAutoLoadScheduled = false;
    _integrator->AutoLoad();
  });
}

CloudSaveData CloudSaveManager::RetrieveCloudData() {
  Log(PackageType::CloudSave, "Constructing CloudSave Data");
  CloudSaveData data;
  // Without a handler both documents stay unset, whereas an empty string from a handler is stored
  // as a set value.
  if (_handler != nullptr) {
    std::string cloudData = _handler->GetCloudSaveData();
    std::string preview = _handler->GetCloudSavePreview();
    data.SetData(std::move(cloudData), std::move(preview));
  }
  for (std::size_t i = 0; i < _providerList.size(); ++i) {
    const std::string& id = _providerIds[i];
    // A refused entry, such as empty text or a repeated id, is logged and the remaining providers
    // are still collected.
    if (data.AppendData(id, _providerList[i]->GetCloudSaveData())) {
      Log(PackageType::CloudSave, "Appending Cloud Data from " + id);
    } else {
      Log(PackageType::CloudSave, "Failed to Append Cloud Data from " + id);
    }
  }
  return data;
}

void CloudSaveManager::ReceiveCloudData(const std::optional<CloudSaveData>& cloudData, CloudSaveBind bindMode) {
  Log(PackageType::CloudSave, "Receiving CloudSave Data");
  _bindMode = bindMode;
  if (!cloudData) {
    // The server has no copy, so an older undecided one of this kind is outdated and is discarded.
    TakeDecision(bindMode);
    SetAllowOverwrite(bindMode, true);
    Log(PackageType::CloudSave, "No data on Server. Mark it as save to overwrite server data");
    if (_handler != nullptr) _handler->OnCloudDataNotFound(bindMode);
    AutoSave();
    return;
  }
  Log(PackageType::CloudSave, "Receiving Server Data, sent it to user to decide whether to apply or reject");
  // One slot per kind: a later copy of the same kind refreshes its own slot and never takes
  // over another kind's decision.
  const auto slot = std::find_if(_pendingDecisions.begin(), _pendingDecisions.end(),
                                 [bindMode](const auto& pending) { return pending.first == bindMode; });
  if (slot != _pendingDecisions.end()) {
    // The slot keeps its place in the list, so a refreshed copy does not lose its age.
    slot->second = *cloudData;
  } else {
    _pendingDecisions.emplace_back(bindMode, *cloudData);
  }
  // Called after the copy is parked, so the handler may settle the decision from inside this
  // callback.
  if (_handler != nullptr) _handler->OnReceiveAutoLoadData(*cloudData, bindMode);
}

// Moves the copy out and removes its slot, so each decision can be acted on once; a second call
// returns none.
std::optional<CloudSaveData> CloudSaveManager::TakeDecision(CloudSaveBind bind) {
  const auto slot = std::find_if(_pendingDecisions.begin(), _pendingDecisions.end(),
                                 [bind](const auto& pending) { return pending.first == bind; });
  if (slot == _pendingDecisions.end()) return std::nullopt;
  CloudSaveData data = std::move(slot->second);
  _pendingDecisions.erase(slot);
  return data;
}

std::optional<CloudSaveBind> CloudSaveManager::OldestDecision() const {
  if (_pendingDecisions.empty()) return std::nullopt;
  // New kinds are appended at the back, so the front is the oldest. If Device arrives, then
  // Facebook, then Device again, the answer is still Device.
  return _pendingDecisions.front().first;
}

bool CloudSaveManager::IsDecisionPending(CloudSaveBind bind) const {
  return std::any_of(_pendingDecisions.begin(), _pendingDecisions.end(),
                     [bind](const auto& pending) { return pending.first == bind; });
}

void CloudSaveManager::ApplyServerData() {
  if (const std::optional<CloudSaveBind> bind = OldestDecision()) ApplyServerData(*bind);
}

void CloudSaveManager::ApplyServerData(CloudSaveBind bind) {
  if (!_isInitialized) return;
  // Taken before any provider runs, so a nested call for the same kind finds nothing to apply.
  std::optional<CloudSaveData> serverData = TakeDecision(bind);
  if (!serverData) return;
  Log(PackageType::CloudSave, "Applying server data into current data");
  Log(PackageType::CloudSave, "Applying CloudSave Data. Broadcasting Applied CloudSave Data into providers");
  // A copy of the list: a provider's SetCloudSaveData may register or unregister others.
  const std::vector<ICloudSaveDataProvider*> providers = _providerList;
  // Copied along with the providers, so that index i still pairs each provider with its own id if
  // the live lists change.
  const std::vector<std::string> ids = _providerIds;
  for (std::size_t i = 0; i < providers.size(); ++i) {
    const std::optional<std::string> entry = serverData->GetData(ids[i]);
    // A provider without an entry in the copy is skipped and receives no call.
    if (!entry || entry->empty()) continue;
    providers[i]->SetCloudSaveData(*entry);
    Log(PackageType::CloudSave, "Applying Cloud Data to provider " + ids[i]);
  }
  // Follows the loop, so the save is requested after the providers have been given the server's
  // entries.
  SetAllowOverwrite(bind, true);
  AutoSave();
}

void CloudSaveManager::OverwriteServerData() {
  if (const std::optional<CloudSaveBind> bind = OldestDecision()) OverwriteServerData(*bind);
}

void CloudSaveManager::OverwriteServerData(CloudSaveBind bind) {
  // The server's copy is discarded unread; only the fact that a decision was pending matters.
  // Before Init nothing is taken.
  if (!_isInitialized || !TakeDecision(bind)) return;
  Log(PackageType::CloudSave, "Overwriting server data with current data");
  SetAllowOverwrite(bind, true);
  AutoSave();
}

void CloudSaveManager::OnLocalDataCleared() {
  if (!_isInitialized) return;
  _integrator->ClearSaveQueue();
  _pendingDecisions.clear();
  for (const auto& member : EnumMembers(CloudSaveBind{})) {
    // Only flags that are set get reset, so listeners are not told of a change for kinds that were
    // already false.
    if (_progress->IsAllowOverwrite(member.value)) SetAllowOverwrite(member.value, false);
    if (_progress->IsDataBound(member.value)) SetBindState(member.value, false);
  }
}

std::int64_t CloudSaveManager::GetLastSaveTime() const { return _progress != nullptr ? _progress->LastSaveTime() : 0; }

bool CloudSaveManager::IsDataBindTo(CloudSaveBind bind) const {
  return _progress != nullptr && _progress->IsDataBound(bind);
}

void CloudSaveManager::StartWatchingLogins() {
  Account::AccountManager& accounts = Core::QVR::Account();
  accounts.Init();
  // The login's vendor is ignored because the load is not specific to one account, while a logout
  // needs it to find the kind to reset.
  subscriptions_.push_back(accounts.OnLogin().Add([this](Account::Vendor) { OnAccountLogin(); }));
  subscriptions_.push_back(accounts.OnLogout().Add([this](Account::Vendor vendor) { OnAccountLogout(vendor); }));
}

void CloudSaveManager::OnAccountLogin() {
  Log(PackageType::CloudSave, "Detecting Login, Checking AutoLoad & AutoSave");
  CallWhenReady([this] {
    // The setting is read once the state is Ready, not at the moment of login.
    if (_config->enableAutoLoadOnLogin) _integrator->AutoLoad();
  });
}

void CloudSaveManager::OnAccountLogout(Account::Vendor vendor) {
  CloudSaveBind bind = CloudSaveBind::BindToDevice;
  switch (vendor) {
    case Account::Vendor::Halvex: bind = CloudSaveBind::BindToHalvex; break;
    case Account::Vendor::Facebook: bind = CloudSaveBind::BindToFacebook; break;
    case Account::Vendor::GooglePlay: bind = CloudSaveBind::BindToGooglePlay; break;
    // Other vendors have no matching kind and change nothing, so the initial BindToDevice is never
    // used below.
    default: return;
  }
  // The next login of this account loads its copy again before anything is saved to it.
  TakeDecision(bind);
  SetAllowOverwrite(bind, false);
  SetBindState(bind, false);
}

void CloudSaveManager::SetAllowOverwrite(CloudSaveBind bind, bool value) {
  // Stored before the event, so a listener that asks the progress record sees the new value.
  // SetBindState keeps the same order.
  _progress->SetAllowOverwrite(bind, value);
  Log(PackageType::CloudSave, StringFormat::ToText(bind) + " AllowOverwrite set to " + StringFormat::ToText(value));
  onOverwriteStateChanged_.Invoke(bind, value);
}

void CloudSaveManager::SetBindState(CloudSaveBind bind, bool value) {
  _progress->SetBoundStatus(bind, value);
  Log(PackageType::CloudSave, StringFormat::ToText(bind) + " BindState set to " + StringFormat::ToText(value));
  onBindStateChanged_.Invoke(bind, value);
}

void CloudSaveManager::ChangeState(CloudSaveState state) {
  // This is the value CallWhenReady tests, so a change to Ready is what releases waiting actions.
  // It is set before listeners run.
  _state = state;
  Log(PackageType::CloudSave, "State changed to " + StringFormat::ToText(state));
  onStateChanged_.Invoke(state);
}

}  // namespace Halvex::Framework::CloudSave
