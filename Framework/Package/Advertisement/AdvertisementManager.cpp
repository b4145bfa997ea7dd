/*
 * Sends ad requests to one of two adapters, the simulated one or the vendor's, and tells listeners
 * about availability through OnAdAvailabilityChanged. Init builds both adapters over the same
 * settings, tracker and progress, and EnableSimulationMode picks the active one. The removed-ads
 * state kept in the progress masks banners and interstitials but leaves rewarded videos alone.
 * Before Init, most operations log and return, while the two calls with callbacks report failure
 * to the caller.
 */
#include "Framework/Package/Advertisement/AdvertisementManager.h"

#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Storage/PlayerPrefs.h"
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

// Constructor and destructor are defaulted here, where the included headers make the owned types
// complete, as their deletion requires.
AdvertisementManager::AdvertisementManager() = default;
AdvertisementManager::~AdvertisementManager() = default;

const Config::AdvertisementConfig& AdvertisementManager::LoadConfig() {
  if (const Config::AdvertisementConfig* config = Config::AdvertisementConfig::Instance()) return *config;
  // Every build ships the framework's copy, so this is a broken install: say so, go on with defaults.
  Engine::Log::Error(std::string("Advertisement settings not found at \"") +
                     std::string(Config::AdvertisementConfig::CUSTOM) + "\" or \"" +
                     std::string(Config::AdvertisementConfig::DEFAULT) + "\"; defaults are used");
  // Held in a member because _config keeps pointing to it after this call.
  fallbackConfig_.emplace();
  return *fallbackConfig_;
}

// Steps build on each other: the progress needs the settings, the tracker needs both, and the
// adapters take all three by reference. A second call returns at once and keeps the first banner
// size.
void AdvertisementManager::Init(int bannerWidth, int bannerHeight) {
  if (_isInitialized) return;
  // Set first, because EnableSimulationMode below passes RequireInit only with this flag on.
  _isInitialized = true;
  Core::QVR::Connectivity().Init();
  _config = &LoadConfig();
  Config::EnableConfig::useDefaultBannerSize = false;

  _progress = std::make_unique<AdvertisementProgress>(*_config);
  _progress->Init();
  AdvertisementDebug().Init(_progress.get());
  _tracker = std::make_unique<AdvertisementTracker>();
  _tracker->Init(*_config, *_progress);

  // Both adapters are set up whichever mode is configured, so the mode can change later without
  // another Init. Each gets its banner size before its own Init.
  _simulated = AdvertisementVendor::GetSimulatedIntegrator();
  _simulated->SetUpBanner(bannerWidth, bannerHeight);
  _simulated->Init(*_config, *_tracker, *_progress);
  _vendor = AdvertisementVendor::GetVendorImplementor(_config->vendorUsed);
  _vendor->SetUpBanner(bannerWidth, bannerHeight);
  _vendor->Init(*_config, *_tracker, *_progress);
  // Gives _implementor its first value and announces the starting availability of each ad type.
  EnableSimulationMode(Config::AdvertisementConfig::simulation.enableSimulation);

  _behaviour = &AdvertisementBehaviour::Instance();
  Log(Core::PackageType::Advertisement, "Initialize Advertisement with Banner Size [" + std::to_string(bannerWidth) +
                                            "," + std::to_string(bannerHeight) + "]");
}

namespace {
constexpr const char* kConsentKey = "_AdConsent_";
bool IsRemovable(AdType type) { return type == AdType::Banner || type == AdType::Interstitial; }
}  // namespace

// Guards the operations that use the adapters without a null check; once Init has finished,
// _implementor is set.
bool AdvertisementManager::RequireInit(const char* operation) const {
  if (_isInitialized) return true;
  Log(Core::PackageType::Advertisement, std::string(operation) + " ignored: Advertisement is not initialized");
  return false;
}

void AdvertisementManager::EnableSimulationMode(bool isEnable) {
  if (!RequireInit("EnableSimulationMode")) return;
  Implementor::AdvertisementImplementor* chosen = isEnable ? _simulated.get() : _vendor.get();
  Implementor::AdvertisementImplementor* other = isEnable ? _vendor.get() : _simulated.get();
  // Only the active adapter may report. Otherwise a load in the idle one would announce an ad that
  // the manager would not show.
  chosen->SetAdAvailabilityCallback([this](AdType type, bool val) { SetAdAvailable(type, val); });
  other->SetAdAvailabilityCallback(nullptr);
  Config::AdvertisementConfig::simulation.enableSimulation = isEnable;
  _implementor = chosen;
  // The adapters may differ in what they have loaded, so all types are announced again. With a
  // banner ready at the vendor but none in the simulation, switching to simulation raises (Banner,
  // false). _implementor must be assigned before this, as IsAdAvailable reads it.
  for (const auto& member : kAdTypeMembers) SetAdAvailable(member.value, IsAdAvailable(member.value));
}

