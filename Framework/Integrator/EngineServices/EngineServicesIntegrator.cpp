/*
 * Forwards the integrator's debug step to EngineServicesDebug; no SDK is started from here.
 */
#include "Framework/Integrator/EngineServices/EngineServicesIntegrator.h"

#include "Framework/Integrator/EngineServices/EngineServicesDebug.h"

namespace Halvex::Framework::Integrator::EngineServices {

void EngineServicesIntegrator::InitDebug() { EngineServicesDebug::Init(); }

}  // namespace Halvex::Framework::Integrator::EngineServices
