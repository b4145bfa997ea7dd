#pragma once
#include "Framework/Package/Analytic/Implementor/AnalyticImplementor.h"

namespace Halvex::Framework::Analytic::Implementor {

/// The Adjust vendor is known to the settings but has no SDK here: it receives and sends nothing.
class AdjustAnalyticImplementor final : public SilentAnalyticImplementor {};

}  // namespace Halvex::Framework::Analytic::Implementor
