/*
 * Fills the debug panel's advertisement tabs with controls whose closures ask the manager, the
 * settings or the progress each time they run, so the panel follows the live state. The one value
 * kept here is the chosen ad type, shared by the State and Config tabs. `progress` is captured as
 * a plain pointer and must outlive the panel's use of it; when null, the controls show false or an
 * empty text.
 */
#include "Framework/Package/Advertisement/AdvertisementDebug.h"

#include <functional>
#include <string>

#include "Framework/Package/Advertisement/AdvertisementManager.h"
#include "Framework/Package/Advertisement/AdvertisementProgress.h"
#include "Framework/Package/Advertisement/Implementor/AdvertisementImplementor.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Core/StringFormat.h"
#include "Framework/Package/Debug/DebugManager.h"
#include "Framework/Package/Debug/DebugOptions.h"

namespace Halvex::Framework::Advertisement {

namespace {

using Config::AdvertisementConfig;
using Config::EnableConfig;

/// A switch of the settings' general block, read and written in memory.
void GeneralToggle(Debug::DebugManager& debug, const char* caption, bool EnableConfig::*flag) {
  // The pointer to member lets one pair of closures serve any bool of the block. While the manager
  // has no settings the switch reads as off and a change is dropped.
  debug.AddToggle(
      caption, AdvertisementDebug::CONFIG_TAB,
      [flag] {
        const AdvertisementConfig* config = Core::QVR::Advertisement().EditableConfig();
        return config != nullptr && config->general.*flag;
      },
      [flag](bool value) {
        if (AdvertisementConfig* config = Core::QVR::Advertisement().EditableConfig()) config->general.*flag = value;
      });
}

}  // namespace

void AdvertisementDebug::Init(const AdvertisementProgress* progress) {
  Debug::DebugManager& debug = Core::QVR::Debug();
  debug.Init();
  using Core::StringFormat;
  // The closures hold this shared pointer, not `this`: AdvertisementManager::Init calls Init on a
  // temporary object, which is gone before the panel runs them.
  const std::shared_ptr<AdType> adType = adType_;
  // Used for two tabs. Both drop-downs edit the same value, so a pick in one shows in the other.
  const auto adTypePicker = [&debug, adType](const char* tab) {
    debug.AddDropdown(
        "Set Ad Type", tab, [adType] { return Debug::DebugIndex(*adType); },
        [adType](int value) {
          // An index that matches no ad type leaves the previous choice in place.
          if (const auto picked = Debug::DebugPick<AdType>(value)) *adType = *picked;
        },
        Debug::DebugOptions<AdType>());
  };

  // The write goes through the manager and not straight to the progress, so that banners are
  // hidden and the new availability is announced too.
  debug.AddToggle(
      "Is Ad Removed", STATE_TAB, [progress] { return progress != nullptr && progress->IsAdRemoved(); },
      [](bool value) { Core::QVR::Advertisement().RemoveAd(value); });
  adTypePicker(STATE_TAB);
  debug.AddInspector("Is Enabled", STATE_TAB, [adType] {
    const AdvertisementConfig* config = Core::QVR::Advertisement().EditableConfig();
    return StringFormat::ToText(config != nullptr && config->general.IsEnable(*adType));
  });
  // Asks the active adapter itself, so a loaded banner can read as available here while the
  // manager withholds it because ads are removed.
  debug.AddInspector("Is Available", STATE_TAB, [adType] {
    const Implementor::AdvertisementImplementor* active = Core::QVR::Advertisement().ActiveImplementor();
    return StringFormat::ToText(active != nullptr && active->IsAdAvailable(*adType));
  });
  debug.AddButton("Request Ad", STATE_TAB, [adType] { Core::QVR::Advertisement().RequestAd(*adType); });
  debug.AddButton("Show Ad", STATE_TAB, [adType] {
    AdvertisementManager& ads = Core::QVR::Advertisement();
    switch (*adType) {
      case AdType::Banner: ads.ShowBannerAds(AdBannerPosition::Bottom); break;
      // Null callbacks are accepted when no ad is available, as the manager tests the failure
      // callback before it calls it.
      case AdType::Interstitial: ads.ShowInterstitialAds(nullptr, nullptr); break;
      case AdType::VideoRewarded: ads.ShowRewardedVideoAds(nullptr, nullptr); break;
    }
  });
  debug.AddButton("Hide Ad", STATE_TAB, [adType] {
    // Straight to the active adapter, past the manager; only banners stay on screen to hide.
    if (*adType != AdType::Banner) return;
    if (Implementor::AdvertisementImplementor* active = Core::QVR::Advertisement().ActiveImplementor()) {
      active->HideAd(AdType::Banner);
    }
  });

  // Index 1 is "Simulation", so the order of the two captions matters. The write goes through the
  // manager because setting the flag alone would not swap the active adapter.
  debug.AddDropdown(
      "Advertisement Mode", MODE_TAB, [] { return AdvertisementConfig::simulation.enableSimulation ? 1 : 0; },
      [](int value) { Core::QVR::Advertisement().EnableSimulationMode(value == 1); }, {"Ad Vendor", "Simulation"});
  // Written straight into the static settings; this choice does not change which adapter is
  // active.
  debug.AddDropdown(
      "Simulation Mode", MODE_TAB, [] { return Debug::DebugIndex(AdvertisementConfig::simulation.simulationMode); },
      [](int value) {
        if (const auto picked = Debug::DebugPick<Config::SimulationMode>(value)) {
          AdvertisementConfig::simulation.simulationMode = *picked;
        }
      },
      Debug::DebugOptions<Config::SimulationMode>());

  // Display only: the vendor's adapter is created from this value once, in the manager's Init.
  debug.AddInspector("Vendor Name", CONFIG_TAB, [] {
    const AdvertisementConfig* config = Core::QVR::Advertisement().EditableConfig();
    return config != nullptr ? StringFormat::ToText(config->vendorUsed) : std::string();
  });
  adTypePicker(CONFIG_TAB);
  GeneralToggle(debug, "Auto Request", &EnableConfig::enableAutoRequestAd);
  GeneralToggle(debug, "Auto Reload", &EnableConfig::enableAutoReloadAd);

  // `count` uses `debug` only while registering. The inspector it leaves behind copies `progress`
  // and `read`, as it runs long after Init has returned.
  const auto count = [&debug, progress](const char* caption, std::function<int(const AdvertisementProgress&)> read) {
    debug.AddInspector(caption, PROGRESS_TAB,
                       [progress, read] { return progress != nullptr ? std::to_string(read(*progress)) : std::string(); });
  };
  count("Banner Ad Shown", [](const AdvertisementProgress& p) { return p.BannerAdShown(); });
  count("Interstitial Ad Shown", [](const AdvertisementProgress& p) { return p.InterstitialAdShown(); });
  count("Video Ad Watched", [](const AdvertisementProgress& p) { return p.VideoAdWatched(); });
}

}  // namespace Halvex::Framework::Advertisement
