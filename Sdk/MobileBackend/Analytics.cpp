/*
 * Records events and user properties in one static record, then writes each call as a line to the
 * journal. There is no enabled switch, so nothing is dropped. Events lists and the journal keep
 * the order of the calls.
 */
#include "Sdk/MobileBackend/Analytics.h"

#include "Engine/Core/Clock.h"
#include "Sdk/Common/EventJournal.h"

namespace Sdk::MobileBackend {

namespace {
constexpr const char* kJournal = "MobileBackend";

struct Record {
  std::vector<LoggedEvent> events;
  std::vector<std::pair<std::string, std::string>> properties;
};
Record& TheRecord() {
  static Record record;
  return record;
}

nlohmann::ordered_json Line() { return {{"time", Engine::DeviceClock::UtcNowMilliseconds()}}; }
}  // namespace

void Analytics::LogEvent(const std::string& name) {
  TheRecord().events.push_back({name, std::nullopt});
  nlohmann::ordered_json line = Line();
  line["event"] = name;
  Common::EventJournal::Append(kJournal, line);
}

void Analytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
  TheRecord().events.push_back({name, parameters});
  nlohmann::ordered_json line = Line();
  line["event"] = name;
  // The empty object is made first so that an empty list still writes "parameters": {}. The
  // reference stays good because no key is added to the line after it.
  nlohmann::ordered_json& params = line["parameters"] = nlohmann::ordered_json::object();
  for (const Parameter& p : parameters) std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
  Common::EventJournal::Append(kJournal, line);
}

void Analytics::SetUserProperty(const std::string& name, const std::string& value) {
  // Appended, not replaced: setting one property twice leaves two entries, the later one being the
  // current value.
  TheRecord().properties.emplace_back(name, value);
  nlohmann::ordered_json line = Line();
  line["userProperty"] = name;
  line["value"] = value;
  Common::EventJournal::Append(kJournal, line);
}

const std::vector<LoggedEvent>& Analytics::Events() { return TheRecord().events; }
const std::vector<std::pair<std::string, std::string>>& Analytics::UserProperties() { return TheRecord().properties; }
void Analytics::Reset() { TheRecord() = Record{}; }

}  // namespace Sdk::MobileBackend
