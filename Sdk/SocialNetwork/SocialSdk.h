#pragma once
// The social-network SDK, standing in: initialisation with a completion callback, app events,
// the app link, login with read permissions, logout and the logged-in state. Nothing leaves the
// machine; tests script how the next initialisation and login end, and read what was asked.
// Callbacks arrive on the main thread, inside the call or in a later frame's routine step.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Sdk::SocialNetwork {

struct AccessToken {
  std::string UserId;
};

struct LoginResult {
  bool Cancelled = false;
  /// Empty unless the login failed.
  std::string Error;
  /// The SDK's raw result fields.
  std::map<std::string, std::string> ResultDictionary;
};

class SocialSdk {
 public:
  static constexpr float kNever = -1.0f;

  static bool IsInitialized();
  /// Starts the SDK; `onInitComplete` runs once it is initialised.
  static void Init(std::function<void()> onInitComplete);
  static void ActivateApp();
  /// Asks for the link the app was opened with; the stand-in was opened with none.
  static void GetAppLink(std::function<void(const std::string& url)> callback);
  static void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                       std::function<void(const LoginResult&)> callback);
  static void LogOut();
  static bool IsLoggedIn();
  static std::optional<AccessToken> CurrentAccessToken();

  // Scripting.
  /// Seconds of real time until Init completes; kNever leaves it initialising for ever.
  static void SetInitLatency(float seconds);
  /// The next logins succeed as `userId` (the result dictionary carries it too).
  static void SetLoginSucceeds(const std::string& userId);
  /// The next logins end without a login: cancelled, or with an error text.
  static void SetLoginFails(bool cancelled, const std::string& error);
  static void SetLoginLatency(float seconds);
  static int InitCount();
  static int ActivateAppCount();
  /// The permissions of the last login request.
  static const std::vector<std::string>& LastPermissions();
  /// Back to an uninitialised, logged-out SDK whose logins succeed at once.
  static void Reset();
};

}  // namespace Sdk::SocialNetwork
