#pragma once
// The device package: the device id, the locale's country and language, automatic network
// time, the mail composer, the clipboard and toasts, each forwarded to the platform adapter.
// Before Init there is no adapter: texts are empty, the flag is false, the rest does nothing.
#include <memory>
#include <string>

#include "Framework/Package/Core/BaseManager.h"

namespace Halvex::Framework::Device {

class DeviceDebug;
namespace Integrator { class DeviceIntegrator; }

class DeviceManager : public Core::BaseManager<DeviceManager> {
 public:
  DeviceManager();
  ~DeviceManager();
  DeviceManager(const DeviceManager&) = delete;
  DeviceManager& operator=(const DeviceManager&) = delete;

  bool IsInitialized() const { return _isInitialized; }
  /// Takes the platform adapter and readies the debug page; later calls do nothing.
  void Init();

  std::string GetDeviceID();
  std::string GetCountryID();
  std::string GetLanguageID();
  /// Whether the device takes its clock from the network.
  bool IsNetworkTimeEnabled();
  std::string PasteFromClipboard();
  void RestartApp();
  /// Hands a plain-text mail to the device's mail app; nothing is reported back.
  void SendEmail(const std::string& emailAdress, const std::string& emailSubject, const std::string& emailBody);
  void CopyToClipboard(const std::string& stringToCopy);
  void ShowToast(const std::string& label);

 private:
  bool _isInitialized = false;
  std::unique_ptr<DeviceDebug> _debug;
  std::unique_ptr<Integrator::DeviceIntegrator> _integrator;
};

}  // namespace Halvex::Framework::Device
