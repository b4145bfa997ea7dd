/*
 * Runs login, logout, profile and picture requests over the social-network SDK and turns the
 * replies into calls of the base's Finish methods, which hand the outcome to the caller. Login and
 * logout go through the shared integrator's CallWhenReady, while the two data requests call the
 * SDK's Api directly. The callbacks capture `this`, so the integrator must outlive its pending
 * requests.
 */
#include "Framework/Package/Account/Integrator/FacebookAccountIntegrator.h"

#include <algorithm>

#include "Framework/Integrator/Facebook/FacebookIntegrator.h"
#include "Framework/Package/Core/FrameworkLog.h"
#include "Sdk/SocialNetwork/SocialSdk.h"

namespace Halvex::Framework::Account::Integrator {

using ::Halvex::Framework::Integrator::Facebook::FacebookIntegrator;
using ::Sdk::SocialNetwork::GraphResult;
using ::Sdk::SocialNetwork::LoginResult;
using ::Sdk::SocialNetwork::SocialSdk;

// Each configured permission is looked up in the growing result, so repeats of a default and
// repeats within `configured` both drop out: {"email", "user_friends", "user_friends"} gives
// public_profile, email, user_friends.
std::vector<std::string> FacebookAccountIntegrator::LoginPermissions(const std::vector<std::string>& configured) {
  std::vector<std::string> permissions(DEFAULT_PERMISSION.begin(), DEFAULT_PERMISSION.end());
  for (const std::string& permission : configured) {
    if (std::find(permissions.begin(), permissions.end(), permission) == permissions.end()) {
      permissions.push_back(permission);
    }
  }
  return permissions;
}

namespace {

// A key absent from the reply gives an empty string, so a missing field leaves a gap in the
// profile instead of failing the request.
std::string Member(const GraphResult& result, const std::string& key) {
  const auto found = result.ResultDictionary.find(key);
  return found != result.ResultDictionary.end() ? found->second : std::string();
}

// The raw reply holds the player's personal data: it goes to the framework log only, which
// release builds compile out.
void LogRaw(const GraphResult& result) {
  Core::FrameworkLog(Engine::LogType::Log, Core::PackageType::Account, "FB Result Raw : " + result.RawResult);
}

// A cancelled request, and (unlike a cancelled one, easy to miss) a request the network or the
// server refused, are failures.
bool Succeeded(const GraphResult& result) { return !result.Cancelled && result.Error.empty(); }

}  // namespace

// For the id "a/b" at 100 by 50 this gives "/a%2Fb/picture?width=100&height=50".
std::string FacebookAccountIntegrator::PictureQuery(const std::string& accountID, int width, int height) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  for (const char c : accountID) {
    // Where char is signed, a byte above 0x7F would be negative and the shift below would index
    // before the start of kHex; the cast keeps it in 0 to 255.
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || byte == '-' ||
        byte == '.' || byte == '_' || byte == '~') {
      encoded += c;
    } else {
      encoded += '%';
      encoded += kHex[byte >> 4];
      encoded += kHex[byte & 0x0F];
    }
  }
  return "/" + encoded + "/picture?width=" + std::to_string(width) + "&height=" + std::to_string(height);
}

void FacebookAccountIntegrator::FetchAccountProfile() {
  SocialSdk::Api(PROFILE_QUERY, [this](const GraphResult& result) {
    LogRaw(result);
    if (!Succeeded(result)) {
      FinishGettingProfile(false, AccountProfile());
      return;
    }
    // The fifth argument, the age, is empty because PROFILE_QUERY does not ask for one.
    FinishGettingProfile(true, AccountProfile(Member(result, "id"), Member(result, "name"), Member(result, "first_name"),
                                              Member(result, "last_name"), "", Member(result, "gender"),
                                              Member(result, "email"), ""));
  });
}

void FacebookAccountIntegrator::FetchAccountPicture(int width, int height) {
  // The id is the one _progress holds for this vendor, not the user of the SDK's current token.
  const std::string accountID = _progress != nullptr ? _progress->GetAccountId(_vendor) : std::string();
  SocialSdk::Api(PictureQuery(accountID, width, height), [this](const GraphResult& result) {
    LogRaw(result);
    if (!Succeeded(result)) {
      FinishGettingPicture(false, std::nullopt);
      return;
    }
    FinishGettingPicture(true, result.Texture);
  });
}

bool FacebookAccountIntegrator::IsLoggedIn() { return SocialSdk::IsLoggedIn(); }

void FacebookAccountIntegrator::InitSDK() { FacebookIntegrator::Instance().Init(); }

void FacebookAccountIntegrator::Login() {
  FacebookIntegrator::Instance().CallWhenReady([this] {
    // The permissions are put together when the SDK is ready, not when Login is called, so they
    // come from the settings held at that moment.
    SocialSdk::LogInWithReadPermissions(LoginPermissions(_config.facebookAccount.loginPermissions),
                                        [this](const LoginResult& result) {
                                          // The SDK's live state decides the outcome, not the
                                          // fields of `result`. The access token is dereferenced
                                          // only in the logged-in branch.
                                          if (SocialSdk::IsLoggedIn()) {
                                            FinishLogin(true, SocialSdk::CurrentAccessToken()->UserId,
                                                        result.ResultDictionary);
                                          } else {
                                            FinishLogin(false, "", std::nullopt);
                                          }
                                        });
  });
}

void FacebookAccountIntegrator::Logout() {
  FacebookIntegrator::Instance().CallWhenReady([this] {
    SocialSdk::LogOut();
    // LogOut gives no reply to wait for, so the logout is reported as soon as the call returns.
    FinishLogout();
  });
}

}  // namespace Halvex::Framework::Account::Integrator
