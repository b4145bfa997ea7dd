/*
 * Turns a stored exception text into a support mail and passes it to the device bridge. The
 * subject identifies the build and the error, while the body leaves room for the player's words
 * above the device lines and the stack. Init must supply the settings first, because the address
 * comes from them; without them nothing is composed.
 */
#include "Framework/Package/Error/ErrorMailSender.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Device/DeviceBridge.h"
#include "Engine/Device/MailIntent.h"
#include "Framework/Package/Core/AppConfig.h"
#include "Framework/Package/Core/GeneralUtility.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Core/StringFormat.h"
#include "Framework/Package/Device/DeviceManager.h"
#include "Framework/Package/Error/Config/ErrorConfig.h"
#include "Framework/Package/Error/ErrorString.h"

namespace Halvex::Framework::Error {

bool ErrorMailSender::SendErrorEmail(const ErrorString& errorString, const std::string& stackTrace) {
  if (_config == nullptr) {
    Engine::Log::Error("No support mail was sent: the error settings are missing.");
    return false;
  }
  const std::string& address = _config->ErrorMailAdress();
  // The code is a hash of the same text that ends the body. ErrorManager puts the exception
  // message before the stack, so the message counts towards the hash too.
  const std::string subject = GetMailSubject(errorString.emailSubject, Core::GeneralUtility::GetHash(stackTrace));
  const std::string body = GetMailBody(errorString.emailBody, stackTrace);
  Core::QVR::Log(Core::PackageType::Error, "Sending mail. Subject : " + subject + "\nBody : " + body);

  Device::DeviceManager& device = Core::QVR::Device();
  device.Init();
  // Addressed to no app in particular: the support mail must reach whichever mail app the player
  // uses, while the device adapter's own mail names a single one.
  return Engine::DeviceBridge::SendEmail(Engine::MailIntent{"", address, subject, body});
}

std::string ErrorMailSender::GetMailSubject(const std::string& emailSubject, const std::string& errorCode) {
  // Product "Game", version "1.2.0", code "ab12" and subject "Crash" give "[Game] [1.2.0] [ab12]
  // Crash".
  return Core::StringFormat::Format("[{0}] [{1}] [{2}] {3}", GetProductName(), GetVersion(), errorCode, emailSubject);
}

std::string ErrorMailSender::GetMailBody(const std::string& emailBody, const std::string& stackTrace) {
  return Core::StringFormat::Format("{0}\n{1}\n{2}\n{3}\n{4}", emailBody, kBodySpacing, GetDeviceData(),
                                    "ERROR STACKTRACE :", stackTrace);
}

std::string ErrorMailSender::GetDeviceData() {
  // Read while the mail is being composed, so the lines describe the device at that moment and not
  // when the exception was logged.
  const Engine::DeviceInfo info = Engine::DeviceBridge::Info();
  return Core::StringFormat::Format("OS Version : {0}\nDevice Model : {1}\nProcessor Type : {2}\nRAM Size : {3}",
                                    info.operatingSystem, info.deviceModel, info.processorType,
                                    info.systemMemorySize);
}

std::string ErrorMailSender::GetProductName() { return Engine::Application::ProductName(); }

std::string ErrorMailSender::GetVersion() {
  const Core::AppConfig* app = Core::AppConfig::Instance();
  // Without an application config, a default GameVersion supplies the text, so the subject keeps
  // its version bracket.
  return app != nullptr ? app->version.appVersion : Core::GameVersion{}.appVersion;
}

}  // namespace Halvex::Framework::Error
