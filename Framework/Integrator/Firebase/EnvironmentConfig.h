#pragma once
#include "Framework/Integrator/Firebase/FirebaseAppConfig.h"
#include "Framework/Package/Core/EnvironmentBlocks.h"

namespace Halvex::Framework::Integrator::Firebase {

/// The mobile back end's projects for the sandbox and the production build.
using EnvironmentConfig = Core::EnvironmentBlocks<FirebaseAppConfig>;

}  // namespace Halvex::Framework::Integrator::Firebase
