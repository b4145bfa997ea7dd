#pragma once
// The connectivity package: whether the device has a network, as a state with a change event.
// Checked at Init, every few seconds after that, and on every pause or focus change.
#include <functional>
#include <memory>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Framework/Package/Connectivity/ConnectivityState.h"
#include "Framework/Package/Core/BaseManager.h"

namespace Halvex::Framework::Connectivity {

class ConnectivityDebug;
class ConnectivityHandler;
class ConnectivityUpdater;

using OnConnectivityStateChange = std::function<void(ConnectivityState isConnected)>;

class ConnectivityManager : public Core::BaseManager<ConnectivityManager> {
 public:
  ConnectivityManager();
  ~ConnectivityManager();
  ConnectivityManager(const ConnectivityManager&) = delete;
  ConnectivityManager& operator=(const ConnectivityManager&) = delete;

  /// Raised with the new state after each real change.
  Engine::Event<ConnectivityState>& OnConnectivityStateChanged() { return onConnectivityStateChanged_; }

  bool IsInitialized() const { return _isInitialized; }
  /// Starts the updater's polling and checks at once; later calls do nothing.
  void Init();

  ConnectivityState State() const { return _state; }
  /// False until the first check.
  bool IsConnected() const { return _state == ConnectivityState::Connected; }

  /// Asks the platform and applies the answer when it differs; nothing before Init.
  void RefreshConnectivityState();
  /// Logs the state and, when it differs from the current one, stores it and raises the event.
  void SetConnectivityState(ConnectivityState state);

 private:
  Engine::Event<ConnectivityState> onConnectivityStateChanged_;
  std::unique_ptr<ConnectivityDebug> _debug;
  std::unique_ptr<ConnectivityHandler> _handler;
  Engine::Ref<ConnectivityUpdater> _updater;
  ConnectivityState _state = ConnectivityState::NotInitialized;
  bool _isInitialized = false;
};

}  // namespace Halvex::Framework::Connectivity
