#pragma once
#include "Framework/Package/Core/BaseManager.h"

namespace Halvex::Framework::Advertisement {

class AdvertisementManager : public Core::BaseManager<AdvertisementManager> {
 public:
  AdvertisementManager() = default;
};

}  // namespace Halvex::Framework::Advertisement
