#pragma once
// The account package's settings asset: one block per vendor, each of which can be switched off.
#include <string>
#include <string_view>
#include <vector>

#include "Framework/Package/Account/Vendor.h"
#include "Framework/Package/Core/SettingsAsset.h"

namespace Halvex::Framework::Account::Config {

/// What every vendor's block has.
struct BaseAccountConfig {
  bool isEnabled = true;
};

struct HalvexAccountConfig : BaseAccountConfig {
  template <class V>
  void Reflect(V& v) {
    v("isEnabled", isEnabled);
  }
};

struct FacebookAccountConfig : BaseAccountConfig {
  /// Read permissions asked for beside "public_profile" and "email".
  std::vector<std::string> loginPermissions;
  template <class V>
  void Reflect(V& v) {
    v("isEnabled", isEnabled);
    v("loginPermissions", loginPermissions);
  }
};

struct GooglePlayAccountConfig : BaseAccountConfig {
  template <class V>
  void Reflect(V& v) {
    v("isEnabled", isEnabled);
  }
};

struct AccountConfig {
  static constexpr std::string_view CUSTOM = "Account/AccountConfig";
  static constexpr std::string_view DEFAULT = "_Account_/AccountConfig";

  HalvexAccountConfig halvexAccount;
  FacebookAccountConfig facebookAccount;
  GooglePlayAccountConfig googleAccount;

  static const AccountConfig* Instance() { return Core::SettingsAsset<AccountConfig>::Instance(); }

  template <class V>
  void Reflect(V& v) {
    v("halvexAccount", halvexAccount);
    v("facebookAccount", facebookAccount);
    v("googleAccount", googleAccount);
  }
};

}  // namespace Halvex::Framework::Account::Config
