/*
 * Keeps event parameters in a plain list; the linear search of Find is also how Add detects a
 * repeated key.
 */
#include "Framework/Package/Analytic/EventPayload.h"

namespace Halvex::Framework::Analytic {

void EventPayload::Add(const std::string& key, AnalyticValue value) {
  if (value.IsNull() || Find(key) != nullptr) return;
  data.emplace_back(key, std::move(value));
}

const AnalyticValue* EventPayload::Find(const std::string& key) const {
  for (const auto& [name, value] : data) {
    // Valid only until the next Add, which may move the elements.
    if (name == key) return &value;
  }
  return nullptr;
}

}  // namespace Halvex::Framework::Analytic
