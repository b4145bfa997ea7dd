/*
 * Plays anonymous sign-ins from a script kept in a static record. Each attempt takes a number and
 * a copy of the scripted outcome at the call, and Latency later ends the shared task that way.
 */
#include "Sdk/MobileBackend/Auth.h"

#include "Sdk/MobileBackend/Latency.h"

namespace Sdk::MobileBackend {

namespace {

constexpr int kErrorNetworkRequestFailed = 17020;

struct AuthScript {
  SignInOutcome outcome = SignInOutcome::Succeeds;
  float latency = 0.0f;
  int signIns = 0;
};

AuthScript& Script() {
  static AuthScript script;
  return script;
}

}  // namespace

Future<User> Auth::SignInAnonymouslyAsync() {
  // Failed and cancelled attempts use up numbers too: after one fault, the next success is
  // "anonymous-2". Reset starts again from 1.
  const int number = ++Script().signIns;
  Future<User> task;
  const SignInOutcome outcome = Script().outcome;
  Latency::After(Script().latency, [task, outcome, number] {
    switch (outcome) {
      case SignInOutcome::Succeeds:
        task.Complete(User{"", "anonymous-" + std::to_string(number)});
        break;
      case SignInOutcome::Faults:
        task.Fault(kErrorNetworkRequestFailed, "A network error has occurred.");
        break;
      case SignInOutcome::IsCanceled:
        task.Cancel();
        break;
    }
  });
  return task;
}

void Auth::SetSignInOutcome(SignInOutcome outcome) { Script().outcome = outcome; }
void Auth::SetLatency(float seconds) { Script().latency = seconds; }
int Auth::SignInCount() { return Script().signIns; }
void Auth::Reset() { Script() = AuthScript{}; }

}  // namespace Sdk::MobileBackend
