/*
 * Init connects the updater and the debug page to this manager. The updater triggers a refresh,
 * which asks the handler and passes a differing answer to the setter. The debug page calls the
 * setter directly, so a forced state lasts only until a refresh finds a different answer.
 */
#include "Framework/Package/Connectivity/ConnectivityManager.h"

#include "Framework/Package/Connectivity/ConnectivityDebug.h"
#include "Framework/Package/Connectivity/ConnectivityHandler.h"
#include "Framework/Package/Connectivity/ConnectivityUpdater.h"
#include "Framework/Package/Core/StringFormat.h"

namespace Halvex::Framework::Connectivity {

ConnectivityManager::ConnectivityManager() = default;
ConnectivityManager::~ConnectivityManager() = default;

void ConnectivityManager::Init() {
  if (_isInitialized) return;
  _isInitialized = true;
  _handler = std::make_unique<ConnectivityHandler>();
  _handler->Init();
  ConnectivityUpdater& updater = ConnectivityUpdater::Instance();
  _updater = &updater;
  updater.Init([this] { RefreshConnectivityState(); });
  _debug = std::make_unique<ConnectivityDebug>();
  _debug->Init([this](ConnectivityState state) { SetConnectivityState(state); });
  RefreshConnectivityState();
}

void ConnectivityManager::RefreshConnectivityState() {
  if (!_handler) return;
  const ConnectivityState state =
      _handler->IsConnectedToNetwork() ? ConnectivityState::Connected : ConnectivityState::NotConnected;
  // The setter logs before it compares, so this test keeps unchanged polls out of the log.
  if (state != _state) SetConnectivityState(state);
}

void ConnectivityManager::SetConnectivityState(ConnectivityState state) {
  Log(Core::PackageType::Connectivity, "Connectivity Status Updated to " + Core::StringFormat::ToText(state));
  if (state == _state) return;
  // Stored before the event is raised, so a listener that reads State() sees the new value.
  _state = state;
  onConnectivityStateChanged_.Invoke(state);
}

}  // namespace Halvex::Framework::Connectivity
