#pragma once
// Sample of the device service: an "Init" row and the identifiers it reads.
#include "Engine/Core/Behaviour.h"

namespace Halvex::Framework::Sample::Device {

class DeviceExample : public Engine::Behaviour {
 protected:
  void Start() override;
};

}  // namespace Halvex::Framework::Sample::Device
