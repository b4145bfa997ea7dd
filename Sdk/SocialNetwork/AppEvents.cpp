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
  if (valueToSum) line["valueToSum"] = *valueToSum;
  if (parameters) {
    nlohmann::ordered_json& params = line["parameters"] = nlohmann::ordered_json::object();
    // Named entry, not a structured binding: clang cannot capture a binding in the visitor.
    for (const auto& entry : *parameters) {
      std::visit([&params, &entry](const auto& v) { params[entry.first] = v; }, entry.second);
    }
  }
  Common::EventJournal::Append("SocialNetwork", line);
}

const std::vector<AppEventRecord>& AppEvents::Events() { return Recorded(); }
void AppEvents::Reset() { Recorded().clear(); }

}  // namespace Sdk::SocialNetwork
