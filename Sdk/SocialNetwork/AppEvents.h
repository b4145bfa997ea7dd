#pragma once
// The social network's app events. On the desktop nothing leaves the process: every event is
// recorded in order for tests to read and appended to the "SocialNetwork" journal in the data
// folder. Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Sdk::SocialNetwork {

using AppEventValue = std::variant<bool, std::int64_t, double, std::string>;
/// Parameters in the order they were given.
using AppEventParameters = std::vector<std::pair<std::string, AppEventValue>>;

struct AppEventRecord {
  std::string name;
  std::optional<float> valueToSum;
  /// None for an event sent without parameters.
  std::optional<AppEventParameters> parameters;
};

class AppEvents {
 public:
  AppEvents() = delete;

  static void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                          const std::optional<AppEventParameters>& parameters);

  static const std::vector<AppEventRecord>& Events();
  static void Reset();
};

}  // namespace Sdk::SocialNetwork
