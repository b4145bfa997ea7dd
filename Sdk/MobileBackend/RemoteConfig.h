#pragma once
// The mobile back end's remote configuration: a fetch, its last status, activation and the
// activated key-value pairs. The stand-in answers a fetch with what the test scripted, after
// the scripted real-time delay, or never.
#include <map>
#include <string>

#include "Sdk/MobileBackend/Future.h"

namespace Sdk::MobileBackend {

enum class LastFetchStatus { Success, Failure, Pending };

class RemoteConfig {
 public:
  using Values = std::map<std::string, std::string>;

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
  /// Back to a back end that answers at once with no values, nothing fetched or active.
  static void Reset();
};

}  // namespace Sdk::MobileBackend
