/*
 * Runs the tasks of one bulk task through the inherited queue and reduces their counts to a single
 * outcome, callback and log line. CompleteProcess is called by the wait that RunQueue sets up,
 * once the queue has drained.
 */
#include "Framework/Package/Storage/StorageBulkHelper.h"

#include "Framework/Package/Core/FrameworkLog.h"

namespace Halvex::Framework::Storage {

void StorageBulkHelper::StartProcessing() {
  // RunQueue takes the front task unchecked, so an empty queue must stop here.
  if (IsRunning() || IsTaskQueueEmpty()) return;
  RunQueue();
}

void StorageBulkHelper::CompleteProcess() {
  std::string outcome;
  // With three tasks, 3 completed gives Completed, 3 failed gives Failed, and 2 completed with 1
  // failed gives Partial.
  if (_taskCount == _numOfTaskCompleted) {
    _completionStatus = TaskCompletion::Completed;
    outcome = "Task Completed ";
    if (_onComplete) _onComplete();
  } else if (_taskCount == _numOfTaskFailed) {
    _completionStatus = TaskCompletion::Failed;
    outcome = "Task Failed ";
    if (_onFailed) _onFailed(StorageException(StorageExceptionCode::AllTaskFailed, "Unknown Vendor Error"));
  } else {
    _completionStatus = TaskCompletion::Partial;
    outcome = "Task Partial Success ";
    if (_onPartial) _onPartial();
  }
  Core::FrameworkLog(Engine::LogType::Log, Core::PackageType::Storage, " " + outcome + CountText());
}

}  // namespace Halvex::Framework::Storage
