#pragma once
#include "Framework/Integrator/Appsflyer/AppsflyerAppConfig.h"
#include "Framework/Package/Core/EnvironmentBlocks.h"

namespace Halvex::Framework::Integrator::Appsflyer {

using EnvironmentConfig = Core::EnvironmentBlocks<AppsflyerAppConfig>;

}  // namespace Halvex::Framework::Integrator::Appsflyer
