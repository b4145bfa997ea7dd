#pragma once
// Sample of the connectivity service: "Init" subscribes to its state changes and starts it.
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Framework/Package/Connectivity/ConnectivityState.h"

namespace Halvex::Framework::Sample::Connectivity {

class ConnectivityExample : public Engine::Behaviour {
 public:
  /// Each call adds one more subscription, so a change is then logged once per call.
  void Init();
  void OnConnectivityStateChanged(Framework::Connectivity::ConnectivityState state);

 protected:
  void Start() override;

 private:
  std::vector<Engine::Subscription> subscriptions_;
};

}  // namespace Halvex::Framework::Sample::Connectivity
