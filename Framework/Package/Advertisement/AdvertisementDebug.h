#pragma once
#include <memory>

#include "Framework/Package/Advertisement/AdType.h"

namespace Halvex::Framework::Advertisement {

class AdvertisementProgress;

/// The advertisements' tabs of the debug panel: the availability of a chosen ad type and the
/// shown counts.
class AdvertisementDebug {
 public:
  static constexpr const char* STATE_TAB = "QVR/Package/Advertisement/State";
  static constexpr const char* PROGRESS_TAB = "QVR/Package/Advertisement/Progress";

  void Init(const AdvertisementProgress* progress);

 private:
  std::shared_ptr<AdType> adType_ = std::make_shared<AdType>(AdType::Banner);
};

}  // namespace Halvex::Framework::Advertisement
