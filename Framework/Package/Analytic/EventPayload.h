#pragma once
#include <string>
#include <utility>
#include <vector>

#include "Framework/Package/Analytic/AnalyticValue.h"

namespace Halvex::Framework::Analytic {

/// The parameters of one analytics event, in the order they were added.
class EventPayload {
 public:
  using Data = std::vector<std::pair<std::string, AnalyticValue>>;

  EventPayload() = default;

  /// Adds the pair only when `value` is not none and `key` is not present yet: the first value of
  /// a key stays, so a caller's own keys win over every payload provider's.
  void Add(const std::string& key, AnalyticValue value);

  /// The map itself, for the vendor adapters.
  const Data& GetData() const { return data; }
  /// The value under `key`, or null.
  const AnalyticValue* Find(const std::string& key) const;

 private:
  Data data;
};

}  // namespace Halvex::Framework::Analytic
