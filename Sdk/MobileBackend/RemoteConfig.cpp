/*
 * Runs a fetch-then-activate cycle over one process-wide state: a fetch fills `fetched`, and
 * activation copies that into `active`, which is what callers read. A scripted fetch answers after
 * the set latency; an unscripted one takes the settings' defaults at once or requests a document.
 * These paths meet in EndFetch, which records the outcome and settles the task. Reset raises the
 * generation number, so fetches begun earlier no longer touch the state.
 */
#include "Sdk/MobileBackend/RemoteConfig.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Net/WebRequest.h"
#include "Engine/Storage/Resources.h"
#include "Sdk/MobileBackend/Latency.h"

namespace Sdk::MobileBackend {

namespace {

constexpr int kErrorFetchFailed = 1;

struct RemoteConfigScript {
  // Unscripted fetches follow the settings resource.
  bool scripted = false;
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

// Ends the fetch of `generation` unless a Reset came in between.
void EndFetch(const Future<bool>& task, int generation, const std::optional<RemoteConfig::Values>& values) {
  RemoteConfigScript& current = Script();
  // A stale fetch changes neither the status nor the values, and its task is left unsettled.
  if (current.generation != generation) return;
  if (!values) {
    // A failure leaves `fetched` alone, so a later activation still applies the last good values.
    current.lastStatus = LastFetchStatus::Failure;
    task.Fault(kErrorFetchFailed, "The remote configuration could not be fetched.");
    return;
  }
  current.fetched = *values;
  // Set before the task completes, so that a continuation run by Complete already sees Success.
  current.lastStatus = LastFetchStatus::Success;
  task.Complete(true);
}

struct StandInSettings {
  std::string documentUrl;
  RemoteConfig::Values defaults;
};

// A missing or malformed resource yields empty settings, and FetchAsync then succeeds with no
// values.
StandInSettings LoadSettings() {
  StandInSettings settings;
  const std::optional<std::string> text = Engine::Resources::LoadText(RemoteConfig::SETTINGS_PATH);
  if (!text) return settings;
  // With exceptions switched off, bad JSON gives a discarded value, which fails the is_object
  // check below.
  const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
  if (!json.is_object()) {
    Engine::Log::Warning(std::string("The remote configuration stand-in's settings are not a JSON object: ") +
                         RemoteConfig::SETTINGS_PATH);
    return settings;
  }
  if (const auto url = json.find("documentUrl"); url != json.end() && url->is_string()) {
    settings.documentUrl = url->get<std::string>();
  }
  if (const auto defaults = json.find("defaults"); defaults != json.end()) {
    // Dumped and parsed again so that defaults follow the same rule as a document; anything but an
    // object gives no values.
    settings.defaults = RemoteConfig::ParseDocument(defaults->dump()).value_or(RemoteConfig::Values{});
  }
  return settings;
}

void FetchDocument(const std::string& url, const Future<bool>& task, int generation) {
  std::shared_ptr<Engine::WebRequest> request = Engine::WebRequest::Get(url);
  request->SetTimeout(RemoteConfig::kDocumentTimeoutSeconds);
  request->completed().AddForever([task, generation, url](Engine::WebRequest& done) {
    std::optional<RemoteConfig::Values> values;
    // `values` stays empty both for a failed request and for a body that is not an object, so both
    // end as a failed fetch.
    if (done.result() == Engine::WebRequestResult::Success) values = RemoteConfig::ParseDocument(done.text());
    if (!values) {
      Engine::Log::Warning("The remote configuration document at " + url + " could not be used (" +
                           Engine::WebRequestResultName(done.result()) + ", HTTP " +
                           std::to_string(done.responseCode()) + ").");
    }
    EndFetch(task, generation, values);
  });
  request->Send();
}

}  // namespace

std::optional<RemoteConfig::Values> RemoteConfig::ParseDocument(const std::string& text) {
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  Values values;
  // For example, {"a":"x","b":1.5} gives a = x and b = 1.5; dumping a string would have kept its
  // quotes.
  for (const auto& [key, value] : json.items()) values[key] = value.is_string() ? value.get<std::string>() : value.dump();
  return values;
}

Future<bool> RemoteConfig::FetchAsync() {
  RemoteConfigScript& script = Script();
  ++script.fetches;
  script.lastStatus = LastFetchStatus::Pending;
  Future<bool> task;
  const int generation = script.generation;
  if (!script.scripted) {
    StandInSettings settings = LoadSettings();
    if (settings.documentUrl.empty()) {
      // Ends before the task is returned, so the caller receives it already completed.
      EndFetch(task, generation, settings.defaults);
    } else {
      FetchDocument(settings.documentUrl, task, generation);
    }
    return task;
  }
  // Answer and outcome are copied now; scripting changed during the delay affects later fetches.
  Latency::After(script.latency, [task, generation, answer = script.answer, fails = script.fails] {
    EndFetch(task, generation, fails ? std::nullopt : std::optional<Values>(answer));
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
  Script().scripted = true;
  Script().answer = std::move(values);
  Script().fails = false;
  Script().latency = delaySeconds;
}

void RemoteConfig::SetFailure(float delaySeconds) {
  Script().scripted = true;
  Script().fails = true;
  Script().latency = delaySeconds;
}

void RemoteConfig::SetNeverAnswers() {
  Script().scripted = true;
  Script().latency = Latency::kNever;
}

int RemoteConfig::FetchCount() { return Script().fetches; }

void RemoteConfig::Reset() {
  // Read before the state is replaced, which would set it back to 0 and let an old fetch match
  // again.
  const int generation = Script().generation + 1;
  Script() = RemoteConfigScript{};
  Script().generation = generation;
}

}  // namespace Sdk::MobileBackend
