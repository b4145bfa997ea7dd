/*
 * Builds the accounts' debug tabs around one shared Selection. The picker writes the vendor, and
 * the rows and buttons read it at the moment they run, so a single set of them serves every
 * vendor. Requests go to the account manager; the profile answer is stored in the Selection, where
 * the profile tab finds it.
 */
#include "Framework/Package/Account/AccountDebug.h"

#include <string>

#include "Framework/Package/Account/AccountManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Core/StringFormat.h"
#include "Framework/Package/Debug/DebugManager.h"

namespace Halvex::Framework::Account {

void AccountDebug::Init() {
  Debug::DebugManager& debug = Core::QVR::Debug();
  // Comes before the first row, so the accounts do not depend on someone else having started the
  // panel.
  debug.Init();
  // Each function below holds its own share of the selection. AccountManager::Init calls this on a
  // temporary AccountDebug, which is gone by the time the panel runs them.
  const std::shared_ptr<Selection> selection = selection_;
  debug.AddDropdown(
      "Vendor Name", STATE_TAB, [selection] { return static_cast<int>(selection->vendor); },
      [selection](int value) {
        // The dropdown's index is cast straight to Vendor, so the captions below must follow the
        // enumeration's order and the bound must name its last member. An index outside the range
        // is ignored and the former choice stays.
        if (value >= 0 && value <= static_cast<int>(Vendor::GooglePlay)) selection->vendor = static_cast<Vendor>(value);
      },
      {"Halvex", "Facebook", "GooglePlay"});
  debug.AddInspector("Is Logged In", STATE_TAB,
                     [selection] { return Core::StringFormat::ToText(Core::QVR::Account().IsLoggedIn(selection->vendor)); });
  // The cache outlives a restart and the live state does not, so this row and the one above can
  // disagree.
  debug.AddInspector("Has Logged In", STATE_TAB,
                     [selection] { return Core::StringFormat::ToText(Core::QVR::Account().HasLoggedIn(selection->vendor)); });
  debug.AddInspector("Account ID", STATE_TAB, [selection] { return Core::QVR::Account().GetAccountId(selection->vendor); });
  debug.AddButton("Login", STATE_TAB, [selection] { Core::QVR::Account().Login(selection->vendor, nullptr); });
  debug.AddButton("Logout", STATE_TAB, [selection] { Core::QVR::Account().Logout(selection->vendor, nullptr); });
  debug.AddButton("Get Profile", STATE_TAB, [selection] {
    // The answer names its vendor: a later change of the picker does not misfile it.
    Core::QVR::Account().GetAccountProfile(selection->vendor,
                                           [selection](Vendor vendor, bool isSuccess, const AccountProfile& profile) {
                                             // A failure stores an empty profile, so the tab does
                                             // not go on showing an older answer.
                                             selection->profiles[vendor] = isSuccess ? profile : AccountProfile();
                                           });
  });
  debug.AddButton("Get Picture", STATE_TAB,
                  [selection] { Core::QVR::Account().GetAccountPicture(selection->vendor, 100, 100, nullptr); });
  // The panel is captured by reference because the helper runs only within Init; the inner
  // function copies what it needs and can outlive it.
  const auto row = [&debug, selection](const char* caption, std::string AccountProfile::*field) {
    debug.AddInspector(caption, PROFILE_TAB, [selection, field] { return selection->profiles[selection->vendor].*field; });
  };
  row("Id", &AccountProfile::Id);
  row("Name", &AccountProfile::Name);
  row("First Name", &AccountProfile::FirstName);
  row("Last Name", &AccountProfile::LastName);
  row("Age", &AccountProfile::Age);
  row("Gender", &AccountProfile::Gender);
  row("Email", &AccountProfile::Email);
  row("Picture", &AccountProfile::Picture);
}

}  // namespace Halvex::Framework::Account
