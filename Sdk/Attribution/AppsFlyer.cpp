/*
 * Records attribution calls in memory instead of sending them. Start-up calls only update that
 * record, while events and purchase validations are stored there and also appended as JSON lines
 * to a journal. The accessors read the record back, and Reset empties it without touching the
 * journal.
 */
#include "Sdk/Attribution/AppsFlyer.h"

#include "Engine/Core/Clock.h"
#include "Sdk/Common/EventJournal.h"

namespace Sdk::Attribution {

namespace {
constexpr const char* kJournal = "Attribution";
struct Record {
  int initCount = 0;
  int startCount = 0;
  std::string devKey;
  std::string appId;
  std::vector<EventRecord> events;
  std::vector<PurchaseValidationRecord> validations;
};
Record& TheRecord() {
  static Record record;
  return record;
}
}  // namespace

void AppsFlyer::InitSDK(const std::string& devKey, const std::string& appId) {
  Record& record = TheRecord();
  // A repeated call is counted and replaces both stored values.
  ++record.initCount;
  record.devKey = devKey;
  record.appId = appId;
}

void AppsFlyer::StartSDK() { ++TheRecord().startCount; }

void AppsFlyer::SendEvent(const std::string& name, const EventValues& values) {
  // IsStarted is evaluated now, so an event sent before StartSDK keeps afterStart false even once
  // the SDK starts.
  TheRecord().events.push_back({name, values, IsStarted()});
  nlohmann::ordered_json line = {{"time", Engine::DeviceClock::UtcNowMilliseconds()}, {"event", name}};
  nlohmann::ordered_json& params = line["values"] = nlohmann::ordered_json::object();
  // Duplicate keys stay separate in the record but collapse in the JSON object: a=1 followed by
  // a=2 is journaled as a=2.
  for (const auto& [key, value] : values) params[key] = value;
  Common::EventJournal::Append(kJournal, line);
}

void AppsFlyer::ValidateAndSendInAppPurchase(const std::string& publicKey, const std::string& signature,
                                             const std::string& purchaseData, const std::string& price,
                                             const std::string& currency, const EventValues& additionalParameters,
                                             const void* receiver) {
  // The receiver is kept as a bare pointer and is not dereferenced here. The journal line below
  // holds only the time, purchase data, price and currency.
  TheRecord().validations.push_back(
      {{publicKey, signature, purchaseData, price, currency}, additionalParameters, receiver});
  nlohmann::ordered_json line = {{"time", Engine::DeviceClock::UtcNowMilliseconds()},
                                 {"validatePurchase", purchaseData},
                                 {"price", price},
                                 {"currency", currency}};
  Common::EventJournal::Append(kJournal, line);
}

const std::vector<PurchaseValidationRecord>& AppsFlyer::Validations() { return TheRecord().validations; }

int AppsFlyer::InitCount() { return TheRecord().initCount; }
int AppsFlyer::StartCount() { return TheRecord().startCount; }
const std::string& AppsFlyer::DevKey() { return TheRecord().devKey; }
const std::string& AppsFlyer::AppId() { return TheRecord().appId; }
bool AppsFlyer::IsStarted() { return TheRecord().startCount > 0; }
const std::vector<EventRecord>& AppsFlyer::Events() { return TheRecord().events; }
void AppsFlyer::Reset() { TheRecord() = Record{}; }

}  // namespace Sdk::Attribution
