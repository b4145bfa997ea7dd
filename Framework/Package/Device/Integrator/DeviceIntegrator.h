#pragma once
#include <memory>
#include <string>

namespace Halvex::Framework::Device::Integrator {

/// The platform adapter behind DeviceManager.
class DeviceIntegrator {
 public:
  virtual ~DeviceIntegrator() = default;

  virtual std::string GetCountryID() = 0;
  virtual std::string GetLanguageID() = 0;
  virtual std::string GetDeviceID() = 0;
  virtual bool IsNetworkTimeEnabled() = 0;
  virtual void SendEmail(const std::string& emailAdress, const std::string& emailSubject,
                         const std::string& emailBody) = 0;
  virtual void CopyToClipboard(const std::string& stringToCopy) = 0;
  /// The clipboard's first text; empty when there is none.
  virtual std::string PasteFromClipboard() = 0;
  virtual void RestartApp() = 0;
  virtual void ShowToast(const std::string& text) = 0;

  /// A new AndroidIntegrator: the only platform the system is built for.
  static std::unique_ptr<DeviceIntegrator> GetIntegrator();
};

}  // namespace Halvex::Framework::Device::Integrator
