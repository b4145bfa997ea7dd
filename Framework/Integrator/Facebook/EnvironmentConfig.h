#pragma once
#include "Framework/Integrator/Facebook/FacebookAppConfig.h"
#include "Framework/Package/Core/EnvironmentBlocks.h"

namespace Halvex::Framework::Integrator::Facebook {

/// The social network's applications for the sandbox and the production build.
using EnvironmentConfig = Core::EnvironmentBlocks<FacebookAppConfig>;

}  // namespace Halvex::Framework::Integrator::Facebook
