#pragma once
#include "Framework/Package/Analytic/Implementor/AnalyticImplementor.h"

namespace Halvex::Framework::Analytic::Implementor {

/// The Drelk vendor is known to the settings but has no SDK here: it receives and sends nothing.
class DrelkAnalyticImplementor final : public SilentAnalyticImplementor {};

}  // namespace Halvex::Framework::Analytic::Implementor
