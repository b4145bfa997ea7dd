#pragma once
// Base of the account vendors' integrators. A vendor starts a login or logout and reports the
// outcome through FinishLogin or FinishLogout, which keep the login cache, call the caller's
// callback and raise OnLogin or OnLogout, in that order. Profile and picture requests end in
// FinishGettingProfile and FinishGettingPicture, which call the caller's callback.
#include <optional>
#include <string>

#include "Engine/Core/Event.h"
#include "Framework/Package/Account/AccountCallbacks.h"
#include "Framework/Package/Account/AccountProgress.h"
#include "Framework/Package/Account/Config/AccountConfig.h"

namespace Halvex::Framework::Account::Integrator {

class AccountIntegrator {
 public:
  virtual ~AccountIntegrator() = default;

  /// Raised after a successful login, with the vendor.
  Engine::Event<Vendor>& OnLogin() { return onLogin_; }
  /// Raised after a logout, with the vendor.
  Engine::Event<Vendor>& OnLogout() { return onLogout_; }

  /// Keeps the three and starts the vendor's SDK.
  void Init(Vendor vendor, const Config::AccountConfig& config, AccountProgress& progress);
  /// Keeps `callback` (it stays kept after use) and starts the vendor's login.
  void Login(OnLoggedIn callback);
  void Logout(OnLoggedOut callback);
  void GetAccountProfile(OnProfileResult callback);
  void GetAccountPicture(int width, int height, OnPictureResult callback);
  /// The vendor's live login state.
  virtual bool IsLoggedIn() = 0;

 protected:
  virtual void InitSDK() = 0;
  virtual void Login() = 0;
  virtual void Logout() = 0;
  virtual void FetchAccountProfile() = 0;
  virtual void FetchAccountPicture(int width, int height) = 0;

  void FinishLogin(bool isSuccess, const std::string& accountID, const std::optional<ExtraInformation>& extraInfo);
  void FinishLogout();
  void FinishGettingProfile(bool isSuccess, const AccountProfile& profile);
  void FinishGettingPicture(bool isSuccess, const std::optional<Engine::ArtImage>& picture);

  Vendor _vendor = Vendor::Halvex;
  Config::AccountConfig _config;
  AccountProgress* _progress = nullptr;

 private:
  Engine::Event<Vendor> onLogin_;
  Engine::Event<Vendor> onLogout_;
  OnLoggedIn _onLoggedInCallback;
  OnLoggedOut _onLoggedOutCallback;
  OnProfileResult _onProfileResultCallback;
  OnPictureResult _onPictureResultCallback;
};

}  // namespace Halvex::Framework::Account::Integrator
