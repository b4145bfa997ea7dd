#pragma once
#include "Framework/Package/Core/BaseManager.h"

namespace Halvex::Framework::Device {

class DeviceManager : public Core::BaseManager<DeviceManager> {
 public:
  DeviceManager() = default;
};

}  // namespace Halvex::Framework::Device
