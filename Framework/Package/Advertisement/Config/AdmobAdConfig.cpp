/*
 * Looks up the app id and the ad unit ids in the integrator's settings for the build's
 * environment, fetching those settings anew on each call. When they are missing, both lookups
 * answer an empty string.
 */
#include "Framework/Package/Advertisement/Config/AdmobAdConfig.h"

#include <optional>

#include "Framework/Integrator/Admob/AdmobConfig.h"
#include "Framework/Package/Core/AppConfig.h"

namespace Halvex::Framework::Advertisement::Config {

using Integrator::Admob::AdmobConfig;

std::string AdmobAdConfig::GetVendorAppID() const {
  const std::optional<AdmobConfig> config = AdmobConfig::GetInstance();
  return config ? config->Get(Core::AppConfig::ENVIRONMENT).appID : std::string();
}

std::string AdmobAdConfig::GetAdPlacementID(AdType type) const {
  const std::optional<AdmobConfig> config = AdmobConfig::GetInstance();
  if (!config) return std::string();
  // Used only while the local `config` is alive; the ids leave as copies.
  const auto& app = config->Get(Core::AppConfig::ENVIRONMENT);
  switch (type) {
    case AdType::Banner: return app.bannerID;
    case AdType::Interstitial: return app.interstitialID;
    case AdType::VideoRewarded: return app.videoRewardedID;
  }
  return std::string();
}

}  // namespace Halvex::Framework::Advertisement::Config