void AdvertisementManager::SetAdAvailable(AdType type, bool val) {
  // While ads are removed, banners and interstitials are never offered, whatever still loads.
  if (val && IsRemovable(type) && IsAdRemoved()) val = false;
  Log(Core::PackageType::Advertisement,
      Core::StringFormat::ToText(type) + " Ad availability set to " + Core::StringFormat::ToText(val));
  // Raised for masked ads too: a banner that loads while ads are removed arrives as (Banner, true)
  // and goes out as (Banner, false).
  OnAdAvailabilityChanged.Invoke(type, val);
}

bool AdvertisementManager::IsAdAvailable(AdType type) const {
  // No adapter is chosen before Init; the answer false then leads the show methods with callbacks
  // to their failure path.
  if (_implementor == nullptr) return false;
  if (IsRemovable(type) && IsAdRemoved()) return false;
  return _implementor->IsAdAvailable(type);
}

void AdvertisementManager::RequestAd(AdType type) {
  if (!RequireInit("RequestAd")) return;
  // Asks the adapter and not the manager's own IsAdAvailable, which is false for a masked type and
  // would request an ad that is already loaded.
  if (!_implementor->IsAdAvailable(type)) _implementor->RequestAd(type);
}

void AdvertisementManager::ShowBannerAds(AdBannerPosition position) {
  if (!RequireInit("ShowBannerAds")) return;
  if (!IsAdAvailable(AdType::Banner)) {
    Log(Core::PackageType::Advertisement, "Failed to show Banner Ad, because it is not available");
    return;
  }
  _implementor->ShowBannerAd(position);
}

void AdvertisementManager::HideBanner() {
  if (!RequireInit("HideBanner")) return;
  _implementor->HideBannerAd();
}

// Has no RequireInit: a call before Init ends in `onFailure`, so a caller waiting for the outcome
// still gets one.
void AdvertisementManager::ShowInterstitialAds(OnAdSuccess onSuccess, OnAdFailed onFailure) {
  if (IsAdAvailable(AdType::Interstitial)) {
    _implementor->ShowInterstitialAd(std::move(onSuccess), std::move(onFailure));
    return;
  }
  Log(Core::PackageType::Advertisement, "Failed to show Interstitial Ad, because it is not available");
  // Calling an empty std::function would throw, so a caller may pass null.
  if (onFailure) onFailure();
}

void AdvertisementManager::RemoveAd(bool value) {
  if (!RequireInit("RemoveAd")) return;
  // Stored before anything else, because the availability checks below read it through
  // IsAdRemoved.
  _progress->RemoveAd(value);
  if (value) {
    _tracker->TrackRemoveAd();
    // Both adapters hide their banner, since one shown before a mode switch belongs to the adapter
    // that is now idle.
    _simulated->HideBannerAd();
    _vendor->HideBannerAd();
  } else {
    // Not loaded while removed: ask for them again now that they may show.
    RequestAd(AdType::Banner);
    RequestAd(AdType::Interstitial);
  }
  // Announces the two types that removal affects. With a banner loaded, RemoveAd(true) raises
  // (Banner, false) and RemoveAd(false) raises (Banner, true).
  SetAdAvailable(AdType::Banner, IsAdAvailable(AdType::Banner));
  SetAdAvailable(AdType::Interstitial, IsAdAvailable(AdType::Interstitial));
}

// Null before Init. Edits reach the same object that the progress, the tracker and both adapters
// were given.
Config::AdvertisementConfig* AdvertisementManager::EditableConfig() {
  // The held settings object itself is not const (the settings loader and fallbackConfig_ own
  // mutable copies); the manager only reads it through a const view.
  return const_cast<Config::AdvertisementConfig*>(_config);
}

// Before Init there is no progress to ask, and ads count as not removed.
bool AdvertisementManager::IsAdRemoved() const { return _progress != nullptr && _progress->IsAdRemoved(); }

// A key never written reads as 0, so there is no consent until SetAdConsent(true) is called.
// Neither method needs Init.
bool AdvertisementManager::HasAdConsent() { return Engine::PlayerPrefs::GetInt(kConsentKey, 0) == 1; }

void AdvertisementManager::SetAdConsent(bool consent) {
  Engine::PlayerPrefs::SetInt(kConsentKey, consent ? 1 : 0);
  // Saved at once, so the answer does not depend on a later save.
  Engine::PlayerPrefs::Save();
}

// Follows the interstitial's path, but IsAdAvailable does not mask this type, so rewarded videos
// can still be shown while ads are removed.
void AdvertisementManager::ShowRewardedVideoAds(OnAdSuccess onSuccess, OnAdFailed onFailed) {
  if (IsAdAvailable(AdType::VideoRewarded)) {
    _implementor->ShowRewardedVideoAd(std::move(onSuccess), std::move(onFailed));
    return;
  }
  Log(Core::PackageType::Advertisement, "Failed to show Video Rewarded Ad, because it is not available");
  if (onFailed) onFailed();
}

}  // namespace Halvex::Framework::Advertisement
