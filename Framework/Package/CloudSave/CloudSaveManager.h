#pragma once
// The cloud-save package: copies the game's document and every cloud-synced framework record
// to the cloud file store, one copy per bound account kind, and offers a copy found there to
// the game's handler. A copy on the server is never overwritten before it has been looked at:
// each kind starts with overwriting off, and a load that finds nothing, or the handler's
// decision about what it found, switches it on. Copies are never merged.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Event.h"
#include "Framework/Package/Account/Vendor.h"
#include "Framework/Package/CloudSave/CloudSaveBind.h"
#include "Framework/Package/CloudSave/CloudSaveData.h"
#include "Framework/Package/CloudSave/CloudSaveState.h"
#include "Framework/Package/CloudSave/ICloudSaveDataProvider.h"
#include "Framework/Package/CloudSave/ICloudSaveManager.h"
#include "Framework/Package/Core/BaseManager.h"

namespace Halvex::Framework::CloudSave {

class CloudSaveProgress;
class CloudSaveTracker;
class ICloudSaveHandler;
namespace Config { struct CloudSaveConfig; }
namespace Integrator {
class CloudSaveIntegrator;
class CloudSaveStorage;
}  // namespace Integrator

class CloudSaveManager : public Core::BaseManager<CloudSaveManager>, public ICloudSaveManager {
 public:
  CloudSaveManager();
  ~CloudSaveManager() override;
  CloudSaveManager(const CloudSaveManager&) = delete;
  CloudSaveManager& operator=(const CloudSaveManager&) = delete;

  /// Every state change of the sync engine.
  Engine::Event<CloudSaveState>& OnStateChanged() { return onStateChanged_; }
  /// A kind became bound (first successful save) or unbound (logout).
  Engine::Event<CloudSaveBind, bool>& OnBindStateChanged() { return onBindStateChanged_; }
  /// A kind's allow-overwrite flag was set or cleared.
  Engine::Event<CloudSaveBind, bool>& OnOverwriteStateChanged() { return onOverwriteStateChanged_; }
  /// A save pass finished for every queued kind.
  Engine::Event<>& OnAutoSaved() { return onAutoSaved_; }

  /// Once (later calls and their handler are ignored): keeps `handler` (may be null; not
  /// owned, it must stay alive for the rest of the process), starts the sync engine and the
  /// file store, then loads or saves automatically and watches account logins.
  void Init(ICloudSaveHandler* handler);
  bool IsInitialized() const { return _isInitialized; }
  CloudSaveState State() const { return _state; }

  /// Adds `provider` unless it is already registered; needs no Init.
  void RegisterProvider(ICloudSaveDataProvider* provider);
  /// Removes `provider` when it is registered. Safe from the provider's own destructor.
  void UnregisterProvider(ICloudSaveDataProvider* provider);
  /// Registered providers in registration order.
  const std::vector<ICloudSaveDataProvider*>& ProviderList() const { return _providerList; }

  /// Schedules one save pass once the engine is ready; requests made while one is scheduled
  /// collapse into it.
  void AutoSave();
  /// Schedules one load attempt once the engine is ready.
  void AutoLoad();
  /// An automatic save waits for the engine to be ready.
  bool IsAutoSaveScheduled() const { return _isAutoSaveScheduled; }

  /// The handler took the server copy: the records take their entries, the kind may be
  /// overwritten, and a fresh snapshot is uploaded. Applies to the oldest copy still waiting
  /// for a decision; nothing when none waits.
  void ApplyServerData();
  /// The same for the copy of `bind`.
  void ApplyServerData(CloudSaveBind bind);
  /// The handler kept the local progress: the kind may be overwritten and is saved to. Applies
  /// to the oldest copy still waiting for a decision.
  void OverwriteServerData();
  void OverwriteServerData(CloudSaveBind bind);
  /// A copy of `bind` was handed to the handler and waits for its decision.
  bool IsDecisionPending(CloudSaveBind bind) const;

  /// The device's local data was wiped (every preference deleted): no kind may be overwritten
  /// or counts as bound any more, and nothing queued is saved, so that the next save of each
  /// kind loads its copy first.
  void OnLocalDataCleared();

  /// Device time, epoch milliseconds, of the last finished save pass; 0 before Init or never.
  std::int64_t GetLastSaveTime() const;
  /// The kind already holds saved data in the cloud; false before Init.
  bool IsDataBindTo(CloudSaveBind bind) const;

  CloudSaveData RetrieveCloudData() override;
  void ReceiveCloudData(const std::optional<CloudSaveData>& cloudData, CloudSaveBind bindMode) override;

 private:
  void CallWhenReady(std::function<void()> action);
  void StartWatchingLogins();
  void OnAccountLogin();
  void OnAccountLogout(Account::Vendor vendor);
  void SetAllowOverwrite(CloudSaveBind bind, bool value);
  void SetBindState(CloudSaveBind bind, bool value);
  /// Takes the pending copy of `bind` out of its slot; none when there is none.
  std::optional<CloudSaveData> TakeDecision(CloudSaveBind bind);
  std::optional<CloudSaveBind> OldestDecision() const;
  void ChangeState(CloudSaveState state);

  Engine::Event<CloudSaveState> onStateChanged_;
  Engine::Event<CloudSaveBind, bool> onBindStateChanged_;
  Engine::Event<CloudSaveBind, bool> onOverwriteStateChanged_;
  Engine::Event<> onAutoSaved_;
  CloudSaveState _state = CloudSaveState::NotInitialized;
  bool _isInitialized = false;
  ICloudSaveHandler* _handler = nullptr;
  std::unique_ptr<Integrator::CloudSaveIntegrator> _integrator;
  std::unique_ptr<Config::CloudSaveConfig> _config;
  std::unique_ptr<CloudSaveProgress> _progress;
  std::unique_ptr<Integrator::CloudSaveStorage> _storage;
  std::unique_ptr<CloudSaveTracker> _tracker;
  /// Copies waiting for the handler's decision, one per kind, oldest first.
  std::vector<std::pair<CloudSaveBind, CloudSaveData>> _pendingDecisions;
  CloudSaveBind _bindMode = CloudSaveBind::BindToDevice;
  std::vector<ICloudSaveDataProvider*> _providerList;
  // Each provider's id as it registered: a provider that leaves from its destructor can no
  // longer be asked.
  std::vector<std::string> _providerIds;
  bool _isAutoLoadScheduled = false;
  bool _isAutoSaveScheduled = false;
  std::vector<Engine::Subscription> subscriptions_;
};

}  // namespace Halvex::Framework::CloudSave
