#include "Framework/Package/Connectivity/ConnectivityDebug.h"

#include <utility>

#include "Framework/Package/Connectivity/ConnectivityManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Core/StringFormat.h"

namespace Halvex::Framework::Connectivity {

void ConnectivityDebug::Init(StateSetter setState) {
  initialized_ = true;
  setState_ = std::move(setState);
  readouts_ = {
      {"Connection State", [] { return Core::StringFormat::ToText(Core::QVR::Connectivity().State()); }},
      {"Is Connected", [] { return Core::StringFormat::ToText(Core::QVR::Connectivity().IsConnected()); }},
  };
}

void ConnectivityDebug::SetState(ConnectivityState state) const {
  if (setState_) setState_(state);
}

}  // namespace Halvex::Framework::Connectivity
