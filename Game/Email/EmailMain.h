#pragma once
// The game's mails through the device's mail app: the feedback mail that a low rating opens,
// addressed to the support address of the game's settings.
#include <string>

namespace Halvex::Vadozu::Pyrel::Email {

class EmailMain {
 public:
  static constexpr const char* FEEDBACK_SUBJECT = "Feedback Pyrelt";
  /// The prompt, then a blank line with one space, then a rule the player writes above.
  static constexpr const char* FEEDBACK_BODY = "Silahkan sampaikan pendapatmu ... \n \n\n===============\n";

  /// The one object, created on first use.
  static EmailMain& instance();

  void SendRateFeedback();
  /// Hands the mail to the device service; nothing happens without a device integrator.
  void SendEmail(const std::string& address, const std::string& subject, const std::string& body);

 private:
  EmailMain() = default;
};

}  // namespace Halvex::Vadozu::Pyrel::Email
