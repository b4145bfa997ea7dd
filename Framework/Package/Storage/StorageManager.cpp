/*
 * Turns each public request into a task object and sends it through one submission step, which
 * either refuses it at once or hands it to the main queue. Init has to come first: it settles the
 * timeout, builds the queue and forwards the queue's state changes to this manager's own event. A
 * submission that finds the store not Ready also starts a timer, and if the store is still unset
 * or initialising when that ends, the queued tasks are failed. A refusal reaches the caller
 * through the task's failure callback before the request returns.
 */
#include "Framework/Package/Storage/StorageManager.h"

#include <cmath>
#include <utility>

#include "Engine/Core/Log.h"
#include "Framework/Package/Core/GeneralCoroutine.h"
#include "Framework/Package/Core/StringFormat.h"
#include "Framework/Package/Storage/Config/StorageConfig.h"
#include "Framework/Package/Storage/StorageMainHelper.h"
#include "Framework/Package/Storage/StorageDebug.h"
#include "Sdk/MobileBackend/Storage.h"

namespace Halvex::Framework::Storage {

namespace {

using Core::PackageType;

/// The path of a single task; none for a bulk task.
const std::string* PathOf(const StorageTask& task) {
  // Each single task's constructor sets its own mode, so the mode alone tells which static_cast is
  // valid.
  switch (task.Mode()) {
    case StorageAction::UploadByte: return &static_cast<const UploadTask&>(task).Path;
    case StorageAction::DownloadByte: return &static_cast<const DownloadTask&>(task).Path;
    case StorageAction::DeleteFile: return &static_cast<const DeleteTask&>(task).Path;
    default: return nullptr;
  }
}

// Moves the pointers out of the by-value vector, in order, into the container type that the bulk
// task constructors take.
template <class T>
std::deque<std::shared_ptr<T>> ToQueue(std::vector<std::shared_ptr<T>> tasks) {
  return std::deque<std::shared_ptr<T>>(std::make_move_iterator(tasks.begin()), std::make_move_iterator(tasks.end()));
}

}  // namespace

// Constructor and destructor are defined here because destroying the unique_ptr member needs the
// complete helper type, which the header only forward-declares.
StorageManager::StorageManager() = default;
StorageManager::~StorageManager() = default;

void StorageManager::Init() {
  // A repeated call ends here, so the helper is built and subscribed to only once.
  if (_isInitialized) return;
  _isInitialized = true;
  const Config::StorageConfig* asset = Config::StorageConfig::Instance();
  // Works on a copy, and a missing asset gives a default config, so nothing below has to deal with
  // null.
  const Config::StorageConfig config = asset != nullptr ? *asset : Config::StorageConfig{};
  // Zero, negative, infinite and NaN timeouts are replaced by the default; 12.5, for example, is
  // kept.
  _readyTimeout = std::isfinite(config.readyTimeout) && config.readyTimeout > 0.0f ? config.readyTimeout
                                                                                   : Config::StorageConfig::DEFAULT_READY_TIMEOUT;
  _helper = std::make_unique<StorageMainHelper>();
  // Subscribed before InitIntegrator, so that states raised while the store starts up reach this
  // manager's listeners too. The subscription's member is declared after _helper and is therefore
  // destroyed before it.
  subscriptions_.push_back(_helper->OnStateChanged().Add([this](StorageState state) { onStateChanged_.Invoke(state); }));
  _helper->InitIntegrator(config);
  StorageDebug().Init();
}

// The state is static in StorageHelper, so this can be asked before Init, when there is no helper.
StorageState StorageManager::State() const { return StorageHelper::State(); }

void StorageManager::UploadByte(Bytes data, const std::string& path, CustomMetadata customMetadata,
                                OnStorageComplete onComplete, OnStorageFailed onFailed, OnStorageProcess onProcess) {
  StartProcessing(std::make_shared<UploadTask>(std::move(data), path, std::move(customMetadata), std::move(onComplete),
                                               std::move(onFailed), std::move(onProcess)));
}

void StorageManager::UploadByte(Bytes data, const std::string& path, OnStorageComplete onComplete,
                                OnStorageFailed onFailed) {
  UploadByte(std::move(data), path, std::nullopt, std::move(onComplete), std::move(onFailed), {});
}

void StorageManager::DownloadByte(const std::string& path, OnByteComplete onComplete, OnStorageFailed onFailed,
                                  OnStorageProcess onProcess) {
  StartProcessing(std::make_shared<DownloadTask>(path, std::move(onComplete), std::move(onFailed), std::move(onProcess)));
}

void StorageManager::DeleteFile(const std::string& path, OnStorageCallback onComplete, OnStorageFailed onFailed) {
  StartProcessing(std::make_shared<DeleteTask>(path, std::move(onComplete), std::move(onFailed)));
}

void StorageManager::UploadBulk(OnStorageCallback onBulkComplete, OnStorageFailed onBulkFailed,
                                OnStorageCallback onBulkPartialCompletion, std::vector<std::shared_ptr<UploadTask>> tasks) {
  // The queue can be a local: the bulk task copies the pointers out of it during construction and
  // does not keep its address.
  const auto queue = ToQueue(std::move(tasks));
  StartProcessing(std::make_shared<UploadBulkTask>(&queue, std::move(onBulkComplete), std::move(onBulkFailed),
                                                   std::move(onBulkPartialCompletion)));
}

void StorageManager::DownloadBulk(OnStorageCallback onBulkComplete, OnStorageFailed onBulkFailed,
                                  OnStorageCallback onBulkPartialCompletion,
                                  std::vector<std::shared_ptr<DownloadTask>> tasks) {
  const auto queue = ToQueue(std::move(tasks));
  StartProcessing(std::make_shared<DownloadBulkTask>(&queue, std::move(onBulkComplete), std::move(onBulkFailed),
                                                     std::move(onBulkPartialCompletion)));
}

void StorageManager::DeleteBulk(OnStorageCallback onBulkComplete, OnStorageFailed onBulkFailed,
                                OnStorageCallback onBulkPartialCompletion, std::vector<std::shared_ptr<DeleteTask>> tasks) {
  const auto queue = ToQueue(std::move(tasks));
  StartProcessing(std::make_shared<DeleteBulkTask>(&queue, std::move(onBulkComplete), std::move(onBulkFailed),
                                                   std::move(onBulkPartialCompletion)));
}

void StorageManager::StartProcessing(std::shared_ptr<StorageTask> task) {
  // A null task is dropped silently, as there is no callback to report through.
  if (!task) return;
  const std::string action = Core::StringFormat::ToText(task->Mode());
  if (!_isInitialized) {
    LogWarning(PackageType::Storage, "Failed to " + action + " because Storage is not Initialized");
    // Runs inside the caller's own call; before Init there is no helper that could hold the task.
    if (task->OnFailed) task->OnFailed(StorageException(StorageExceptionCode::PackageNotInitialized, "Unknown Vendor Error"));
    return;
  }
  // Paths are built from account ids and news headers that come from outside; one that could
  // leave the store is refused here rather than handed to the store.
  std::string reason;
  if (const std::string* path = PathOf(*task); path != nullptr && !::Sdk::MobileBackend::Storage::IsValidPath(*path, &reason)) {
    Engine::Log::Error("File store refused to " + action + ": " + reason + ".");
    if (task->OnFailed) task->OnFailed(StorageException(StorageExceptionCode::IntegratorVendorError, "Invalid path: " + reason));
    return;
  }
  // Tested before StartProcessing, which may begin a run itself and would then make this task look
  // like a late one.
  if (_helper->IsRunning()) _helper->CountLateTask();
  _helper->LoadTasktoQueue(std::move(task));
  _helper->StartProcessing();
  // ProcessingData is not Ready either, so the watch can also start during a normal run; its
  // callback looks at the state again before failing anything.
  if (!IsReady()) WatchReadiness();
}

// Before Init there is no queue, and the task is released without a callback.
void StorageManager::LoadTasktoHelper(std::shared_ptr<StorageTask> task) {
  if (_helper) _helper->LoadTasktoQueue(std::move(task));
}

void StorageManager::WatchReadiness() {
  // One timer serves all waiting tasks. With a 10 second limit, a task submitted at 0 s and
  // another at 8 s share the timer that ends at 10 s, so the second may be failed after 2 s.
  if (_isWatchingReadiness) return;
  _isWatchingReadiness = true;
  Core::GeneralCoroutine::WaitForSeconds(
      _readyTimeout,
      [this] {
        // Cleared before tasks are failed, so that a failure callback which submits again can
        // start a new watch.
        _isWatchingReadiness = false;
        // A store between two tasks is Ready again within a frame; only one that never got
        // ready (or lost it for good) leaves callers waiting.
        const StorageState state = State();
        if (state == StorageState::NotInitialized || state == StorageState::Initializing) {
          _helper->FailQueuedTasks();
        }
      },
      true);
}

}  // namespace Halvex::Framework::Storage
