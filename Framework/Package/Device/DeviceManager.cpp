/*
 * Forwards device requests to a platform adapter obtained in Init. Every call tests the adapter
 * first, so without one the queries give an empty string or false and the actions do nothing.
 */
#include "Framework/Package/Device/DeviceManager.h"

#include "Framework/Package/Device/DeviceDebug.h"
#include "Framework/Package/Device/Integrator/DeviceIntegrator.h"

namespace Halvex::Framework::Device {

DeviceManager::DeviceManager() = default;
// Defined here because the header only declares DeviceDebug and DeviceIntegrator, and the unique
// pointers need the complete types to delete them.
DeviceManager::~DeviceManager() = default;

void DeviceManager::Init() {
  if (_isInitialized) return;
  // Set before the work, so an Init call made during it returns at once. The adapter comes before
  // the debug page, whose callbacks reach it through this manager.
  _isInitialized = true;
  _integrator = Integrator::DeviceIntegrator::GetIntegrator();
  _debug = std::make_unique<DeviceDebug>();
  _debug->Init();
}

std::string DeviceManager::GetDeviceID() { return _integrator ? _integrator->GetDeviceID() : std::string(); }

std::string DeviceManager::GetCountryID() { return _integrator ? _integrator->GetCountryID() : std::string(); }

std::string DeviceManager::GetLanguageID() { return _integrator ? _integrator->GetLanguageID() : std::string(); }

bool DeviceManager::IsNetworkTimeEnabled() { return _integrator && _integrator->IsNetworkTimeEnabled(); }

std::string DeviceManager::PasteFromClipboard() {
  return _integrator ? _integrator->PasteFromClipboard() : std::string();
}

void DeviceManager::RestartApp() {
  if (_integrator) _integrator->RestartApp();
}

void DeviceManager::SendEmail(const std::string& emailAdress, const std::string& emailSubject,
                              const std::string& emailBody) {
  if (_integrator) _integrator->SendEmail(emailAdress, emailSubject, emailBody);
}

void DeviceManager::CopyToClipboard(const std::string& stringToCopy) {
  // Returning early also skips the log line, so a logged copy was really handed to the adapter.
  if (!_integrator) return;
  _integrator->CopyToClipboard(stringToCopy);
  Log(Core::PackageType::Device, "Copy to Clipboard : " + stringToCopy);
}

void DeviceManager::ShowToast(const std::string& label) {
  if (!_integrator) return;
  _integrator->ShowToast(label);
  Log(Core::PackageType::Device, "Showing Toast : " + label);
}

}  // namespace Halvex::Framework::Device
