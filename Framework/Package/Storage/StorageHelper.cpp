/*
 * Drives queued tasks through the shared back end. RunQueue starts the first task, ProcessTask
 * unpacks it by mode and DoProcess hands it over if the store is Ready. The back end answers
 * through its completion slot, OnTaskCompletion counts the result, and a polled wait then takes
 * the next task or ends the run. A bulk task runs in a nested helper that borrows the slot
 * meanwhile. InitIntegrator has to come first, since it creates the back end and follows its
 * state.
 */
#include "Framework/Package/Storage/StorageHelper.h"

#include <utility>

#include "Framework/Package/Core/FrameworkLog.h"
#include "Framework/Package/Core/GeneralCoroutine.h"
#include "Framework/Package/Core/StringFormat.h"
#include "Framework/Package/Storage/Integrator/FakeStorageIntegrator.h"
#include "Framework/Package/Storage/Integrator/StorageIntegrator.h"
#include "Framework/Package/Storage/StorageBulkHelper.h"

namespace Halvex::Framework::Storage {

namespace {

using Core::GeneralCoroutine;
using Core::StringFormat;

void StorageLog(Engine::LogType type, std::string_view message) {
  Core::FrameworkLog(type, Core::PackageType::Storage, message);
}

// The text does not reach the message, which uses it only for vendor errors; the code is what
// identifies a refusal.
StorageException NotReady() { return StorageException(StorageExceptionCode::StorageNotReady, "Unknown Vendor Error"); }

}  // namespace

void StorageHelper::InitIntegrator(const Config::StorageConfig& config) {
  _integrator = config.useSimulatedStore ? std::make_unique<Integrator::FakeStorageIntegrator>()
                                         : Integrator::StorageVendor::GetVendorIntegrator(config.vendorUsed);
  // The subscription and the completion slot are in place before Init, because Init itself raises
  // Initializing and would otherwise go unseen.
  subscriptions_.push_back(_integrator->OnStateChanged().Add([this](StorageState state) { ChangeState(state); }));
  SetIntegratorNotification(*this);
  _integrator->Init(config);
}

// The state is shared by all helpers, but only the event of the helper that called InitIntegrator
// is raised.
void StorageHelper::ChangeState(StorageState state) {
  StorageLog(Engine::LogType::Log, "State changed to " + StringFormat::ToText(state));
  _state = state;
  onStateChanged_.Invoke(state);
}

// Replaces the previous receiver. The helper is held by reference, so it must live until the slot
// points elsewhere.
void StorageHelper::SetIntegratorNotification(StorageHelper& helper) {
  if (_integrator) _integrator->OnTaskProcessed = [&helper](TaskCompletion status) { helper.OnTaskCompletion(status); };
}

void StorageHelper::LoadTasktoQueue(std::shared_ptr<StorageTask> task) {
  if (task) _taskQueue.push_back(std::move(task));
}

// The queue must not be empty. The count is taken before the first task is removed, and the
// counters are reset before it starts, because a refused task is counted at once.
void StorageHelper::RunQueue() {
  _isRunning = true;
  _taskCount = static_cast<int>(_taskQueue.size());
  _numOfTaskCompleted = _numOfTaskFailed = _numOfTaskPartiallyCompleted = 0;
  ProcessTaskInQueue();
  GeneralCoroutine::WaitUntilReady([this] { return !_isRunning; }, [this] { CompleteProcess(); });
}

void StorageHelper::ProcessTaskInQueue() {
  _currentTask = std::move(_taskQueue.front());
  _taskQueue.pop_front();
  // Set before the task starts, because a refused task or an invalid path clears it within the
  // call. Setting it afterwards would leave the wait below stuck.
  _isDoingTask = true;
  ProcessTask(_currentTask);
  // Both conditions are needed: completion clears _isDoingTask while the store is still busy, and
  // Ready follows a frame later. Without the state check DoProcess would refuse the next task.
  GeneralCoroutine::WaitUntilReady([this] { return !_isDoingTask && _state == StorageState::Ready; }, [this] {
    if (_taskQueue.empty()) {
      _currentTask.reset();
      // Releases the wait in RunQueue, which then calls CompleteProcess.
      _isRunning = false;
      return;
    }
    ProcessTaskInQueue();
  });
}

// The casts are unchecked, so Mode() must match the task's real class. Each lambda holds the task
// by shared pointer, and OnFailed is also passed separately for the case where the operation is
// not run.
void StorageHelper::ProcessTask(const std::shared_ptr<StorageTask>& task) {
  switch (task->Mode()) {
    case StorageAction::DeleteFile: {
      auto remove = std::static_pointer_cast<DeleteTask>(task);
      DoProcess(StorageAction::DeleteFile, [remove] { _integrator->DeleteFile(remove->Path, remove->OnComplete, remove->OnFailed); },
                remove->OnFailed);
      return;
    }
    case StorageAction::DownloadByte: {
      auto download = std::static_pointer_cast<DownloadTask>(task);
      DoProcess(StorageAction::DownloadByte, [download] {
        _integrator->DownloadByte(download->Path, download->OnByteComplete, download->OnFailed, download->OnProcess);
      }, download->OnFailed);
      return;
    }
    case StorageAction::UploadByte: {
      auto upload = std::static_pointer_cast<UploadTask>(task);
      DoProcess(StorageAction::UploadByte, [upload] {
        _integrator->UploadByte(upload->Data, upload->Path, upload->CustomMetadata, upload->OnComplete, upload->OnFailed,
                                upload->OnProcess);
      }, upload->OnFailed);
      return;
    }
    default: ProcessBulkTask(std::static_pointer_cast<BulkStorageTask>(task)); return;
  }
}

void StorageHelper::ProcessBulkTask(const std::shared_ptr<BulkStorageTask>& task) {
  auto bulk = std::make_shared<StorageBulkHelper>(task->OnComplete, task->OnFailed, task->OnPartialCompletion);
  // From here on the back end's results count for the bulk helper; this helper's _isDoingTask
  // stays set, so its own queue stands still until the bulk run ends.
  SetIntegratorNotification(*bulk);
  for (const auto& single : task->Tasks) bulk->LoadTasktoQueue(single);
  bulk->StartProcessing();
  // The lambdas keep the bulk helper alive. The status is the one its CompleteProcess sets, so the
  // wait registered earlier in its RunQueue has to fire before this one.
  GeneralCoroutine::WaitUntilReady([bulk] { return !bulk->IsRunning(); }, [this, bulk] {
    OnTaskCompletion(bulk->CompletionStatus());
    // Takes the slot back; otherwise the next single task would report to the finished bulk helper
    // and this queue would wait on.
    SetIntegratorNotification(*this);
  });
}

void StorageHelper::DoProcess(StorageAction action, const std::function<void()>& operation, const OnStorageFailed& onFailed) {
  if (_state == StorageState::Ready) {
    StorageLog(Engine::LogType::Log, "Processing " + StringFormat::ToText(action));
    operation();
    return;
  }
  StorageLog(Engine::LogType::Warning, "Failed to " + StringFormat::ToText(action) + " because Storage is not Ready");
  // The back end was not called, so no completion will arrive for a refused queued task; it is
  // ended and counted here instead.
  _isDoingTask = false;
  ++_numOfTaskFailed;
  if (onFailed) onFailed(NotReady());
}

void StorageHelper::OnTaskCompletion(TaskCompletion status) {
  switch (status) {
    case TaskCompletion::Failed: ++_numOfTaskFailed; break;
    case TaskCompletion::Partial: ++_numOfTaskPartiallyCompleted; break;
    case TaskCompletion::Completed: ++_numOfTaskCompleted; break;
  }
  _isDoingTask = false;
}

void StorageHelper::FailQueuedTasks() {
  // The queue is emptied into a local first, so a failure callback that queues a new task neither
  // disturbs the loop nor has that task refused. The clear gives the moved-from queue a known
  // state.
  std::deque<std::shared_ptr<StorageTask>> refused = std::move(_taskQueue);
  _taskQueue.clear();
  for (const auto& task : refused) {
    StorageLog(Engine::LogType::Warning,
               "Failed to " + StringFormat::ToText(task->Mode()) + " because Storage is not Ready");
    if (task->OnFailed) task->OnFailed(NotReady());
  }
}

void StorageHelper::UploadMetadata(const std::string& path, std::map<std::string, std::string> customMetadata,
                                   OnStorageComplete onComplete, OnStorageFailed onFailed) {
  // Capturing by reference works because DoProcess runs the operation before it returns. onFailed
  // is copied, not moved, since DoProcess still refers to it.
  DoProcess(StorageAction::UploadMetadata, [&] {
    _integrator->UploadMetadata(path, std::move(customMetadata), std::move(onComplete), onFailed);
  }, onFailed);
}

void StorageHelper::DownloadMetadata(const std::string& path, OnStorageComplete onComplete, OnStorageFailed onFailed) {
  DoProcess(StorageAction::DownloadMetadata, [&] { _integrator->DownloadMetadata(path, std::move(onComplete), onFailed); },
            onFailed);
}

// Partial results are not listed: three tasks with two completed and one partial read "(3 Tasks) :
// 2 Successful, 0 Failed".
std::string StorageHelper::CountText() const {
  return "(" + std::to_string(_taskCount) + " Tasks) : " + std::to_string(_numOfTaskCompleted) + " Successful, " +
         std::to_string(_numOfTaskFailed) + " Failed";
}

}  // namespace Halvex::Framework::Storage
