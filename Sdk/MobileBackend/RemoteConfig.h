#pragma once
// The mobile back end's remote configuration: a fetch, its last status, activation and the
// activated key-value pairs. The stand-in answers a fetch with what the test scripted, after
// the scripted real-time delay, or never. Unscripted, it reads its settings resource
// (SETTINGS_PATH): a values document fetched over HTTP from `documentUrl` when one is given,
// else its `defaults`. The document is one JSON object; a string member is taken as it
// stands, any other member as its JSON text.
#include <map>
#include <optional>
#include <string>

#include "Sdk/MobileBackend/Future.h"

namespace Sdk::MobileBackend {

enum class LastFetchStatus { Success, Failure, Pending };

class RemoteConfig {
 public:
  using Values = std::map<std::string, std::string>;
  static constexpr const char* SETTINGS_PATH = "_MobileBackend_/RemoteConfig";
  /// Seconds an HTTP fetch of the document may take before it fails.
  static constexpr double kDocumentTimeoutSeconds = 10.0;

  /// The values of a document, or none when it is not one JSON object.
  static std::optional<Values> ParseDocument(const std::string& text);

  /// Starts a fetch; LastFetchStatus is Pending until it ends.
  static Future<bool> FetchAsync();
  static LastFetchStatus GetLastFetchStatus();
  /// Makes the last fetched values the active ones.
  static Future<bool> ActivateAsync();
  /// The active values, read now.
  static Values AllValues();

  // Scripting of the next fetches (see Latency for the delay).
  static void SetAnswer(Values values, float delaySeconds);
  static void SetFailure(float delaySeconds);
  static void SetNeverAnswers();
  static int FetchCount();
  /// Back to the unscripted back end (its settings resource), nothing fetched or active.
  static void Reset();
};

}  // namespace Sdk::MobileBackend
