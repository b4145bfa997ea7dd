#pragma once
// The ads package. Init builds two adapters, the simulated one and the configured network's;
// both load ads, but only the active one (the simulated one while simulation is on) answers
// availability and shows. The game asks whether a rewarded video is loaded and shows one with a
// success and a failure callback: exactly one of them is called per show.
#include <memory>
#include <optional>
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Framework/Package/Advertisement/AdBannerPosition.h"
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
  /// Asks the active adapter to load an ad of `type` unless one is loaded.
  void RequestAd(AdType type);
  /// Shows the loaded banner at `position` and reports it unavailable; refused (logged) when no
  /// banner is loaded or ads are removed.
  void ShowBannerAds(AdBannerPosition position);
  void HideBanner();
  /// Shows a loaded interstitial; one frame after it closed, `onSuccess(isClicked)` when it
  /// opened, otherwise `onFailure`. Refused with `onFailure` at once when none is loaded or ads
  /// are removed.
  void ShowInterstitialAds(OnAdSuccess onSuccess, OnAdFailed onFailure);
  /// Shows a loaded rewarded video and marks it unavailable. One frame after the video has
  /// closed, `onSuccess(isClicked)` when its reward was earned, otherwise `onFailed`; a new video
  /// is then requested. Without a loaded video, `onFailed` at once. Either may be empty.
  void ShowRewardedVideoAds(OnAdSuccess onSuccess, OnAdFailed onFailed);

  /// Sets and saves the remove-ads flag; true hides the banner at once and refuses every later
  /// banner and interstitial; false requests them again.
  void RemoveAd(bool value);
  /// The persisted remove-ads flag; false before Init.
  bool IsAdRemoved() const;
  /// Makes the simulated (true) or the network's (false) adapter the active one, and reports the
  /// availability of every type of the newly active one.
  void EnableSimulationMode(bool isEnable);
  /// Nothing on this platform.
  void RequestIOSATTPermission() {}

  /// Whether the player agreed to personalised ads, as recorded (false until recorded).
  static bool HasAdConsent();
  /// Records the player's answer; the next ad request carries it.
  static void SetAdConsent(bool consent);

  /// Raised with the type and availability on every report of the active adapter, and for every
  /// type when the active adapter is chosen.
  Engine::Event<AdType, bool> OnAdAvailabilityChanged;

  /// The counters and remove-ads flag; null before Init.
  const AdvertisementProgress* Progress() const { return _progress.get(); }
  /// The adapter that answers now (the simulated or the network's); null before Init.
  Implementor::AdvertisementImplementor* ActiveImplementor() const { return _implementor; }
  /// The settings in use, for the debug tab's switches, which change them for the rest of the
  /// process without saving; null before Init.
  Config::AdvertisementConfig* EditableConfig();

 private:
  void SetAdAvailable(AdType type, bool val);
  /// Logs and answers false before Init.
  bool RequireInit(const char* operation) const;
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
