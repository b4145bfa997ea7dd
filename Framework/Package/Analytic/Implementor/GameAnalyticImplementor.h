#pragma once
#include "Framework/Package/Analytic/Implementor/AnalyticImplementor.h"

namespace Halvex::Framework::Analytic::Implementor {

/// GameAnalytics is known to the settings but has no SDK here: it receives and sends nothing.
class GameAnalyticImplementor final : public SilentAnalyticImplementor {};

}  // namespace Halvex::Framework::Analytic::Implementor
