#pragma once
#include "Framework/Integrator/Admob/AdmobAppConfig.h"
#include "Framework/Package/Core/EnvironmentBlocks.h"

namespace Halvex::Framework::Integrator::Admob {

/// The ad network's ids for the sandbox and the production build.
using EnvironmentConfig = Core::EnvironmentBlocks<AdmobAppConfig>;

}  // namespace Halvex::Framework::Integrator::Admob
