#include "Framework/Package/Account/AccountDebug.h"

#include <string>

#include "Framework/Package/Account/AccountManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Core/StringFormat.h"
#include "Framework/Package/Debug/DebugManager.h"

namespace Halvex::Framework::Account {

void AccountDebug::Init() {
  Debug::DebugManager& debug = Core::QVR::Debug();
  debug.Init();
  const std::shared_ptr<Vendor> vendor = vendor_;
  debug.AddDropdown(
      "Vendor Name", STATE_TAB, [vendor] { return static_cast<int>(*vendor); },
      [vendor](int value) {
        if (value >= 0 && value <= static_cast<int>(Vendor::GooglePlay)) *vendor = static_cast<Vendor>(value);
      },
      {"Halvex", "Facebook", "GooglePlay"});
  debug.AddInspector("Is Logged In", STATE_TAB,
                     [vendor] { return Core::StringFormat::ToText(Core::QVR::Account().IsLoggedIn(*vendor)); });
  debug.AddInspector("Has Logged In", STATE_TAB,
                     [vendor] { return Core::StringFormat::ToText(Core::QVR::Account().HasLoggedIn(*vendor)); });
  debug.AddInspector("Account ID", STATE_TAB, [vendor] { return Core::QVR::Account().GetAccountId(*vendor); });
  debug.AddButton("Login", STATE_TAB, [vendor] { Core::QVR::Account().Login(*vendor, nullptr); });
  debug.AddButton("Logout", STATE_TAB, [vendor] { Core::QVR::Account().Logout(*vendor, nullptr); });
}

}  // namespace Halvex::Framework::Account
