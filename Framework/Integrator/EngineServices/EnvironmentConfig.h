#pragma once
#include "Framework/Integrator/EngineServices/EngineCloudConfig.h"
#include "Framework/Package/Core/EnvironmentBlocks.h"

namespace Halvex::Framework::Integrator::EngineServices {

using EnvironmentConfig = Core::EnvironmentBlocks<EngineCloudConfig>;

}  // namespace Halvex::Framework::Integrator::EngineServices
