/*
 * Answers dependency checks from a script kept in a static record. A check counts itself, copies
 * the scripted status and lets Latency decide when its task completes, so the setters must be
 * called before the check they are meant for.
 */
#include "Sdk/MobileBackend/App.h"

#include "Sdk/MobileBackend/Latency.h"

namespace Sdk::MobileBackend {

namespace {

struct AppScript {
  DependencyStatus status = DependencyStatus::Available;
  float latency = 0.0f;
  int checks = 0;
};

AppScript& Script() {
  static AppScript script;
  return script;
}

}  // namespace

std::string_view DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  // Reached only by a value outside the enumerators, such as one cast from a number.
  return "UnavailableOther";
}

Future<DependencyStatus> App::CheckAndFixDependenciesAsync() {
  ++Script().checks;
  Future<DependencyStatus> task;
  const DependencyStatus status = Script().status;
  // The lambda's copy of the task shares its state with the returned one, so completing it
  // completes both. At latency 0 the caller gets a task that has already ended.
  Latency::After(Script().latency, [task, status] { task.Complete(status); });
  return task;
}

void App::SetDependencyStatus(DependencyStatus status) { Script().status = status; }
void App::SetLatency(float seconds) { Script().latency = seconds; }
int App::CheckCount() { return Script().checks; }
void App::Reset() { Script() = AppScript{}; }

}  // namespace Sdk::MobileBackend
