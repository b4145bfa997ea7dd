#pragma once
// The file store's queue runner: one task at a time, in submission order, each dispatched
// only while the shared store is Ready. The store state and the back end are shared by every
// helper of the process; the main helper runs the manager's queue, a bulk helper the tasks of
// one bulk task.
#include <deque>
#include <memory>
#include <string>

#include "Engine/Core/Event.h"
#include "Framework/Package/Storage/Config/StorageConfig.h"
#include "Framework/Package/Storage/Integrator/StorageIntegrator.h"
#include "Framework/Package/Storage/StorageTask.h"

namespace Halvex::Framework::Storage {

class StorageHelper {
 public:
  StorageHelper() = default;
  virtual ~StorageHelper() = default;
  StorageHelper(const StorageHelper&) = delete;
  StorageHelper& operator=(const StorageHelper&) = delete;

  /// The shared store state.
  static StorageState State() { return _state; }
  /// The shared back end; null before InitIntegrator.
  static Integrator::StorageIntegrator* BackEnd() { return _integrator.get(); }

  bool IsReady() const { return _state == StorageState::Ready; }
  bool IsTaskQueueEmpty() const { return _taskQueue.empty(); }
  bool IsRunning() const { return _isRunning; }
  /// Tasks queued and not started.
  std::size_t QueueLength() const { return _taskQueue.size(); }
  TaskCompletion CompletionStatus() const { return _completionStatus; }
  Engine::Event<StorageState>& OnStateChanged() { return onStateChanged_; }

  /// Creates the shared back end from the settings, follows its states and takes its completions.
  void InitIntegrator(const Config::StorageConfig& config);
  void LoadTasktoQueue(std::shared_ptr<StorageTask> task);
  /// Counts one more task into the run in progress.
  void CountLateTask() { ++_taskCount; }
  virtual void StartProcessing() = 0;
  virtual void CompleteProcess() = 0;

  /// Outside the queue, through the readiness gate.
  void UploadMetadata(const std::string& path, std::map<std::string, std::string> customMetadata,
                      OnStorageComplete onComplete, OnStorageFailed onFailed);
  void DownloadMetadata(const std::string& path, OnStorageComplete onComplete, OnStorageFailed onFailed);

  /// The back end's completion slot.
  void OnTaskCompletion(TaskCompletion status);
  /// Fails every queued task with StorageNotReady, without running it.
  void FailQueuedTasks();

 protected:
  /// Sets the helper running, resets its counters and runs its queue to the end.
  void RunQueue();
  std::string CountText() const;
  /// Points the back end's completion slot at `helper`.
  static void SetIntegratorNotification(StorageHelper& helper);

  int _taskCount = 0;
  int _numOfTaskCompleted = 0;
  int _numOfTaskFailed = 0;
  int _numOfTaskPartiallyCompleted = 0;
  bool _isRunning = false;
  bool _isDoingTask = false;
  TaskCompletion _completionStatus = TaskCompletion::Completed;

 private:
  void ProcessTaskInQueue();
  void ProcessTask(const std::shared_ptr<StorageTask>& task);
  void ProcessBulkTask(const std::shared_ptr<BulkStorageTask>& task);
  /// Runs `operation` when the store is Ready; otherwise fails the task with StorageNotReady.
  void DoProcess(StorageAction action, const std::function<void()>& operation, const OnStorageFailed& onFailed);
  void ChangeState(StorageState state);

  static inline StorageState _state = StorageState::NotInitialized;
  static inline std::unique_ptr<Integrator::StorageIntegrator> _integrator;

  Engine::Event<StorageState> onStateChanged_;
  std::shared_ptr<StorageTask> _currentTask;
  std::deque<std::shared_ptr<StorageTask>> _taskQueue;
  std::vector<Engine::Subscription> subscriptions_;
};

}  // namespace Halvex::Framework::Storage
