#pragma once
#include "Framework/Package/Core/BaseManager.h"

namespace Halvex::Framework::Connectivity {

class ConnectivityManager : public Core::BaseManager<ConnectivityManager> {
 public:
  ConnectivityManager() = default;
};

}  // namespace Halvex::Framework::Connectivity
