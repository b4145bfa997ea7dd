/*
 * Keeps the service's switches, events and transactions in one static record and mirrors each
 * accepted call to the "EngineServices" journal. An event or transaction first has to pass the
 * enabled switch, then goes into memory, and last to the journal. The switch starts off, so
 * SetEnabled(true) must come before anything is recorded.
 */
#include "Sdk/EngineServices/Analytics.h"

#include <type_traits>

#include "Engine/Core/Clock.h"
#include "Sdk/Common/EventJournal.h"

namespace Sdk::EngineServices {

namespace {
void Journal(const std::string& name, const std::optional<EventData>& data) {
  nlohmann::ordered_json line = {{"time", Engine::DeviceClock::UtcNowMilliseconds()}, {"event", name}};
  if (data) {
    // An empty parameter list still writes "data": {}, while an event sent without parameters gets
    // no "data" key. A name given twice keeps its last value in the journal line, though the
    // record in memory holds both entries.
    line["data"] = Common::EventJournal::Object(*data);
  }
  Common::EventJournal::Append("EngineServices", line);
}

struct Record {
  bool enabled = false;
  bool deviceStats = false;
  bool performanceReporting = false;
  std::vector<CustomEventRecord> events;
  std::vector<TransactionRecord> transactions;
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
  Journal(name, std::nullopt);
}

void Analytics::CustomEvent(const std::string& name, const EventData& data) {
  if (!TheRecord().enabled) return;
  TheRecord().events.push_back({name, data});
  Journal(name, data);
}

void Analytics::Transaction(const std::string& productId, const std::string& amount, const std::string& currency) {
  if (!TheRecord().enabled) return;
  TheRecord().transactions.push_back({productId, amount, currency});
  Common::EventJournal::Append("EngineServices", {{"time", Engine::DeviceClock::UtcNowMilliseconds()},
                                                   {"transaction", productId},
                                                   {"amount", amount},
                                                   {"currency", currency}});
}

const std::vector<TransactionRecord>& Analytics::Transactions() { return TheRecord().transactions; }

// The reference is to the live list, so later events show up in it, but references to its elements
// may dangle once another event is recorded or Reset runs.
const std::vector<CustomEventRecord>& Analytics::Events() { return TheRecord().events; }

std::vector<CustomEventRecord> Analytics::EventsNamed(const std::string& name) {
  std::vector<CustomEventRecord> named;
  for (const CustomEventRecord& event : TheRecord().events) {
    if (event.name == name) named.push_back(event);
  }
  return named;
}

// Turns the switches off again as well, so a test has to enable the service after each reset.
void Analytics::Reset() { TheRecord() = Record{}; }

}  // namespace Sdk::EngineServices
