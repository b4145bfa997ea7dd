/*
 * Gives callers a freshly built Android adapter that they own, seen only through the
 * platform-neutral interface.
 */
#include "Framework/Package/Device/Integrator/DeviceIntegrator.h"

#include "Framework/Package/Device/Integrator/AndroidIntegrator.h"

namespace Halvex::Framework::Device::Integrator {

std::unique_ptr<DeviceIntegrator> DeviceIntegrator::GetIntegrator() { return std::make_unique<AndroidIntegrator>(); }

}  // namespace Halvex::Framework::Device::Integrator
