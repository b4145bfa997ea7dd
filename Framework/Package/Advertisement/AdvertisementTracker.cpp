/*
 * Turns ad steps and counters into log lines and analytics events whose names start with one
 * shared prefix. Init has to come first: until it has stored the settings, Enabled() is false and
 * steps are only logged. After that the analytics manager's event format decides the shape of a
 * step event, while the count and remove-ads events go out in the Default format alone.
 */
#include "Framework/Package/Advertisement/AdvertisementTracker.h"

#include "Framework/Package/Advertisement/AdvertisementProgress.h"
#include "Framework/Package/Analytic/AnalyticManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Core/StringFormat.h"

namespace Halvex::Framework::Advertisement {

using Core::StringFormat;

void AdvertisementTracker::Init(const Config::AdvertisementConfig& adsConfig, AdvertisementProgress& progress) {
  _adsConfig = &adsConfig;
  _progress = &progress;
  if (Enabled()) Core::QVR::Analytic().Init();
}

// A value outside the listed steps reaches the last return and is not sent.
bool AdvertisementTracker::ShouldTrack(AdProcess process) {
  switch (process) {
    case AdProcess::Requested:
    case AdProcess::Loaded:
    case AdProcess::FailedToLoad:
    case AdProcess::Shown:
    case AdProcess::Clicked:
    case AdProcess::Failure:
    case AdProcess::Success: return true;
    case AdProcess::Rewarded:
    case AdProcess::Closed:
    case AdProcess::Finish: return false;
  }
  return false;
}

void AdvertisementTracker::TrackAdProcess(AdType type, AdProcess process, const std::string& message) {
  // Logged before the checks, so untracked steps and a switched-off package still leave a trace.
  Core::QVR::Log(Core::PackageType::Advertisement,
                 StringFormat::ToText(type) + " " + StringFormat::ToText(process) + " " + message);
  if (!ShouldTrack(process) || !Enabled()) return;
  Analytic::AnalyticManager& analytic = Core::QVR::Analytic();
  if (analytic.IsDefaultEvent()) {
    analytic.TrackEvent(CreateEventName(type, StringFormat::ToText(process)));
    return;
  }
  // In this format an opened ad sends two events, ".shown" and then ".process", while a click
  // sends ".process" alone.
  if (process == AdProcess::Shown) analytic.TrackEvent(CreateEventName(type, "shown"));
  analytic.TrackEvent(CreateEventName(type, "process"), GetPayloadAdProcess(process));
}

void AdvertisementTracker::TrackAdCount(AdType type) {
  if (!Enabled() || !Core::QVR::Analytic().IsDefaultEvent()) return;
  Core::QVR::Analytic().TrackEvent(CreateEventName(type, "count"), GetPayloadAds());
}

void AdvertisementTracker::TrackRemoveAd() {
  if (!Enabled() || !Core::QVR::Analytic().IsDefaultEvent()) return;
  Core::QVR::Analytic().TrackEvent(std::string(TRACK_EVENT) + "removeAd", GetPayloadAds());
}

std::string AdvertisementTracker::CreateEventName(AdType type, const std::string& additionalName) {
  return std::string(TRACK_EVENT) + StringFormat::ToText(type) + "." + additionalName;
}

Analytic::EventPayload AdvertisementTracker::GetPayloadAdProcess(AdProcess process) {
  Analytic::EventPayload payload;
  payload.Add("adProcess", process);
  return payload;
}

Analytic::EventPayload AdvertisementTracker::GetPayloadAds() const {
  Analytic::EventPayload payload;
  // Before Init there are no counters to read, so the payload stays empty.
  if (_progress == nullptr) return payload;
  payload.Add("videoAdWatched", _progress->VideoAdWatched());
  // This key differs from the user property of the same counter, which ends in
  // "interstitialAdShown".
  payload.Add("interstitialAdWatched", _progress->InterstitialAdShown());
  payload.Add("bannerAdShown", _progress->BannerAdShown());
  return payload;
}

}  // namespace Halvex::Framework::Advertisement
