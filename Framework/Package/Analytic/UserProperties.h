#pragma once
#include <string>
#include <utility>
#include <vector>

#include "Framework/Package/Analytic/AnalyticValue.h"

namespace Halvex::Framework::Analytic {

/// Analytics user properties, in the order they were added.
class UserProperties {
 public:
  using Data = std::vector<std::pair<std::string, AnalyticValue>>;

  /// Adds the pair; a none value is kept. Throws std::invalid_argument, adding nothing, when the
  /// key is already present.
  void Add(const std::string& key, AnalyticValue value);

  const Data& GetData() const { return data; }
  const AnalyticValue* Find(const std::string& key) const;

 private:
  Data data;
};

}  // namespace Halvex::Framework::Analytic
