#pragma once
// The ads package. Init builds two adapters, the simulated one and the configured network's;
// both load ads, but only the active one (the simulated one while simulation is on) answers
// availability and shows. The game asks whether a rewarded video is loaded and shows one with a
// success and a failure callback: exactly one of them is called per show.
#include <memory>
#include <optional>
#include <string>

#include "Engine/Core/Ref.h"
#include "Framework/Package/Advertisement/AdCallbacks.h"
#include "Framework/Package/Advertisement/AdType.h"
#include "Framework/Package/Advertisement/Config/AdvertisementConfig.h"
#include "Framework/Package/Core/BaseManager.h"

namespace Halvex::Framework::Advertisement {

namespace Implementor {
class AdvertisementImplementor;
}
class AdvertisementBehaviour;
class AdvertisementProgress;
class AdvertisementTracker;

class AdvertisementManager : public Core::BaseManager<AdvertisementManager> {
 public:
  AdvertisementManager();
  ~AdvertisementManager();
  AdvertisementManager(const AdvertisementManager&) = delete;
  AdvertisementManager& operator=(const AdvertisementManager&) = delete;

  /// Init(0, 0): the network's standard banner size.
  void Init() { Init(0, 0); }
  /// Once per process; later calls, whatever their size, do nothing.
  void Init(int bannerWidth, int bannerHeight);
  bool IsInitialized() const { return _isInitialized; }

  /// Whether the active adapter has an ad of `type` loaded and able to show now; false before Init.
  bool IsAdAvailable(AdType type) const;
  /// Shows a loaded rewarded video and marks it unavailable. One frame after the video has
  /// closed, `onSuccess(isClicked)` when its reward was earned, otherwise `onFailed`; a new video
  /// is then requested. Without a loaded video, `onFailed` at once. Either may be empty.
  void ShowRewardedVideoAds(OnAdSuccess onSuccess, OnAdFailed onFailed);

  /// The counters and remove-ads flag; null before Init.
  const AdvertisementProgress* Progress() const { return _progress.get(); }

 private:
  void EnableSimulationMode(bool isEnable);
  void SetAdAvailable(AdType type, bool val);
  const Config::AdvertisementConfig& LoadConfig();

  std::unique_ptr<Implementor::AdvertisementImplementor> _simulated;
  std::unique_ptr<Implementor::AdvertisementImplementor> _vendor;
  Implementor::AdvertisementImplementor* _implementor = nullptr;
  const Config::AdvertisementConfig* _config = nullptr;
  std::optional<Config::AdvertisementConfig> fallbackConfig_;
  std::unique_ptr<AdvertisementTracker> _tracker;
  std::unique_ptr<AdvertisementProgress> _progress;
  Engine::Ref<AdvertisementBehaviour> _behaviour;
  bool _isInitialized = false;
};

}  // namespace Halvex::Framework::Advertisement
