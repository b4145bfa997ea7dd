#pragma once
#include <map>
#include <memory>

#include "Framework/Package/Account/AccountProfile.h"
#include "Framework/Package/Account/Vendor.h"

namespace Halvex::Framework::Account {

/// The accounts' tabs of the debug panel: the login state of a chosen vendor, logging in and out,
/// and the profile the vendor last sent.
class AccountDebug {
 public:
  static constexpr const char* STATE_TAB = "QVR/Package/Account/State";
  static constexpr const char* PROFILE_TAB = "QVR/Package/Account/Profile";

  void Init();

 private:
  struct Selection {
    Vendor vendor = Vendor::Halvex;
    /// One per vendor, empty until that vendor answered "Get Profile".
    std::map<Vendor, AccountProfile> profiles{
        {Vendor::Halvex, {}}, {Vendor::Facebook, {}}, {Vendor::GooglePlay, {}}};
  };
  std::shared_ptr<Selection> selection_ = std::make_shared<Selection>();
};

}  // namespace Halvex::Framework::Account
