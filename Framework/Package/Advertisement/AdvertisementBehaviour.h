#pragma once
#include "Framework/Package/Pattern/PersistentSingletonBehaviour.h"

namespace Halvex::Framework::Advertisement {

/// The ads package's scene object, kept across scene loads. A pause changes nothing for ads.
class AdvertisementBehaviour : public Pattern::PersistentSingletonBehaviour<AdvertisementBehaviour> {};

}  // namespace Halvex::Framework::Advertisement
