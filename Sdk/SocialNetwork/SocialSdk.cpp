/*
 * Plays the social network inside the process: setters fill one shared script object, and the
 * request methods read it to work out their answers. Init, login and graph requests hand those
 * answers to After, which delivers them inside the call or from a routine once the scripted
 * latency has passed. A login succeeds only after Init has completed, and a graph request with no
 * scripted result needs the token a login leaves. Reset swaps in a fresh script under a new
 * generation number, which silences answers still waiting.
 */
#include "Sdk/SocialNetwork/SocialSdk.h"

#include <cmath>
#include <utility>

#include "Engine/Core/Runtime.h"

namespace Sdk::SocialNetwork {

namespace {

struct SdkScript {
  bool initialized = false;
  float initLatency = 0.0f;
  std::string loginUserId = "10000000001";
  bool loginCancelled = false;
  std::string loginError;
  float loginLatency = 0.0f;
  // Filled when a successful login's answer arrives, not when the login is requested; LogOut
  // empties it.
  std::optional<AccessToken> token;
  std::vector<std::string> lastPermissions;
  std::map<std::string, std::string> profile = {{"name", "Pengguna Uji"}, {"first_name", "Pengguna"},
                                                {"last_name", "Uji"}, {"email", "uji@example.com"}};
  std::optional<GraphResult> graphResult;
  std::vector<std::string> graphQueries;
  int inits = 0;
  int activations = 0;
  // Counts resets, so that a delayed action can tell whether it belongs to the present script.
  int generation = 0;
};

// Reset assigns to this object in place, so references to it stay valid.
SdkScript& Script() {
  static SdkScript script;
  return script;
}

// Both parameters are taken by value because the coroutine outlives the call; references could
// dangle by the time the wait ends.
Engine::Routine RunLater(float seconds, std::function<void()> action) {
  co_await Engine::WaitForSecondsRealtime(seconds);
  action();
}

/// Runs `action` after `seconds` of real time unless the SDK was reset meanwhile.
void After(float seconds, std::function<void()> action) {
  // A negative delay such as kNever (-1) drops the action, so its callback never comes.
  if (seconds < 0.0f || std::isnan(seconds) || std::isinf(seconds)) return;
  // Taken at request time: an action from generation 0 finds 1 after a Reset and does nothing.
  const int generation = Script().generation;
  auto guarded = [generation, action = std::move(action)] {
    if (Script().generation == generation) action();
  };
  Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
  // With no delay, or no runtime to wait on, the action runs before After returns, so callers must
  // be ready for a callback inside their own call.
  if (seconds == 0.0f || runtime == nullptr) {
    guarded();
    return;
  }
  runtime->StartRoutine(RunLater(seconds, std::move(guarded)));
}

/// The number after `name=` in a query string; 0 when absent or not a number.
int QueryNumber(const std::string& query, const std::string& name) {
  const std::size_t at = query.find(name + "=");
  if (at == std::string::npos) return 0;
  int value = 0;
  // The bound is tested before each digit, so the value cannot overflow: "width=99999" stops at
  // 9999, and the largest possible result is 40959.
  for (std::size_t i = at + name.size() + 1; i < query.size() && value < 4096; ++i) {
    if (query[i] < '0' || query[i] > '9') break;
    value = value * 10 + (query[i] - '0');
  }
  return value;
}

GraphResult UnscriptedAnswer(const std::string& query) {
  GraphResult result;
  const SdkScript& script = Script();
  if (!script.token) {
    result.Error = "An active access token must be used to query information about the current user.";
    result.RawResult = R"({"error":{"message":")" + result.Error + R"("}})";
    return result;
  }
  if (query.rfind("/me", 0) == 0) {
    result.ResultDictionary = script.profile;
    // Set after the profile is copied, so the token's user replaces any "id" among the scripted
    // members.
    result.ResultDictionary["id"] = script.token->UserId;
    result.RawResult = "{";
    for (const auto& [key, value] : result.ResultDictionary) {
      result.RawResult += (result.RawResult.size() > 1 ? "," : "") + ("\"" + key + "\":\"" + value + "\"");
    }
    result.RawResult += "}";
  } else if (query.find("/picture") != std::string::npos) {
    Engine::ArtImage image(QueryNumber(query, "width"), QueryNumber(query, "height"));
    // Alpha is the fourth byte of each pixel, hence the start at 3 and the step of 4: the image
    // comes out opaque.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 0xFF;
    result.Texture = std::move(image);
    result.RawResult = "(image)";
  }
  return result;
}

}  // namespace

bool SocialSdk::IsInitialized() { return Script().initialized; }

void SocialSdk::Init(std::function<void()> onInitComplete) {
  ++Script().inits;
  After(Script().initLatency, [onInitComplete = std::move(onInitComplete)] {
    // Set before the callback, which can then log in straight away.
    Script().initialized = true;
    if (onInitComplete) onInitComplete();
  });
}

void SocialSdk::ActivateApp() { ++Script().activations; }

void SocialSdk::GetAppLink(std::function<void(const std::string& url)> callback) {
  if (callback) callback("");
}

void SocialSdk::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                         std::function<void(const LoginResult&)> callback) {
  SdkScript& script = Script();
  script.lastPermissions = permissions;
  // The outcome is settled here and only its delivery waits, so script changes during the latency
  // do not affect a login under way. Cancellation is tested before the error text.
  LoginResult result;
  std::optional<AccessToken> token;
  if (!script.initialized) {
    result.Error = "The SDK is not initialised.";
  } else if (script.loginCancelled) {
    result.Cancelled = true;
  } else if (!script.loginError.empty()) {
    result.Error = script.loginError;
  } else {
    token = AccessToken{script.loginUserId};
    result.ResultDictionary = {{"user_id", script.loginUserId}, {"granted_permissions", "public_profile,email"}};
  }
  After(script.loginLatency, [result = std::move(result), token, callback = std::move(callback)] {
    // Stored before the callback, so that it already sees the user as logged in. A failed or
    // cancelled login leaves an earlier token in place.
    if (token) Script().token = token;
    if (callback) callback(result);
  });
}

