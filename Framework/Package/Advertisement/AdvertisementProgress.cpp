/*
 * Counts shown ads by type and holds the remove-ads flag. A change is saved first and then pushed
 * to analytics as the full set of four user properties, so the pushed values match the record. The
 * settings given at construction decide whether the push is sent.
 */
#include "Framework/Package/Advertisement/AdvertisementProgress.h"

#include "Framework/Package/Analytic/AnalyticManager.h"
#include "Framework/Package/Analytic/UserProperties.h"
#include "Framework/Package/Core/QVR.h"

namespace Halvex::Framework::Advertisement {

void AdvertisementProgress::Init() {
  // The stored record has to be loaded first, or the push below would send zero counters.
  Core::BaseProgress::Init();
  UpdateUserProperties();
}

void AdvertisementProgress::AddCount(AdType type) {
  switch (type) {
    case AdType::VideoRewarded: ++_videoAdWatched; break;
    case AdType::Interstitial: ++_interstitialAdShown; break;
    case AdType::Banner: ++_bannerAdShown; break;
  }
  Save();
  UpdateUserProperties();
}

void AdvertisementProgress::RemoveAd(bool value) {
  isAdRemoved = value;
  Save();
  UpdateUserProperties();
}

bool AdvertisementProgress::ShouldInitializeAd(AdType type) const {
  return type == AdType::VideoRewarded || !isAdRemoved;
}

void AdvertisementProgress::UpdateUserProperties() {
  Analytic::UserProperties properties;
  properties.Add(std::string(HEADER) + "bannerAdShown", _bannerAdShown);
  properties.Add(std::string(HEADER) + "interstitialAdShown", _interstitialAdShown);
  properties.Add(std::string(HEADER) + "videoAdWatched", _videoAdWatched);
  properties.Add(std::string(HEADER) + "adRemoved", isAdRemoved ? 1 : 0);
  // Without settings, or with the switch off, the analytics manager is not even started from here.
  if (_config == nullptr || !_config->enableDefaultAnalyticEvent) return;
  Core::QVR::Analytic().Init();
  Core::QVR::Analytic().TrackUserProperties(properties);
}

}  // namespace Halvex::Framework::Advertisement
