#pragma once
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Framework/Package/Account/Vendor.h"

namespace Halvex::Framework::Account {

class AccountManager;

/// Sends "qvr.account.login." or "qvr.account.logout." + the vendor's name for each login and
/// logout the manager announces.
class AccountTracker {
 public:
  static constexpr const char* TRACK_EVENT = "qvr.account.";

  /// Subscribes to `manager`'s events (it must outlive the tracker); analytics is started by the
  /// first event.
  void Init(AccountManager& manager);
  /// "halvex", "facebook", "google"; empty text for any other value.
  static std::string GetVendorName(Vendor vendor);

 private:
  std::vector<Engine::Subscription> subscriptions_;
};

}  // namespace Halvex::Framework::Account
