/*
 * Holds the steps of a vendor's login that are the same for all vendors. Each request stores its
 * callback and then calls the vendor's own step; the outcome comes back through the matching
 * Finish method, which logs it and calls the stored callback. Login and logout also update the
 * cache and raise an event. Init comes first, since it supplies the vendor, the settings and the
 * cache.
 */
#include "Framework/Package/Account/Integrator/AccountIntegrator.h"

#include <utility>

#include "Framework/Package/Core/FrameworkLog.h"
#include "Framework/Package/Core/StringFormat.h"

namespace Halvex::Framework::Account::Integrator {

namespace {

void AccountLog(std::string_view message) {
  Core::FrameworkLog(Engine::LogType::Log, Core::PackageType::Account, message);
}

}  // namespace

void AccountIntegrator::Init(Vendor vendor, const Config::AccountConfig& config, AccountProgress& progress) {
  _vendor = vendor;
  _config = config;
  _progress = &progress;
  // Last, so that the vendor's start-up can already use the three members set above.
  InitSDK();
}

void AccountIntegrator::Login(OnLoggedIn callback) {
  // Stored before the login starts, because the vendor may answer within that call. There is one
  // slot per kind of request, so a second login before the answer replaces the first callback.
  _onLoggedInCallback = std::move(callback);
  Login();
}

void AccountIntegrator::Logout(OnLoggedOut callback) {
  _onLoggedOutCallback = std::move(callback);
  Logout();
}

void AccountIntegrator::GetAccountProfile(OnProfileResult callback) {
  _onProfileResultCallback = std::move(callback);
  FetchAccountProfile();
}

void AccountIntegrator::GetAccountPicture(int width, int height, OnPictureResult callback) {
  _onPictureResultCallback = std::move(callback);
  FetchAccountPicture(width, height);
}

void AccountIntegrator::FinishLogin(bool isSuccess, const std::string& accountID,
                                    const std::optional<ExtraInformation>& extraInfo) {
  const std::string vendor = Core::StringFormat::ToText(_vendor);
  if (isSuccess) {
    // Written before the callback and the event, so a listener that asks for the cached account id
    // already gets the new one.
    if (_progress != nullptr) _progress->SetData(_vendor, accountID);
    AccountLog("Login to " + vendor + " Success. Account ID : " + accountID);
  } else {
    AccountLog("Login to " + vendor + " Failed.");
  }
  if (extraInfo) {
    // Only the keys: the values are the login result's own data.
    std::string keys = "Extra Data : ";
    for (const auto& entry : *extraInfo) keys += "\n" + entry.first;
    AccountLog(keys);
  }
  if (_onLoggedInCallback) _onLoggedInCallback(_vendor, isSuccess, accountID, extraInfo);
  // Raised after the requester's callback and for a success only; a failure reaches just the
  // callback.
  if (isSuccess) onLogin_.Invoke(_vendor);
}

void AccountIntegrator::FinishLogout() {
  AccountLog("Logout from " + Core::StringFormat::ToText(_vendor) + " Success.");
  // Cleared first, so the callback and the listeners already find the vendor logged out in the
  // cache.
  if (_progress != nullptr) _progress->ClearData(_vendor);
  if (_onLoggedOutCallback) _onLoggedOutCallback(_vendor);
  onLogout_.Invoke(_vendor);
}

void AccountIntegrator::FinishGettingProfile(bool isSuccess, const AccountProfile& profile) {
  // The framework log is compiled out of release builds, so the profile never reaches a player's log.
  AccountLog(isSuccess ? "Finished Getting Account Profile\n" + profile.GetProfileString()
                       : std::string("Failed to Get Account Profile"));
  if (_onProfileResultCallback) _onProfileResultCallback(_vendor, isSuccess, profile);
}

void AccountIntegrator::FinishGettingPicture(bool isSuccess, const std::optional<Engine::ArtImage>& picture) {
  // Widened before the multiplication, so a large picture does not overflow int. A 100 by 100
  // picture gives 10000; a success without a picture gives 0.
  const long long pixels = picture ? static_cast<long long>(picture->width) * picture->height : 0;
  AccountLog(isSuccess ? "Finished Getting Account Picture. Size : " + std::to_string(pixels) + " pixels"
                       : std::string("Failed to Get Account Picture"));
  if (_onPictureResultCallback) _onPictureResultCallback(_vendor, isSuccess, picture);
}

}  // namespace Halvex::Framework::Account::Integrator