void SocialSdk::LogOut() { Script().token.reset(); }

bool SocialSdk::IsLoggedIn() { return Script().token.has_value(); }

std::optional<AccessToken> SocialSdk::CurrentAccessToken() { return Script().token; }

void SocialSdk::Api(const std::string& query, std::function<void(const GraphResult&)> callback) {
  Script().graphQueries.push_back(query);
  // The scripted result is copied rather than used up: it answers every later query too, logged in
  // or not, until it is replaced or Reset clears it.
  GraphResult result = Script().graphResult ? *Script().graphResult : UnscriptedAnswer(query);
  After(0.0f, [result = std::move(result), callback = std::move(callback)] {
    if (callback) callback(result);
  });
}

void SocialSdk::SetProfile(std::map<std::string, std::string> members) { Script().profile = std::move(members); }
void SocialSdk::SetGraphResult(const GraphResult& result) { Script().graphResult = result; }
const std::vector<std::string>& SocialSdk::GraphQueries() { return Script().graphQueries; }

void SocialSdk::SetInitLatency(float seconds) { Script().initLatency = seconds; }

void SocialSdk::SetLoginSucceeds(const std::string& userId) {
  Script().loginUserId = userId;
  Script().loginCancelled = false;
  Script().loginError.clear();
}

void SocialSdk::SetLoginFails(bool cancelled, const std::string& error) {
  Script().loginCancelled = cancelled;
  // An empty error text means success to the login, so a failure given without one gets a default
  // message.
  Script().loginError = cancelled ? std::string() : (error.empty() ? std::string("Login failed.") : error);
}

void SocialSdk::SetLoginLatency(float seconds) { Script().loginLatency = seconds; }
int SocialSdk::InitCount() { return Script().inits; }
int SocialSdk::ActivateAppCount() { return Script().activations; }
const std::vector<std::string>& SocialSdk::LastPermissions() { return Script().lastPermissions; }

void SocialSdk::Reset() {
  // Worked out before the assignment below, which would put the count back to 0 and let old
  // actions match again.
  const int generation = Script().generation + 1;
  Script() = SdkScript{};
  Script().generation = generation;
}

}  // namespace Sdk::SocialNetwork
