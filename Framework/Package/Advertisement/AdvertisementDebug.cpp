#include "Framework/Package/Advertisement/AdvertisementDebug.h"

#include <string>

#include "Framework/Package/Advertisement/AdvertisementManager.h"
#include "Framework/Package/Advertisement/AdvertisementProgress.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Core/StringFormat.h"
#include "Framework/Package/Debug/DebugManager.h"

namespace Halvex::Framework::Advertisement {

void AdvertisementDebug::Init(const AdvertisementProgress* progress) {
  Debug::DebugManager& debug = Core::QVR::Debug();
  debug.Init();
  using Core::StringFormat;
  const std::shared_ptr<AdType> adType = adType_;
  debug.AddDropdown(
      "Set Ad Type", STATE_TAB, [adType] { return static_cast<int>(*adType); },
      [adType](int value) {
        if (value >= 0 && value <= static_cast<int>(AdType::VideoRewarded)) *adType = static_cast<AdType>(value);
      },
      {"Banner", "Interstitial", "VideoRewarded"});
  debug.AddInspector("Is Available", STATE_TAB,
                     [adType] { return StringFormat::ToText(Core::QVR::Advertisement().IsAdAvailable(*adType)); });
  debug.AddInspector("Banner Ad Shown", PROGRESS_TAB,
                     [progress] { return progress != nullptr ? std::to_string(progress->BannerAdShown()) : std::string(); });
  debug.AddInspector("Interstitial Ad Shown", PROGRESS_TAB, [progress] {
    return progress != nullptr ? std::to_string(progress->InterstitialAdShown()) : std::string();
  });
  debug.AddInspector("Video Ad Watched", PROGRESS_TAB,
                     [progress] { return progress != nullptr ? std::to_string(progress->VideoAdWatched()) : std::string(); });
}

}  // namespace Halvex::Framework::Advertisement
