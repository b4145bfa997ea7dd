#include "Sdk/Attribution/AppsFlyer.h"

namespace Sdk::Attribution {

namespace {
struct Record {
  int initCount = 0;
  int startCount = 0;
  std::string devKey;
  std::string appId;
  std::vector<EventRecord> events;
};
Record& TheRecord() {
  static Record record;
  return record;
}
}  // namespace

void AppsFlyer::InitSDK(const std::string& devKey, const std::string& appId) {
  Record& record = TheRecord();
  ++record.initCount;
  record.devKey = devKey;
  record.appId = appId;
}

void AppsFlyer::StartSDK() { ++TheRecord().startCount; }

void AppsFlyer::SendEvent(const std::string& name, const EventValues& values) {
  TheRecord().events.push_back({name, values, IsStarted()});
}

int AppsFlyer::InitCount() { return TheRecord().initCount; }
int AppsFlyer::StartCount() { return TheRecord().startCount; }
const std::string& AppsFlyer::DevKey() { return TheRecord().devKey; }
const std::string& AppsFlyer::AppId() { return TheRecord().appId; }
bool AppsFlyer::IsStarted() { return TheRecord().startCount > 0; }
const std::vector<EventRecord>& AppsFlyer::Events() { return TheRecord().events; }
void AppsFlyer::Reset() { TheRecord() = Record{}; }

}  // namespace Sdk::Attribution
