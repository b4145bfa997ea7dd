#include "Framework/Package/Device/Integrator/AndroidIntegrator.h"

#include "Engine/Device/DeviceBridge.h"

namespace Halvex::Framework::Device::Integrator {

// The bridge keeps one locale and one automatic-time flag, so the phone's choice by SDK level
// (the configuration's locale field or the first of its locale list; the system or the global
// settings table) always lands on the same value there.

std::string AndroidIntegrator::GetCountryID() { return Engine::DeviceBridge::Locale().country; }

std::string AndroidIntegrator::GetLanguageID() { return Engine::DeviceBridge::Locale().language; }

std::string AndroidIntegrator::GetDeviceID() { return Engine::DeviceBridge::DeviceId(); }

bool AndroidIntegrator::IsNetworkTimeEnabled() { return Engine::DeviceBridge::IsNetworkTimeEnabled(); }

void AndroidIntegrator::SendEmail(const std::string& emailAdress, const std::string& emailSubject,
                                  const std::string& emailBody) {
  // The intent is fire-and-forget: the bridge logs a mail it could not hand over.
  Engine::DeviceBridge::SendEmail(Engine::MailIntent{kMailPackage, emailAdress, emailSubject, emailBody});
}

void AndroidIntegrator::CopyToClipboard(const std::string& stringToCopy) {
  Engine::DeviceBridge::SetClipboardText(stringToCopy, kClipLabel);
}

std::string AndroidIntegrator::PasteFromClipboard() { return Engine::DeviceBridge::ClipboardText(); }

void AndroidIntegrator::RestartApp() {}

void AndroidIntegrator::ShowToast(const std::string& text) {
  Engine::DeviceBridge::ShowToast(text, Engine::ToastDuration::Long);
}

}  // namespace Halvex::Framework::Device::Integrator
