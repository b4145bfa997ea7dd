#pragma once
// The social-network SDK, standing in: initialisation with a completion callback, app events,
// the app link, login with read permissions, logout, the logged-in state and graph GET
// requests. Nothing leaves the
// machine; tests script how the next initialisation and login end, and read what was asked.
// Callbacks arrive on the main thread, inside the call or in a later frame's routine step.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Render/ArtImage.h"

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

/// The reply to a graph request: members of the answer, or an image for a picture request.
struct GraphResult {
  bool Cancelled = false;
  std::string Error;
  std::string RawResult;
  std::map<std::string, std::string> ResultDictionary;
  std::optional<Engine::ArtImage> Texture;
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
  /// A graph GET of `query` (a path with its query string). Unscripted, the stand-in answers
  /// "/me" paths with the logged-in user's id and the scripted profile members, and picture
  /// paths with an image of the asked width and height; a logged-out user gets an error.
  static void Api(const std::string& query, std::function<void(const GraphResult&)> callback);

  // Scripting.
  /// Seconds of real time until Init completes; kNever leaves it initialising for ever.
  static void SetInitLatency(float seconds);
  /// The next logins succeed as `userId` (the result dictionary carries it too).
  static void SetLoginSucceeds(const std::string& userId);
  /// The next logins end without a login: cancelled, or with an error text.
  static void SetLoginFails(bool cancelled, const std::string& error);
  static void SetLoginLatency(float seconds);
  /// The members of the next "/me" answers beside "id".
  static void SetProfile(std::map<std::string, std::string> members);
  /// The next graph requests all get `result`.
  static void SetGraphResult(const GraphResult& result);
  /// Every graph query asked, in order.
  static const std::vector<std::string>& GraphQueries();
  static int InitCount();
  static int ActivateAppCount();
  /// The permissions of the last login request.
  static const std::vector<std::string>& LastPermissions();
  /// Back to an uninitialised, logged-out SDK whose logins succeed at once.
  static void Reset();
};

}  // namespace Sdk::SocialNetwork
