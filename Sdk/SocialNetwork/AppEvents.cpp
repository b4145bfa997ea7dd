/*
 * Records app events twice: in a process-wide list for inspection and as JSON lines passed to the
 * event journal.
 */
#include "Sdk/SocialNetwork/AppEvents.h"

#include "Engine/Core/Clock.h"
#include "Sdk/Common/EventJournal.h"

namespace Sdk::SocialNetwork {

namespace {
std::vector<AppEventRecord>& Recorded() {
  static std::vector<AppEventRecord> events;
  return events;
}
}  // namespace

void AppEvents::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                            const std::optional<AppEventParameters>& parameters) {
  Recorded().push_back({name, valueToSum, parameters});
  nlohmann::ordered_json line = {{"time", Engine::DeviceClock::UtcNowMilliseconds()}, {"event", name}};
  // Optional parts are left out of the line when absent, not written as null.
  if (valueToSum) line["valueToSum"] = *valueToSum;
  if (parameters) {
    line["parameters"] = Common::EventJournal::Object(*parameters);
  }
  Common::EventJournal::Append("SocialNetwork", line);
}

const std::vector<AppEventRecord>& AppEvents::Events() { return Recorded(); }
// Empties the list; journal lines already appended are untouched.
void AppEvents::Reset() { Recorded().clear(); }

}  // namespace Sdk::SocialNetwork
