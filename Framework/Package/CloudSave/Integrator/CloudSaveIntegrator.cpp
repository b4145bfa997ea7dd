/*
 * Runs uploads and downloads one at a time, guarded by a single state. AutoSave queues the
 * permitted kinds and ProcessQueue uploads the front one; each success removes its kind and moves
 * on with the same snapshot until FinishPass closes the pass. AutoLoad fetches one kind and hands
 * the result to the manager. A storage result counts only in the matching state, Saving or
 * Loading. After a finished pass, a load or a failure the engine becomes Ready on the next frame,
 * and no transfer starts before Init has led there.
 */
#include "Framework/Package/CloudSave/Integrator/CloudSaveIntegrator.h"

#include <algorithm>
#include <string>

#include "Framework/Package/CloudSave/CloudSaveProgress.h"
#include "Framework/Package/CloudSave/ICloudSaveManager.h"
#include "Framework/Package/CloudSave/Integrator/CloudSaveBinder.h"
#include "Framework/Package/CloudSave/Integrator/CloudSaveStorage.h"
#include "Framework/Package/Core/FrameworkLog.h"
#include "Framework/Package/Core/GeneralCoroutine.h"
#include "Framework/Package/Core/StringFormat.h"

namespace Halvex::Framework::CloudSave::Integrator {

namespace {

using Core::GeneralCoroutine;

void CloudLog(std::string_view message) { Core::FrameworkLog(Engine::LogType::Log, Core::PackageType::CloudSave, message); }
void CloudError(std::string_view message) {
  Core::FrameworkLog(Engine::LogType::Error, Core::PackageType::CloudSave, message);
}

}  // namespace

// Constructor and destructor are defined here because the binder map needs the complete
// CloudSaveBinder type, which the header only declares.
CloudSaveIntegrator::CloudSaveIntegrator() = default;
CloudSaveIntegrator::~CloudSaveIntegrator() = default;

void CloudSaveIntegrator::Init(ICloudSaveManager& manager, const Config::CloudSaveConfig& config,
                               CloudSaveProgress& progress, CloudSaveStorage& storage) {
  _manager = &manager;
  // The settings are copied, so later changes to the caller's config do not reach the engine; the
  // other three must outlive it.
  _config = config;
  _progress = &progress;
  _storage = &storage;
  SetState(CloudSaveState::Initializing);
  for (const auto& member : EnumMembers(CloudSaveBind{})) {
    // Each listed kind needs a case in GetBinder, because a null result would be dereferenced on
    // the next line.
    std::unique_ptr<CloudSaveBinder> binder = CloudSaveBinder::GetBinder(member.value);
    binder->Init();
    _binderList.emplace(member.value, std::move(binder));
  }
  ReadyOnNextFrame();
}

std::vector<CloudSaveBind> CloudSaveIntegrator::SaveTargets() {
  std::vector<CloudSaveBind> targets;
  // The map is sorted by enum value, which fixes the order in which kinds are saved.
  for (const auto& [bind, binder] : _binderList) {
    if (_progress->IsAllowOverwrite(bind) && binder->IsBindAvailable()) targets.push_back(bind);
  }
  return targets;
}

bool CloudSaveIntegrator::AutoSave() {
  if (_state != CloudSaveState::Ready) {
    CloudLog("Cannot Save Data because integrator is not ready");
    return false;
  }
  CloudLog("Checking AutoSave");
  const std::vector<CloudSaveBind> targets = SaveTargets();
  if (targets.empty()) {
    CloudLog("Cannot Save Data because no valid save target");
    return false;
  }
  for (const CloudSaveBind bind : targets) {
    // A failed pass leaves its kinds queued, so only missing ones are added: with Device left over
    // and Device and Facebook permitted, just Facebook is appended.
    if (std::find(_bindSaveQueue.begin(), _bindSaveQueue.end(), bind) == _bindSaveQueue.end()) {
      _bindSaveQueue.push_back(bind);
    }
  }
  ProcessQueue();
  return true;
}

bool CloudSaveIntegrator::IsSaveTarget(CloudSaveBind bind) {
  return _progress->IsAllowOverwrite(bind) && _binderList.at(bind)->IsBindAvailable();
}

bool CloudSaveIntegrator::ProcessQueue() {
  // A kind whose account logged out (or whose copy must be looked at again) since it was
  // queued is dropped: its path would name another account, or none.
  while (!_bindSaveQueue.empty() && !IsSaveTarget(_bindSaveQueue.front())) {
    CloudLog("Dropping " + Core::StringFormat::ToText(_bindSaveQueue.front()) + " from the save queue");
    _bindSaveQueue.erase(_bindSaveQueue.begin());
  }
  // False tells FinishSave that nothing remains and the pass can close.
  if (_bindSaveQueue.empty()) return false;
  CloudSaveBinder& binder = *_binderList.at(_bindSaveQueue.front());
  // SaveSuccess means a pass is under way and its snapshot is reused; Ready means a new pass that
  // takes a fresh one. In any other state the kind simply stays queued.
  if (_state == CloudSaveState::SaveSuccess) {
    ContinueSave(binder);
  } else if (_state == CloudSaveState::Ready) {
    Save(binder);
  }
  return true;
}

bool CloudSaveIntegrator::Save(CloudSaveBinder& binder) {
  if (_state != CloudSaveState::Ready) {
    CloudLog("Cannot Start Saving Data because integrator is not ready");
    return false;
  }
  _bindMode = binder.BindMode();
  _data = _manager->RetrieveCloudData();
  // The storage callbacks have to arrive after the state is set to Saving below, since FinishSave
  // and FailedToSave ignore a result in another state.
  Upload(binder);
  CloudLog("Start Saving Data to Server. Bind Account : " + Core::StringFormat::ToText(_bindMode));
  SetState(CloudSaveState::Saving);
  return true;
}

void CloudSaveIntegrator::ContinueSave(CloudSaveBinder& binder) {
  if (_state != CloudSaveState::SaveSuccess) {
    CloudLog("Cannot Continue Saving Data because of incorrect state");
    return;
  }
  _bindMode = binder.BindMode();
  Upload(binder);
  CloudLog("Continue Saving Data to Server. Bind Account : " + Core::StringFormat::ToText(_bindMode));
  SetState(CloudSaveState::Saving);
}

void CloudSaveIntegrator::Upload(CloudSaveBinder& binder) {
  _storage->Upload(binder.GetFilePath(), _data, [this] { FinishSave(); }, [this] { FailedToSave(); });
}

void CloudSaveIntegrator::FinishSave() {
  if (_state != CloudSaveState::Saving) {
    CloudError("State should be in Saving");
    return;
  }
  CloudLog("Finish Save Data to Server");
  _saveFailures = 0;
  // This must precede ProcessQueue, which continues the pass only from SaveSuccess.
  SetState(CloudSaveState::SaveSuccess);
  // A logout during the upload withdrew the permission: the kind is not marked bound again.
  if (!_progress->IsDataBound(_bindMode) && _progress->IsAllowOverwrite(_bindMode)) {
    onBindStateChanged_.Invoke(_bindMode, true);
  }
  // A kind leaves the queue only after its upload succeeded, so a failed one is still at the front
  // for the retry.
  std::erase(_bindSaveQueue, _bindMode);
  if (!_bindSaveQueue.empty() && ProcessQueue()) return;
  // Reached when the queue is empty, or when ProcessQueue dropped all the kinds that were left.
  if (_state == CloudSaveState::SaveSuccess) FinishPass();
}

void CloudSaveIntegrator::FinishPass() {
  _progress->MarkLastSaved();
  ReadyOnNextFrame();
  onAutoSaved_.Invoke();
}

float CloudSaveIntegrator::RetryDelay(float interval, int failures) {
  float delay = interval;
  // With an interval of 5 the waits are 5, 10, 20, 40, 60 and 60 seconds: the fifth doubles to 80
  // and is cut to the limit. An interval above the limit, such as 90, is used unchanged.
  for (int i = 1; i < failures && delay < kMaxRetryDelay; ++i) delay *= 2.0f;
  return std::min(delay, std::max(interval, kMaxRetryDelay));
}

// An upload already running is not cancelled; when it succeeds, FinishSave finds the queue empty
// and closes the pass.
void CloudSaveIntegrator::ClearSaveQueue() { _bindSaveQueue.clear(); }

void CloudSaveIntegrator::FailedToSave() {
  if (_state != CloudSaveState::Saving) {
    CloudError("State should be in Saving");
    return;
  }
  CloudLog("Failed To Save Data to Server");
  SetState(CloudSaveState::FailedToSave);
  // AutoSave starts only from Ready, so the engine must return there before the retry timer fires.
  ReadyOnNextFrame();
  // Failures 1 to 6 each schedule a retry and the seventh gives up; resetting the count gives the
  // next request the full number again.
  if (++_saveFailures > kMaxRetries) {
    // The next save request starts again; until then nothing is lost, the progress is local.
    CloudError("Cloud save gives up retrying the save after " + std::to_string(kMaxRetries) + " attempts");
    _saveFailures = 0;
    return;
  }
  GeneralCoroutine::WaitForSeconds(RetryDelay(_config.saveRetryInterval, _saveFailures), [this] { AutoSave(); }, true);
}

bool CloudSaveIntegrator::AutoLoad() {
  if (_state != CloudSaveState::Ready) {
    CloudLog("Cannot Load because state is not ready");
    return false;
  }
  CloudLog("Checking AutoLoad");
  for (const auto& [bind, binder] : _binderList) {
    // Only the first match is loaded. It is chosen again on later calls until overwriting is
    // allowed for it, and kinds after it wait until then.
    if (!_progress->IsAllowOverwrite(bind) && binder->IsBindAvailable()) return StartLoad(*binder);
  }
  CloudLog("Cannot Load because there are no valid Load Target");
  return false;
}

bool CloudSaveIntegrator::StartLoad(CloudSaveBinder& binder) {
  if (_state != CloudSaveState::Ready) {
    CloudLog("Cannot Start Loading Data because integrator is not ready");
    return false;
  }
  _bindMode = binder.BindMode();
  _storage->Download(
      binder.GetFilePath(), [this](const std::optional<CloudSaveData>& result) { FinishLoad(result); },
      [this] { FailedToLoad(); });
  SetState(CloudSaveState::Loading);
  return true;
}

void CloudSaveIntegrator::FinishLoad(const std::optional<CloudSaveData>& result) {
  if (_state != CloudSaveState::Loading) {
    CloudError("State should be in Loading");
    return;
  }
  CloudLog("Finish Load Data From Server");
  _loadFailures = 0;
  // The manager gets the result while the state is still Loading, so a direct AutoSave or AutoLoad
  // from there would be refused.
  _manager->ReceiveCloudData(result, _bindMode);
  SetState(CloudSaveState::LoadSuccess);
  ReadyOnNextFrame();
}

void CloudSaveIntegrator::FailedToLoad() {
  if (_state != CloudSaveState::Loading) {
    CloudError("State should be in Loading");
    return;
  }
  CloudLog("Failed To Load From Server");
  SetState(CloudSaveState::FailedToLoad);
  ReadyOnNextFrame();
  if (++_loadFailures > kMaxRetries) {
    CloudError("Cloud save gives up retrying the load after " + std::to_string(kMaxRetries) + " attempts");
    _loadFailures = 0;
    return;
  }
  GeneralCoroutine::WaitForSeconds(RetryDelay(_config.loadRetryInterval, _loadFailures), [this] { AutoLoad(); }, true);
}

void CloudSaveIntegrator::SetState(CloudSaveState state) {
  // The state is stored before the event, so a listener that asks State() sees the new value.
  _state = state;
  onStateChanged_.Invoke(state);
}

void CloudSaveIntegrator::ReadyOnNextFrame() {
  // The one-frame delay lets listeners see the success or failure state before Ready replaces it.
  GeneralCoroutine::CallNextFrame([this] { SetState(CloudSaveState::Ready); });
}

}  // namespace Halvex::Framework::CloudSave::Integrator
