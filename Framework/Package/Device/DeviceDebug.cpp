#include "Framework/Package/Device/DeviceDebug.h"

namespace Halvex::Framework::Device {

// The debug panel has no registration operations yet; the tab rows join it when it does.
void DeviceDebug::Init() { initialized_ = true; }

}  // namespace Halvex::Framework::Device
