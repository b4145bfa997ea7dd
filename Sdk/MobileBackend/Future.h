#pragma once
// The mobile back end's asynchronous result: pending until the back end completes it, then
// completed with a result, faulted with an error, or cancelled. Continuations run when it
// completes (at once when it already has). The stand-in completes every task on the main
// thread, inside a frame's routine step or inside the call that started it.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Sdk::MobileBackend {

enum class TaskStatus { Pending, Completed, Faulted, Canceled };

template <class T>
class Future {
 public:
  using Continuation = std::function<void(const Future&)>;

  /// A pending task; its creator keeps a copy to complete it.
  Future() : state_(std::make_shared<State>()) {}

  TaskStatus Status() const { return state_->status; }
  /// True once the task ended, whichever way.
  bool IsCompleted() const { return state_->status != TaskStatus::Pending; }
  bool IsFaulted() const { return state_->status == TaskStatus::Faulted; }
  bool IsCanceled() const { return state_->status == TaskStatus::Canceled; }
  /// The result of a task that completed; a default value otherwise.
  const T& Result() const { return state_->result; }
  /// The back end's error code and message of a faulted task.
  int ErrorCode() const { return state_->errorCode; }
  const std::string& ErrorMessage() const { return state_->errorMessage; }

  void ContinueWith(Continuation continuation) const {
    if (IsCompleted()) {
      continuation(*this);
      return;
    }
    state_->continuations.push_back(std::move(continuation));
  }

  // Completion, for the back end. A task completes once; later calls are ignored.
  void Complete(T result) const {
    if (IsCompleted()) return;
    state_->result = std::move(result);
    Finish(TaskStatus::Completed);
  }
  void Fault(int errorCode, std::string message) const {
    if (IsCompleted()) return;
    state_->errorCode = errorCode;
    state_->errorMessage = std::move(message);
    Finish(TaskStatus::Faulted);
  }
  void Cancel() const {
    if (IsCompleted()) return;
    Finish(TaskStatus::Canceled);
  }

 private:
  struct State {
    TaskStatus status = TaskStatus::Pending;
    T result{};
    int errorCode = 0;
    std::string errorMessage;
    std::vector<Continuation> continuations;
  };

  void Finish(TaskStatus status) const {
    state_->status = status;
    std::vector<Continuation> continuations = std::move(state_->continuations);
    state_->continuations.clear();
    for (const Continuation& continuation : continuations) continuation(*this);
  }

  std::shared_ptr<State> state_;
};

}  // namespace Sdk::MobileBackend
