#include "Framework/Package/Advertisement/AdvertisementManager.h"

#include <utility>

#include "Engine/Core/Log.h"
#include "Framework/Package/Advertisement/AdvertisementBehaviour.h"
#include "Framework/Package/Advertisement/AdvertisementDebug.h"
#include "Framework/Package/Advertisement/AdvertisementProgress.h"
#include "Framework/Package/Advertisement/AdvertisementTracker.h"
#include "Framework/Package/Advertisement/Implementor/AdvertisementImplementor.h"
#include "Framework/Package/Advertisement/Implementor/AdvertisementVendor.h"
#include "Framework/Package/Connectivity/ConnectivityManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Core/StringFormat.h"

namespace Halvex::Framework::Advertisement {

using Implementor::AdvertisementVendor;

AdvertisementManager::AdvertisementManager() = default;
AdvertisementManager::~AdvertisementManager() = default;

const Config::AdvertisementConfig& AdvertisementManager::LoadConfig() {
  if (const Config::AdvertisementConfig* config = Config::AdvertisementConfig::Instance()) return *config;
  // Every build ships the framework's copy, so this is a broken install: say so, go on with defaults.
  Engine::Log::Error(std::string("Advertisement settings not found at \"") +
                     std::string(Config::AdvertisementConfig::CUSTOM) + "\" or \"" +
                     std::string(Config::AdvertisementConfig::DEFAULT) + "\"; defaults are used");
  fallbackConfig_.emplace();
  return *fallbackConfig_;
}

void AdvertisementManager::Init(int bannerWidth, int bannerHeight) {
  if (_isInitialized) return;
  _isInitialized = true;
  Core::QVR::Connectivity().Init();
  _config = &LoadConfig();
  Config::EnableConfig::useDefaultBannerSize = false;

  _progress = std::make_unique<AdvertisementProgress>(*_config);
  _progress->Init();
  AdvertisementDebug().Init(_progress.get());
  _tracker = std::make_unique<AdvertisementTracker>();
  _tracker->Init(*_config, *_progress);

  _simulated = AdvertisementVendor::GetSimulatedIntegrator();
  _simulated->SetUpBanner(bannerWidth, bannerHeight);
  _simulated->Init(*_config, *_tracker, *_progress);
  _vendor = AdvertisementVendor::GetVendorImplementor(_config->vendorUsed);
  _vendor->SetUpBanner(bannerWidth, bannerHeight);
  _vendor->Init(*_config, *_tracker, *_progress);
  EnableSimulationMode(Config::AdvertisementConfig::simulation.enableSimulation);

  _behaviour = &AdvertisementBehaviour::Instance();
  Log(Core::PackageType::Advertisement, "Initialize Advertisement with Banner Size [" + std::to_string(bannerWidth) +
                                            "," + std::to_string(bannerHeight) + "]");
}

void AdvertisementManager::EnableSimulationMode(bool isEnable) {
  Implementor::AdvertisementImplementor* chosen = isEnable ? _simulated.get() : _vendor.get();
  Implementor::AdvertisementImplementor* other = isEnable ? _vendor.get() : _simulated.get();
  chosen->SetAdAvailabilityCallback([this](AdType type, bool val) { SetAdAvailable(type, val); });
  other->SetAdAvailabilityCallback(nullptr);
  Config::AdvertisementConfig::simulation.enableSimulation = isEnable;
  _implementor = chosen;
  for (const auto& member : kAdTypeMembers) SetAdAvailable(member.value, _implementor->IsAdAvailable(member.value));
}

void AdvertisementManager::SetAdAvailable(AdType type, bool val) {
  Log(Core::PackageType::Advertisement,
      Core::StringFormat::ToText(type) + " Ad availability set to " + Core::StringFormat::ToText(val));
}

bool AdvertisementManager::IsAdAvailable(AdType type) const {
  return _implementor != nullptr && _implementor->IsAdAvailable(type);
}

void AdvertisementManager::ShowRewardedVideoAds(OnAdSuccess onSuccess, OnAdFailed onFailed) {
  if (IsAdAvailable(AdType::VideoRewarded)) {
    _implementor->ShowRewardedVideoAd(std::move(onSuccess), std::move(onFailed));
    return;
  }
  Log(Core::PackageType::Advertisement, "Failed to show Video Rewarded Ad, because it is not available");
  if (onFailed) onFailed();
}

}  // namespace Halvex::Framework::Advertisement
