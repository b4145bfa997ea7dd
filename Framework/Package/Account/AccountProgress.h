#pragma once
// The account package's login cache, kept on this device only: per vendor whether the last
// login succeeded (and no logout followed) and with which account id. It survives restarts,
// unlike the vendors' live login states.
#include <string>

#include "Framework/Package/Account/Vendor.h"
#include "Framework/Package/Core/BaseProgress.h"

namespace Halvex::Framework::Account {

struct AccountCache {
  bool isLoggedIn = false;
  std::string accountID;

  template <class V>
  void Reflect(V& v) {
    v("isLoggedIn", isLoggedIn);
    v("accountID", accountID);
  }
};

class AccountProgress : public Core::Progress<AccountProgress> {
 public:
  std::string KEYWORD() const override { return "_Account_Progress_"; }
  bool SyncWithCloudSave() const override { return false; }

  /// Marks the vendor logged in as `accountID` and saves.
  void SetData(Vendor vendor, const std::string& accountID);
  /// Marks the vendor logged out and saves.
  void ClearData(Vendor vendor);
  bool IsLoggedIn(Vendor vendor) const;
  /// Empty text when the vendor never logged in.
  std::string GetAccountId(Vendor vendor) const;
  /// The vendor's entry; null for a value outside the enumeration.
  const AccountCache* GetStatus(Vendor vendor) const;

  template <class V>
  void Reflect(V& v) {
    v("halvex", halvex);
    v("facebook", facebook);
    v("googlePlay", googlePlay);
  }

  AccountCache halvex;
  AccountCache facebook;
  AccountCache googlePlay;
};

}  // namespace Halvex::Framework::Account
