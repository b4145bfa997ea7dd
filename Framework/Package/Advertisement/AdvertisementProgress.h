#pragma once
// The ads package's counters and remove-ads flag, kept under "_AdProgress_" and carried in the
// cloud-save snapshot.
#include <string>

#include "Framework/Package/Advertisement/AdType.h"
#include "Framework/Package/Advertisement/Config/AdvertisementConfig.h"
#include "Framework/Package/Core/BaseProgress.h"

namespace Halvex::Framework::Advertisement {

class AdvertisementProgress : public Core::Progress<AdvertisementProgress> {
 public:
  /// Prefix of the record's user properties.
  static constexpr const char* HEADER = "qvr.";

  /// Without settings: the package's analytics count as off.
  AdvertisementProgress() = default;
  explicit AdvertisementProgress(const Config::AdvertisementConfig& config) : _config(&config) {}

  std::string KEYWORD() const override { return "_AdProgress_"; }
  bool SyncWithCloudSave() const override { return true; }

  /// Loads and registers with cloud save, then pushes the counters as user properties.
  void Init() override;

  int VideoAdWatched() const { return _videoAdWatched; }
  int InterstitialAdShown() const { return _interstitialAdShown; }
  int BannerAdShown() const { return _bannerAdShown; }
  bool IsAdRemoved() const { return isAdRemoved; }

  /// Counts one shown ad of `type`, saves, and pushes the user properties.
  void AddCount(AdType type);
  /// Sets and saves the remove-ads flag, then pushes the user properties.
  void RemoveAd(bool value);
  /// Rewarded videos always run; banners and interstitials only while ads are not removed.
  bool ShouldInitializeAd(AdType type) const;
  /// "qvr.bannerAdShown", "qvr.interstitialAdShown", "qvr.videoAdWatched" and "qvr.adRemoved"
  /// (1 or 0), when the package's analytics are on.
  void UpdateUserProperties();

  template <class V>
  void Reflect(V& v) {
    v("_videoAdWatched", _videoAdWatched);
    v("_interstitialAdShown", _interstitialAdShown);
    v("_bannerAdShown", _bannerAdShown);
    v("isAdRemoved", isAdRemoved);
  }

 private:
  const Config::AdvertisementConfig* _config = nullptr;
  int _videoAdWatched = 0;
  int _interstitialAdShown = 0;
  int _bannerAdShown = 0;
  bool isAdRemoved = false;
};

}  // namespace Halvex::Framework::Advertisement
