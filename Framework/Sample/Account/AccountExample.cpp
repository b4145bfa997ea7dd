/*
 * Puts a set of debug controls on screen that log one vendor in or out and ask for its profile or
 * picture. Start registers the controls, and the requests go out only when a button is pressed.
 * The dropdown writes the vendor field, while the inspectors and the other vendor controls read it
 * at the moment they run, so they follow the latest choice. Results come back through free
 * functions that write one log line each.
 */
#include "Framework/Sample/Account/AccountExample.h"

#include <optional>
#include <vector>

#include "Engine/Core/Log.h"
#include "Framework/Package/Account/AccountManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Core/StringFormat.h"
#include "Framework/Package/Debug/DebugManager.h"

namespace Halvex::Framework::Account::Example {

namespace {

using Core::QVR;
using Core::StringFormat;

// The callbacks need nothing of the sample, so they stay safe after it is gone.
void OnLogin(Vendor vendor, bool isloggedIn, const std::string& accountID, const std::optional<ExtraInformation>&) {
  Engine::Log::Info(isloggedIn ? StringFormat::ToText(vendor) + " Login Success. Account ID : " + accountID
                               : StringFormat::ToText(vendor) + " Login Failed");
}

void OnLogout(Vendor vendor) { Engine::Log::Info(StringFormat::ToText(vendor) + " Logout Success"); }

void OnGettingProfile(Vendor vendor, bool isSuccess, const AccountProfile& profile) {
  Engine::Log::Info(isSuccess ? StringFormat::ToText(vendor) + " Get Profile Success. Name : " + profile.Name +
                                    " Email : " + profile.Email
                              : StringFormat::ToText(vendor) + " Get Profile Failed");
}

void OnGettingPicture(Vendor vendor, bool isSuccess, const std::optional<Engine::ArtImage>&) {
  Engine::Log::Info(StringFormat::ToText(vendor) + (isSuccess ? " Get Picture Success" : " Get Picture Failed"));
}

// Keeps the order of kVendorMembers, so a position in the dropdown is also a position in that
// table.
std::vector<std::string> VendorNames() {
  std::vector<std::string> names;
  for (const auto& member : kVendorMembers) names.emplace_back(member.name);
  return names;
}

}  // namespace

void AccountExample::Start() { InitDebug(); }

void AccountExample::InitDebug() {
  auto& debug = QVR::Debug();
  debug.Init();
  // Held in a named local so that it lives until the method returns, past the last control added
  // below.
  auto owned = debug.OwnedBy(this);
  // The lambdas capture the manager this reference is bound to, not a local object, so they may
  // run after this method returns but need the manager to exist then.
  AccountManager& account = QVR::Account();
  debug.AddButton("Init", TAB, [&account] { account.Init(); });
  // The getter gives the enum's number and the setter indexes the table, so the two agree only
  // while the table lists the vendors in value order from 0.
  debug.AddDropdown(
      "Vendor Name", TAB, [this] { return static_cast<int>(vendor); },
      [this](int index) {
        // Only an index of the list names a vendor.
        if (index >= 0 && index < static_cast<int>(kVendorMembers.size())) vendor = kVendorMembers[index].value;
      },
      VendorNames());
  debug.AddInspector("Is Logged In", TAB, [this, &account] { return StringFormat::ToText(account.IsLoggedIn(vendor)); });
  debug.AddInspector("Has Logged In", TAB,
                     [this, &account] { return StringFormat::ToText(account.HasLoggedIn(vendor)); });
  debug.AddInspector("Account ID", TAB, [this, &account] { return account.GetAccountId(vendor); });
  debug.AddButton("Login", TAB, [this, &account] { account.Login(vendor, &OnLogin); });
  debug.AddButton("Logout", TAB, [this, &account] { account.Logout(vendor, &OnLogout); });
  debug.AddButton("Get Account Profile", TAB, [this, &account] { account.GetAccountProfile(vendor, &OnGettingProfile); });
  // The same constant is passed for both dimensions, so the request is for 320 by 320.
  debug.AddButton("Get Account Picture", TAB, [this, &account] {
    account.GetAccountPicture(vendor, PICTURE_SIDE, PICTURE_SIDE, &OnGettingPicture);
  });
}

}  // namespace Halvex::Framework::Account::Example
