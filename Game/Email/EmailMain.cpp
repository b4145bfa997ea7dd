/*
 * Builds the feedback mail from fixed texts and passes every mail, that one included, through
 * SendEmail to the device service.
 */
#include "Game/Email/EmailMain.h"

#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Device/DeviceManager.h"
#include "Game/Shell/PyrelConstant.h"

namespace Halvex::Vadozu::Pyrel::Email {

EmailMain& EmailMain::instance() {
  static EmailMain single;
  return single;
}

void EmailMain::SendRateFeedback() { SendEmail(Shell::PyrelConstant::SUPPORT_EMAIL(), FEEDBACK_SUBJECT, FEEDBACK_BODY); }

void EmailMain::SendEmail(const std::string& address, const std::string& subject, const std::string& body) {
  Framework::Device::DeviceManager& device = Framework::Core::QVR::Device();
  // Init comes before each send, so mailing does not rely on LoaderMain::Awake having run.
  device.Init();
  device.SendEmail(address, subject, body);
}

}  // namespace Halvex::Vadozu::Pyrel::Email
