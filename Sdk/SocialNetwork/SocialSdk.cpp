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
  std::optional<AccessToken> token;
  std::vector<std::string> lastPermissions;
  int inits = 0;
  int activations = 0;
  int generation = 0;
};

SdkScript& Script() {
  static SdkScript script;
  return script;
}

Engine::Routine RunLater(float seconds, std::function<void()> action) {
  co_await Engine::WaitForSecondsRealtime(seconds);
  action();
}

/// Runs `action` after `seconds` of real time unless the SDK was reset meanwhile.
void After(float seconds, std::function<void()> action) {
  if (seconds < 0.0f || std::isnan(seconds) || std::isinf(seconds)) return;
  const int generation = Script().generation;
  auto guarded = [generation, action = std::move(action)] {
    if (Script().generation == generation) action();
  };
  Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
  if (seconds == 0.0f || runtime == nullptr) {
    guarded();
    return;
  }
  runtime->StartRoutine(RunLater(seconds, std::move(guarded)));
}

}  // namespace

bool SocialSdk::IsInitialized() { return Script().initialized; }

void SocialSdk::Init(std::function<void()> onInitComplete) {
  ++Script().inits;
  After(Script().initLatency, [onInitComplete = std::move(onInitComplete)] {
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
    if (token) Script().token = token;
    if (callback) callback(result);
  });
}

void SocialSdk::LogOut() { Script().token.reset(); }

bool SocialSdk::IsLoggedIn() { return Script().token.has_value(); }

std::optional<AccessToken> SocialSdk::CurrentAccessToken() { return Script().token; }

void SocialSdk::SetInitLatency(float seconds) { Script().initLatency = seconds; }

void SocialSdk::SetLoginSucceeds(const std::string& userId) {
  Script().loginUserId = userId;
  Script().loginCancelled = false;
  Script().loginError.clear();
}

void SocialSdk::SetLoginFails(bool cancelled, const std::string& error) {
  Script().loginCancelled = cancelled;
  Script().loginError = cancelled ? std::string() : (error.empty() ? std::string("Login failed.") : error);
}

void SocialSdk::SetLoginLatency(float seconds) { Script().loginLatency = seconds; }
int SocialSdk::InitCount() { return Script().inits; }
int SocialSdk::ActivateAppCount() { return Script().activations; }
const std::vector<std::string>& SocialSdk::LastPermissions() { return Script().lastPermissions; }

void SocialSdk::Reset() {
  const int generation = Script().generation + 1;
  Script() = SdkScript{};
  Script().generation = generation;
}

}  // namespace Sdk::SocialNetwork
