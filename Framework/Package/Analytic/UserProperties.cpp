/*
 * Keeps properties in a list searched from the front, which preserves their order; Add uses Find
 * to refuse a second value for a key.
 */
#include "Framework/Package/Analytic/UserProperties.h"

#include <stdexcept>

namespace Halvex::Framework::Analytic {

void UserProperties::Add(const std::string& key, AnalyticValue value) {
  if (Find(key) != nullptr) throw std::invalid_argument("User property \"" + key + "\" is already set");
  data.emplace_back(key, std::move(value));
}

const AnalyticValue* UserProperties::Find(const std::string& key) const {
  for (const auto& [name, value] : data) {
    // The pointer aims into the list, so a later Add may invalidate it.
    if (name == key) return &value;
  }
  return nullptr;
}

}  // namespace Halvex::Framework::Analytic
