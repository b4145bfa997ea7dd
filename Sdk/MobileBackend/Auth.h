#pragma once
// The mobile back end's authentication: the anonymous sign-in that opens the back end's gate.
#include <string>

#include "Sdk/MobileBackend/Future.h"

namespace Sdk::MobileBackend {

struct User {
  std::string DisplayName;
  std::string UserId;
};

enum class SignInOutcome { Succeeds, Faults, IsCanceled };

class Auth {
 public:
  static Future<User> SignInAnonymouslyAsync();

  // Scripting: how the next sign-ins end and after how long (see Latency).
  static void SetSignInOutcome(SignInOutcome outcome);
  static void SetLatency(float seconds);
  static int SignInCount();
  /// Back to sign-ins that succeed at once.
  static void Reset();
};

}  // namespace Sdk::MobileBackend
