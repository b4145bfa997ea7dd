#include "Sdk/EngineServices/Analytics.h"

namespace Sdk::EngineServices {

namespace {
struct Record {
  bool enabled = false;
  bool deviceStats = false;
  bool performanceReporting = false;
  std::vector<CustomEventRecord> events;
};
Record& TheRecord() {
  static Record record;
  return record;
}
}  // namespace

void Analytics::SetEnabled(bool enabled) { TheRecord().enabled = enabled; }
void Analytics::SetDeviceStatsEnabled(bool enabled) { TheRecord().deviceStats = enabled; }
void Analytics::SetPerformanceReportingEnabled(bool enabled) { TheRecord().performanceReporting = enabled; }
bool Analytics::Enabled() { return TheRecord().enabled; }
bool Analytics::DeviceStatsEnabled() { return TheRecord().deviceStats; }
bool Analytics::PerformanceReportingEnabled() { return TheRecord().performanceReporting; }

void Analytics::CustomEvent(const std::string& name) {
  if (!TheRecord().enabled) return;
  TheRecord().events.push_back({name, std::nullopt});
}

void Analytics::CustomEvent(const std::string& name, const EventData& data) {
  if (!TheRecord().enabled) return;
  TheRecord().events.push_back({name, data});
}

const std::vector<CustomEventRecord>& Analytics::Events() { return TheRecord().events; }

std::vector<CustomEventRecord> Analytics::EventsNamed(const std::string& name) {
  std::vector<CustomEventRecord> named;
  for (const CustomEventRecord& event : TheRecord().events) {
    if (event.name == name) named.push_back(event);
  }
  return named;
}

void Analytics::Reset() { TheRecord() = Record{}; }

}  // namespace Sdk::EngineServices
