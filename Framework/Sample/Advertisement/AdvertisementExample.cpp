/*
 * Drives the ads manager from a debug tab: start it, watch what is available, and show or hide
 * each kind of ad. Start stores the manager pointer and then registers the controls, whose
 * callbacks read that pointer and the chosen banner position each time they run. Interstitials and
 * rewarded videos go through helper methods that check availability first, and a finished rewarded
 * video raises the counter that the Reward inspector displays.
 */
#include "Framework/Sample/Advertisement/AdvertisementExample.h"

#include <string>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Screen.h"
#include "Framework/Package/Advertisement/AdType.h"
#include "Framework/Package/Advertisement/AdvertisementManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Core/StringFormat.h"
#include "Framework/Package/Debug/DebugManager.h"

namespace Halvex::Framework::Advertisement::Example {

namespace {

using Core::QVR;
using Core::StringFormat;

std::vector<std::string> PositionNames() {
  std::vector<std::string> names;
  for (const auto& member : kAdBannerPositionMembers) names.emplace_back(member.name);
  return names;
}

}  // namespace

void AdvertisementExample::Start() {
  // The callbacks dereference this pointer without a check, so it has to be set before a control
  // can run.
  ad = &QVR::Advertisement();
  InitDebug();
}

void AdvertisementExample::InitDebug() {
  auto& debug = QVR::Debug();
  debug.Init();
  auto owned = debug.OwnedBy(this);
  debug.AddButton("Init", TAB, [this] { ad->Init(); });
  // The height is cut down to whole units by the cast: a screen 1334 high gives 66.7 and so a
  // banner height of 66. The screen is measured at the press, not when the button is added.
  debug.AddButton("Init Custom Banner Size", TAB, [this] {
    ad->Init(Engine::Screen::Width(), static_cast<int>(static_cast<float>(Engine::Screen::Height()) * BANNER_HEIGHT_SHARE));
  });
  // The manager answers false while it has no active adapter.
  debug.AddInspector("Banner Available", TAB, [this] { return StringFormat::ToText(ad->IsAdAvailable(AdType::Banner)); });
  debug.AddInspector("Interstitial Available", TAB,
                     [this] { return StringFormat::ToText(ad->IsAdAvailable(AdType::Interstitial)); });
  debug.AddInspector("Video Rewarded Available", TAB,
                     [this] { return StringFormat::ToText(ad->IsAdAvailable(AdType::VideoRewarded)); });
  debug.AddInspector("Reward", TAB, [this] { return StringFormat::ToText(reward_); });
  debug.AddDropdown(
      "Banner Position", TAB, [this] { return static_cast<int>(bannerPos); },
      [this](int index) {
        // An index outside the table leaves the previous position in place.
        if (index >= 0 && index < static_cast<int>(kAdBannerPositionMembers.size())) {
          bannerPos = kAdBannerPositionMembers[index].value;
        }
      },
      PositionNames());
  debug.AddButton("Show Banner", TAB, [this] { ad->ShowBannerAds(bannerPos); });
  debug.AddButton("Hide Banner", TAB, [this] {
    if (ad->IsInitialized()) ad->HideBanner();
  });
  debug.AddButton("Show Interstitial", TAB, [this] { ShowInterstitial(); });
  debug.AddButton("Show Video Rewarded", TAB, [this] { ShowVideoRewarded(); });
  debug.AddButton("Request ATT Permission", TAB, [this] { ad->RequestIOSATTPermission(); });
}

// Availability is asked at the press, since an ad shown as available earlier may no longer be.
// With none available the press does nothing and logs nothing.
void AdvertisementExample::ShowInterstitial() {
  if (!ad->IsAdAvailable(AdType::Interstitial)) return;
  ad->ShowInterstitialAds([](bool) { QVR::Log("Interstitial Success"); }, [] { QVR::Log("Interstitial Failed"); });
}

void AdvertisementExample::ShowVideoRewarded() {
  if (!ad->IsAdAvailable(AdType::VideoRewarded)) return;
  // The ad ends a frame later; the sample may be gone by then.
  Engine::Ref<AdvertisementExample> self(this);
  // The callback holds its own copy of the reference and tests it before adding, so an ad that
  // outlives the sample changes nothing. Two rewarded videos take the counter from 0 to 200.
  ad->ShowRewardedVideoAds(
      [self](bool) {
        if (self) self->reward_ += REWARD;
      },
      [] { QVR::Log("Video Rewarded Failed"); });
}

}  // namespace Halvex::Framework::Advertisement::Example
