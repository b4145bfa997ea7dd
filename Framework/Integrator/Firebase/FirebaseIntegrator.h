#pragma once
// Fronts the mobile back end that the file store, remote configuration and push notifications
// share. Its gate opens once the dependency check passed and the anonymous sign-in succeeded;
// a failed step keeps it shut for the rest of the process (nothing retries).
#include <optional>
#include <string>

#include "Engine/Core/Event.h"
#include "Framework/Package/Core/BaseIntegrator.h"

namespace Halvex::Framework::Integrator::Firebase {

class FirebaseIntegrator : public Core::BaseIntegrator<FirebaseIntegrator> {
 public:
  FirebaseIntegrator() = default;

  /// The back end can be used; users Init and then wait for it with WaitUntilReady.
  bool IsReady() const { return _isReady; }
  /// The latest push-messaging registration token; none until the back end reports one.
  const std::optional<std::string>& Token() const { return _token; }
  /// The back end's installation id; empty text until it is fetched.
  const std::string& FirebaseInstanceID() const { return _instanceID; }

 protected:
  void InitSDK() override;
  void InitDebug() override;

 private:
  void FinishInitialize();
  void FinishAnonymousAuth();
  void InitToken();
  void InitDynamicLink();
  void InitMessageReceivedHandler();
  void InitInstallations();

  bool _isReady = false;
  // Cleared only by the step's success, so a failed step holds the gate shut.
  bool _isInitializing = false;
  bool _isAnonymousAuthProcess = false;
  std::string _instanceID;
  std::optional<std::string> _token;
  Engine::Subscription tokenSubscription_;
  Engine::Subscription messageSubscription_;
  Engine::Subscription dynamicLinkSubscription_;
};

}  // namespace Halvex::Framework::Integrator::Firebase
