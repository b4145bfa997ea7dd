/*
 * Holds back each reported step until the next frame, then passes it to the base class, and turns
 * load notifications into steps.
 */
#include "Framework/Package/Advertisement/Implementor/IronSourceAdImplementor.h"

#include "Framework/Package/Core/GeneralCoroutine.h"

namespace Halvex::Framework::Advertisement::Implementor {

void IronSourceAdImplementor::ProcessAdEvent(AdType type, AdProcess process, const std::string& message) {
  // The message is captured by copy, because the caller's string may be gone by then.
  Core::GeneralCoroutine::CallNextFrame(
      [this, type, process, message] { AdvertisementImplementor::ProcessAdEvent(type, process, message); });
}

void IronSourceAdImplementor::OnBannerLoaded() {
  bannerLoaded = true;
  ProcessAdEvent(AdType::Banner, AdProcess::Loaded, "");
}

void IronSourceAdImplementor::OnVideoRewardedLoaded(bool available) {
  ProcessAdEvent(AdType::VideoRewarded, available ? AdProcess::Loaded : AdProcess::FailedToLoad, "");
}

}  // namespace Halvex::Framework::Advertisement::Implementor
