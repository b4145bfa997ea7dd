#pragma once
// The engine's analytics service. On the desktop nothing leaves the process: every event that
// reaches the service while it is enabled is recorded, in order, for tests to read (this is the
// sink that the framework's analytics events end in). Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Sdk::EngineServices {

/// A parameter value as the service takes it.
using EventValue = std::variant<bool, std::int64_t, double, std::string>;
/// Parameters in the order they were given.
using EventData = std::vector<std::pair<std::string, EventValue>>;

struct CustomEventRecord {
  std::string name;
  /// None for an event sent without parameters.
  std::optional<EventData> data;
};

struct TransactionRecord {
  std::string productId;
  /// The amount as decimal text, as the service's decimal takes it.
  std::string amount;
  std::string currency;
};

class Analytics {
 public:
  Analytics() = delete;

  static void SetEnabled(bool enabled);
  static void SetDeviceStatsEnabled(bool enabled);
  static void SetPerformanceReportingEnabled(bool enabled);
  static bool Enabled();
  static bool DeviceStatsEnabled();
  static bool PerformanceReportingEnabled();

  /// Dropped while the service is not enabled.
  static void CustomEvent(const std::string& name);
  static void CustomEvent(const std::string& name, const EventData& data);

  /// A store purchase; dropped while the service is not enabled.
  static void Transaction(const std::string& productId, const std::string& amount, const std::string& currency);

  static const std::vector<CustomEventRecord>& Events();
  static const std::vector<TransactionRecord>& Transactions();
  /// The recorded events called `name`, oldest first.
  static std::vector<CustomEventRecord> EventsNamed(const std::string& name);
  static void Reset();
};

}  // namespace Sdk::EngineServices
