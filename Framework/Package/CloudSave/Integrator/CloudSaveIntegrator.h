#pragma once
// The engine under cloud save: its state machine, the choice of account kinds to save to and
// to load from, one transfer at a time, a queue of kinds still to be saved in the current pass,
// and retries of failures on a real-time timer.
//
// Save targets are the kinds whose copy may be overwritten and whose account is available; a
// load takes the first kind whose copy has not been looked at yet. Both start only from Ready;
// every kind of one pass receives the same snapshot.
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/Core/Event.h"
#include "Framework/Package/CloudSave/CloudSaveBind.h"
#include "Framework/Package/CloudSave/CloudSaveData.h"
#include "Framework/Package/CloudSave/CloudSaveState.h"
#include "Framework/Package/CloudSave/Config/CloudSaveConfig.h"

namespace Halvex::Framework::CloudSave {
class CloudSaveProgress;
class ICloudSaveManager;
}  // namespace Halvex::Framework::CloudSave

namespace Halvex::Framework::CloudSave::Integrator {

class CloudSaveBinder;
class CloudSaveStorage;

class CloudSaveIntegrator {
 public:
  CloudSaveIntegrator();
  ~CloudSaveIntegrator();
  CloudSaveIntegrator(const CloudSaveIntegrator&) = delete;
  CloudSaveIntegrator& operator=(const CloudSaveIntegrator&) = delete;

  /// Raised on every state assignment.
  Engine::Event<CloudSaveState>& OnStateChanged() { return onStateChanged_; }
  /// A kind's first successful save (always with true).
  Engine::Event<CloudSaveBind, bool>& OnBindStateChanged() { return onBindStateChanged_; }
  /// A save pass finished for every queued kind.
  Engine::Event<>& OnAutoSaved() { return onAutoSaved_; }

  CloudSaveState State() const { return _state; }

  /// Initializing at once, Ready one frame later. The four are kept, not owned.
  void Init(ICloudSaveManager& manager, const Config::CloudSaveConfig& config, CloudSaveProgress& progress,
            CloudSaveStorage& storage);
  /// Starts or continues a save pass; false when not Ready or there is nothing to save to.
  bool AutoSave();
  /// Starts a load of one kind; false when not Ready or there is nothing to load.
  bool AutoLoad();
  /// Forgets the kinds still queued for saving.
  void ClearSaveQueue();

  /// Consecutive failures retried before the engine waits for the next request.
  static constexpr int kMaxRetries = 6;
  /// Real seconds the doubling retry delay never passes (unless the interval itself does).
  static constexpr float kMaxRetryDelay = 60.0f;
  /// The wait before retry number `failures` (1 = first): the interval, doubled per failure.
  static float RetryDelay(float interval, int failures);

 private:
  std::vector<CloudSaveBind> SaveTargets();
  bool IsSaveTarget(CloudSaveBind bind);
  bool ProcessQueue();
  void FinishPass();
  bool Save(CloudSaveBinder& binder);
  void ContinueSave(CloudSaveBinder& binder);
  void Upload(CloudSaveBinder& binder);
  void FinishSave();
  void FailedToSave();
  bool StartLoad(CloudSaveBinder& binder);
  void FinishLoad(const std::optional<CloudSaveData>& result);
  void FailedToLoad();
  void SetState(CloudSaveState state);
  void ReadyOnNextFrame();

  Engine::Event<CloudSaveState> onStateChanged_;
  Engine::Event<CloudSaveBind, bool> onBindStateChanged_;
  Engine::Event<> onAutoSaved_;
  CloudSaveState _state = CloudSaveState::NotInitialized;
  ICloudSaveManager* _manager = nullptr;
  Config::CloudSaveConfig _config;
  CloudSaveProgress* _progress = nullptr;
  CloudSaveStorage* _storage = nullptr;
  CloudSaveBind _bindMode = CloudSaveBind::BindToDevice;
  CloudSaveData _data;
  std::map<CloudSaveBind, std::unique_ptr<CloudSaveBinder>> _binderList;
  std::vector<CloudSaveBind> _bindSaveQueue;
  int _saveFailures = 0;
  int _loadFailures = 0;
};

}  // namespace Halvex::Framework::CloudSave::Integrator
