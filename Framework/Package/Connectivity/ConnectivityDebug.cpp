/*
 * Registers the connectivity read-outs with the debug panel and passes forced states to the setter
 * received in Init.
 */
#include "Framework/Package/Connectivity/ConnectivityDebug.h"

#include <utility>

#include "Framework/Package/Connectivity/ConnectivityManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Core/StringFormat.h"
#include "Framework/Package/Debug/DebugManager.h"

namespace Halvex::Framework::Connectivity {

void ConnectivityDebug::Init(StateSetter setState) {
  initialized_ = true;
  setState_ = std::move(setState);
  // Assigning the whole list replaces the entries of an earlier Init instead of adding to them.
  readouts_ = {
      {"Connection State", [] { return Core::StringFormat::ToText(Core::QVR::Connectivity().State()); }},
      {"Is Connected", [] { return Core::StringFormat::ToText(Core::QVR::Connectivity().IsConnected()); }},
  };
  Debug::DebugManager& debug = Core::QVR::Debug();
  debug.Init();
  for (const Readout& readout : readouts_) debug.AddInspector(readout.caption, TAB, readout.value);
}

void ConnectivityDebug::SetState(ConnectivityState state) const {
  // Empty until Init, and calling an empty std::function would throw.
  if (setState_) setState_(state);
}

}  // namespace Halvex::Framework::Connectivity
