#pragma once
#include "Framework/Package/Core/BaseManager.h"

namespace Halvex::Framework::Analytic {

class AnalyticManager : public Core::BaseManager<AnalyticManager> {
 public:
  AnalyticManager() = default;
};

}  // namespace Halvex::Framework::Analytic
