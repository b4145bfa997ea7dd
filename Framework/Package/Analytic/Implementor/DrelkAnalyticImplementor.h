#pragma once
#include "Framework/Package/Analytic/Implementor/AnalyticImplementor.h"

namespace Halvex::Framework::Analytic::Implementor {

/// The Drelk vendor is known to the settings but has no SDK here: it receives and sends nothing.
class DrelkAnalyticImplementor final : public AnalyticImplementor {
 public:
  void Init(const Config::AnalyticConfig&) override {}
  void TrackEvent(const std::string&, const EventPayload&) override {}
};

}  // namespace Halvex::Framework::Analytic::Implementor
