#include "Sdk/MobileBackend/RemoteConfig.h"

#include <utility>

#include "Sdk/MobileBackend/Latency.h"

namespace Sdk::MobileBackend {

namespace {

constexpr int kErrorFetchFailed = 1;

struct RemoteConfigScript {
  RemoteConfig::Values answer;
  bool fails = false;
  float latency = 0.0f;
  int fetches = 0;
  LastFetchStatus lastStatus = LastFetchStatus::Pending;
  RemoteConfig::Values fetched;
  RemoteConfig::Values active;
  // Tells a fetch that ends after a Reset that it belongs to an earlier back end.
  int generation = 0;
};

RemoteConfigScript& Script() {
  static RemoteConfigScript script;
  return script;
}

}  // namespace

Future<bool> RemoteConfig::FetchAsync() {
  RemoteConfigScript& script = Script();
  ++script.fetches;
  script.lastStatus = LastFetchStatus::Pending;
  Future<bool> task;
  const int generation = script.generation;
  Latency::After(script.latency, [task, generation, answer = script.answer, fails = script.fails] {
    RemoteConfigScript& current = Script();
    if (current.generation != generation) return;
    if (fails) {
      current.lastStatus = LastFetchStatus::Failure;
      task.Fault(kErrorFetchFailed, "The remote configuration could not be fetched.");
      return;
    }
    current.fetched = answer;
    current.lastStatus = LastFetchStatus::Success;
    task.Complete(true);
  });
  return task;
}

LastFetchStatus RemoteConfig::GetLastFetchStatus() { return Script().lastStatus; }

Future<bool> RemoteConfig::ActivateAsync() {
  Script().active = Script().fetched;
  Future<bool> task;
  task.Complete(true);
  return task;
}

RemoteConfig::Values RemoteConfig::AllValues() { return Script().active; }

void RemoteConfig::SetAnswer(Values values, float delaySeconds) {
  Script().answer = std::move(values);
  Script().fails = false;
  Script().latency = delaySeconds;
}

void RemoteConfig::SetFailure(float delaySeconds) {
  Script().fails = true;
  Script().latency = delaySeconds;
}

void RemoteConfig::SetNeverAnswers() { Script().latency = Latency::kNever; }

int RemoteConfig::FetchCount() { return Script().fetches; }

void RemoteConfig::Reset() {
  const int generation = Script().generation + 1;
  Script() = RemoteConfigScript{};
  Script().generation = generation;
}

}  // namespace Sdk::MobileBackend
