#pragma once
#include <memory>

#include "Framework/Package/Advertisement/AdType.h"

namespace Halvex::Framework::Advertisement {

class AdvertisementProgress;

/// The advertisements' tabs of the debug panel: a chosen ad type's state with request, show and
/// hide, the simulated or network mode, the settings' switches and the shown counts.
class AdvertisementDebug {
 public:
  static constexpr const char* STATE_TAB = "QVR/Package/Advertisement/State";
  static constexpr const char* MODE_TAB = "QVR/Package/Advertisement/Mode";
  static constexpr const char* CONFIG_TAB = "QVR/Package/Advertisement/Config";
  static constexpr const char* PROGRESS_TAB = "QVR/Package/Advertisement/Progress";

  void Init(const AdvertisementProgress* progress);

 private:
  std::shared_ptr<AdType> adType_ = std::make_shared<AdType>(AdType::Banner);
};

}  // namespace Halvex::Framework::Advertisement
