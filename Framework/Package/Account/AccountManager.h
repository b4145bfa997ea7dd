#pragma once
// The account package: logs the player in and out of the enabled vendors, keeps a login cache
// per vendor that survives restarts, announces (and reports to analytics) every login and
// logout, and asks a logged-in vendor for the player's profile and picture.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Framework/Package/Account/AccountCallbacks.h"
#include "Framework/Package/Account/AccountProgress.h"
#include "Framework/Package/Account/Vendor.h"
#include "Framework/Package/Core/BaseManager.h"

namespace Halvex::Framework::Account {

namespace Integrator { class AccountIntegrator; }
class AccountTracker;

class AccountManager : public Core::BaseManager<AccountManager> {
 public:
  AccountManager();
  ~AccountManager();
  AccountManager(const AccountManager&) = delete;
  AccountManager& operator=(const AccountManager&) = delete;

  /// Raised after a vendor reported a successful login.
  Engine::Event<Vendor>& OnLogin() { return onLogin_; }
  /// Raised after a vendor reported a logout.
  Engine::Event<Vendor>& OnLogout() { return onLogout_; }

  /// Once: loads the settings and the login cache and starts every enabled vendor.
  void Init();
  bool IsInitialized() const { return _isInitialized; }

  /// False, and `callback` is never called, when the vendor is not enabled or before Init;
  /// otherwise the login has started and `callback` gets its outcome.
  bool Login(Vendor vendor, OnLoggedIn callback);
  bool Logout(Vendor vendor, OnLoggedOut callback);
  /// The vendor's live login state; false when it is not enabled.
  bool IsLoggedIn(Vendor vendor) const;
  /// The cached login state; false before Init.
  bool HasLoggedIn(Vendor vendor) const;
  /// The cached account id; empty before Init and when the vendor is not logged in.
  std::string GetAccountId(Vendor vendor) const;
  /// False, without a callback, when the vendor is not enabled or before Init. While the vendor
  /// is not logged in, `callback` hears of the failure at once and the result is false;
  /// otherwise the request has started and `callback` gets its outcome.
  bool GetAccountProfile(Vendor vendor, OnProfileResult callback);
  bool GetAccountPicture(Vendor vendor, int width, int height, OnPictureResult callback);

 private:
  Integrator::AccountIntegrator* FindIntegrator(Vendor vendor) const;

  Engine::Event<Vendor> onLogin_;
  Engine::Event<Vendor> onLogout_;
  bool _isInitialized = false;
  std::map<Vendor, std::unique_ptr<Integrator::AccountIntegrator>> vendorMap;
  std::unique_ptr<AccountProgress> _progress;
  std::unique_ptr<AccountTracker> _tracker;
  std::vector<Engine::Subscription> relays_;
};

}  // namespace Halvex::Framework::Account
