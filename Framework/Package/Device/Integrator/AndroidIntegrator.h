#pragma once
#include <string>

#include "Framework/Package/Device/Integrator/DeviceIntegrator.h"

namespace Halvex::Framework::Device::Integrator {

/// The phone's services, reached through the engine's device bridge on the main thread.
class AndroidIntegrator : public DeviceIntegrator {
 public:
  /// The label the copied clip carries.
  static constexpr const char* kClipLabel = "Source Text";
  /// The mail app the send intent is addressed to.
  static constexpr const char* kMailPackage = "com.google.android.gm";

  std::string GetCountryID() override;
  std::string GetLanguageID() override;
  std::string GetDeviceID() override;
  bool IsNetworkTimeEnabled() override;
  void SendEmail(const std::string& emailAdress, const std::string& emailSubject,
                 const std::string& emailBody) override;
  void CopyToClipboard(const std::string& stringToCopy) override;
  std::string PasteFromClipboard() override;
  /// Nothing: the platform offers no restart.
  void RestartApp() override;
  /// A long toast.
  void ShowToast(const std::string& text) override;
};

}  // namespace Halvex::Framework::Device::Integrator
