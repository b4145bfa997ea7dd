/*
 * Holds back the start of the queue's run until the store is Ready, and logs the tally of a run.
 */
#include "Framework/Package/Storage/StorageMainHelper.h"

#include "Framework/Package/Core/FrameworkLog.h"
#include "Framework/Package/Core/GeneralCoroutine.h"

namespace Halvex::Framework::Storage {

void StorageMainHelper::StartProcessing() {
  Core::GeneralCoroutine::WaitUntilReady([] { return State() == StorageState::Ready; }, [this] {
    // Tested when the wait ends, since another submission's wait may by then have begun the run or
    // emptied the queue.
    if (IsRunning() || IsTaskQueueEmpty()) return;
    RunQueue();
  });
}

void StorageMainHelper::CompleteProcess() {
  Core::FrameworkLog(Engine::LogType::Log, Core::PackageType::Storage,
                     "Task Processed " + CountText() + " , " + std::to_string(_numOfTaskPartiallyCompleted) +
                         " Partial Completion");
}

}  // namespace Halvex::Framework::Storage
