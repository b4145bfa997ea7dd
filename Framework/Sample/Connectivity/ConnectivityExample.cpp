/*
 * Puts a start button and a state row on the debug panel and logs the state changes the
 * connectivity service reports. Nothing is subscribed until the button is pressed; from then on
 * the service's event leads, through the stored subscription, to the logging method.
 */
#include "Framework/Sample/Connectivity/ConnectivityExample.h"

#include "Engine/Core/Log.h"
#include "Framework/Package/Connectivity/ConnectivityManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Core/StringFormat.h"
#include "Framework/Package/Debug/DebugManager.h"

namespace Halvex::Framework::Sample::Connectivity {

using Framework::Core::QVR;
using Framework::Core::StringFormat;

void ConnectivityExample::Start() {
  constexpr const char* tab = "Example/Connectivity";
  Framework::Debug::DebugManager& debug = QVR::Debug();
  debug.Init();
  auto owned = debug.OwnedBy(this);
  debug.AddButton("Init", tab, [this] { Init(); });
  debug.AddInspector("Connectivity Status", tab, [] { return StringFormat::ToText(QVR::Connectivity().State()); });
}

void ConnectivityExample::Init() {
  // The subscription comes before the start below, so a change raised while the service starts is
  // logged too.
  subscriptions_.push_back(QVR::Connectivity().OnConnectivityStateChanged().Add(
      [this](Framework::Connectivity::ConnectivityState state) { OnConnectivityStateChanged(state); }));
  QVR::Connectivity().Init();
}

void ConnectivityExample::OnConnectivityStateChanged(Framework::Connectivity::ConnectivityState state) {
  Engine::Log::Info("State Changed : " + StringFormat::ToText(state));
}

}  // namespace Halvex::Framework::Sample::Connectivity
