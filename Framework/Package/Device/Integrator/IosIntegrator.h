#pragma once
#include <string>

#include "Framework/Package/Device/Integrator/DeviceIntegrator.h"

namespace Halvex::Framework::Device::Integrator {

/// A platform the system is not built for: empty answers, no effects. GetIntegrator never
/// picks it.
class IosIntegrator : public DeviceIntegrator {
 public:
  std::string GetCountryID() override { return {}; }
  std::string GetLanguageID() override { return {}; }
  std::string GetDeviceID() override { return {}; }
  bool IsNetworkTimeEnabled() override { return false; }
  void SendEmail(const std::string&, const std::string&, const std::string&) override {}
  void CopyToClipboard(const std::string&) override {}
  std::string PasteFromClipboard() override { return {}; }
  void RestartApp() override {}
  void ShowToast(const std::string&) override {}
};

}  // namespace Halvex::Framework::Device::Integrator
