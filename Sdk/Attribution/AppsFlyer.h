#pragma once
// The attribution SDK. On the desktop nothing leaves the process: the start-up and every event
// are recorded for tests to read. Main thread only.
#include <string>
#include <utility>
#include <vector>

namespace Sdk::Attribution {

/// Event values in the order they were given.
using EventValues = std::vector<std::pair<std::string, std::string>>;

struct EventRecord {
  std::string name;
  EventValues values;
  /// Whether the SDK had been started when the event was sent (it keeps earlier ones until then).
  bool afterStart = false;
};

class AppsFlyer {
 public:
  AppsFlyer() = delete;

  static void InitSDK(const std::string& devKey, const std::string& appId);
  static void StartSDK();
  static void SendEvent(const std::string& name, const EventValues& values);

  static int InitCount();
  static int StartCount();
  static const std::string& DevKey();
  static const std::string& AppId();
  static bool IsStarted();
  static const std::vector<EventRecord>& Events();
  static void Reset();
};

}  // namespace Sdk::Attribution
