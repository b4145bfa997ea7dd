#pragma once
// The mobile back end's analytics: events with typed parameters and user properties. On the
// desktop nothing leaves the process: every call is recorded in order for tests to read and
// appended to the "MobileBackend" journal in the data folder. Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Sdk::MobileBackend {

/// One event parameter: a whole number, a real number or a text.
struct Parameter {
  std::string name;
  std::variant<std::int64_t, double, std::string> value;

  friend bool operator==(const Parameter&, const Parameter&) = default;
};

struct LoggedEvent {
  std::string name;
  /// None for an event logged by name alone.
  std::optional<std::vector<Parameter>> parameters;
};

class Analytics {
 public:
  Analytics() = delete;

  static void LogEvent(const std::string& name);
  static void LogEvent(const std::string& name, const std::vector<Parameter>& parameters);
  static void SetUserProperty(const std::string& name, const std::string& value);

  static const std::vector<LoggedEvent>& Events();
  static const std::vector<std::pair<std::string, std::string>>& UserProperties();
  static void Reset();
};

}  // namespace Sdk::MobileBackend
