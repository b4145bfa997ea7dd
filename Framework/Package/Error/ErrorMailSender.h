#pragma once
#include <string>

namespace Halvex::Framework::Error {

namespace Config {
class ErrorConfig;
}
struct ErrorString;

/// Composes the support mail and hands it to the device's mail app.
class ErrorMailSender {
 public:
  /// Ten line breaks between the player's part of the mail and the device lines.
  static constexpr const char* kBodySpacing = "\n\n\n\n\n\n\n\n\n\n";

  void Init(const Config::ErrorConfig* config) { _config = config; }

  /// Sends the mail for `stackTrace` to the settings' address. False, logged, when there are no
  /// settings or the device could not take the mail.
  bool SendErrorEmail(const ErrorString& errorString, const std::string& stackTrace);

  /// "[product] [version] [errorCode] emailSubject".
  std::string GetMailSubject(const std::string& emailSubject, const std::string& errorCode);
  /// The mail's text, ten line breaks, the device lines, "ERROR STACKTRACE :" and the stack.
  std::string GetMailBody(const std::string& emailBody, const std::string& stackTrace);
  /// The four "OS Version", "Device Model", "Processor Type" and "RAM Size" lines.
  std::string GetDeviceData();

  /// The application's name as the platform reports it: the running program's.
  static std::string GetProductName();
  /// The application's version text: the store version of the build settings.
  static std::string GetVersion();

 private:
  const Config::ErrorConfig* _config = nullptr;
};

}  // namespace Halvex::Framework::Error
