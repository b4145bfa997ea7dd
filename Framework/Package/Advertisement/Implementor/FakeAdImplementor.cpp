/*
 * Plays a source of ads with timers alone: a request marks its type available after the load
 * delay, and a show reports a scripted run of steps after the show delay. The simulation mode
 * picks the script, and the base class turns the steps into the caller's result.
 */
#include "Framework/Package/Advertisement/Implementor/FakeAdImplementor.h"

#include <utility>

#include "Framework/Package/Core/GeneralCoroutine.h"

namespace Halvex::Framework::Advertisement::Implementor {

using Config::SimulationMode;

namespace {
std::size_t Slot(AdType type) { return static_cast<std::size_t>(type); }
SimulationMode Mode() { return Config::AdvertisementConfig::simulation.simulationMode; }
}  // namespace

void FakeAdImplementor::SetAdAvailability(AdType type, bool isAvailable) {
  AdvertisementImplementor::SetAdAvailability(type, isAvailable);
  // A type outside the array's three slots is passed to the base but not stored, and IsAdAvailable
  // answers false for it.
  if (Slot(type) < adAvailability.size()) adAvailability[Slot(type)] = isAvailable;
}

void FakeAdImplementor::TrackAdProcess(AdType, AdProcess, const std::string&) {}

bool FakeAdImplementor::IsAdAvailable(AdType type) const {
  return Slot(type) < adAvailability.size() && adAvailability[Slot(type)];
}

void FakeAdImplementor::RequestAd(AdType type) {
  ProcessAdEvent(type, AdProcess::Requested, "");
  // With no internet the request is still reported but no load follows, so availability stays as
  // it was.
  if (Mode() == SimulationMode::NoInternet) return;
  DelayCall(LOAD_SECONDS, [this, type] { SetAdAvailability(type, true); });
}

void FakeAdImplementor::ShowAd(AdType type) {
  DelayCall(SHOW_SECONDS, [this, type] { ReportShow(type); });
}

void FakeAdImplementor::ReportShow(AdType type) {
  // The mode is read when the ad ends, so a switch during the show applies to it.
  switch (Mode()) {
    case SimulationMode::AlwaysSuccess:
      ProcessAdEvent(type, AdProcess::Shown, "");
      ProcessAdEvent(type, AdProcess::Rewarded, "");
      ProcessAdEvent(type, AdProcess::Closed, "");
      break;
    case SimulationMode::AlwaysClicked:
      ProcessAdEvent(type, AdProcess::Shown, "");
      ProcessAdEvent(type, AdProcess::Clicked, "");
      ProcessAdEvent(type, AdProcess::Rewarded, "");
      ProcessAdEvent(type, AdProcess::Closed, "");
      break;
    // Closed without Shown or Rewarded makes neither kind of ad a success, so the show ends in
    // failure.
    case SimulationMode::AlwaysFail: ProcessAdEvent(type, AdProcess::Closed, ""); break;
    // No step is reported at all, so the show ends through the base's SHOW_OPEN_SECONDS limit.
    case SimulationMode::NoInternet: break;
  }
}

void FakeAdImplementor::DelayCall(float time, std::function<void()> Callback) {
  Core::GeneralCoroutine::WaitForSeconds(time, std::move(Callback), true);
}

}  // namespace Halvex::Framework::Advertisement::Implementor
