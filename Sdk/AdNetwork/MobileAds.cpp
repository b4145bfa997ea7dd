/*
 * Holds the ad network's start-up state in one process-wide record: the last configuration set and
 * the number of initialisations.
 */
#include "Sdk/AdNetwork/MobileAds.h"

#include <utility>

#include "Engine/Core/MainThreadQueue.h"

namespace Sdk::AdNetwork {

namespace {
struct State {
  RequestConfiguration configuration;
  int initializeCount = 0;
};
State& TheState() {
  static State state;
  return state;
}
}  // namespace

void MobileAds::SetRequestConfiguration(RequestConfiguration configuration) {
  TheState().configuration = std::move(configuration);
}

void MobileAds::Initialize(std::function<void()> onComplete) {
  ++TheState().initializeCount;
  // Posted rather than called, so the callback does not run inside Initialize; an empty one posts
  // nothing, though the call is still counted.
  if (onComplete) Engine::MainThreadQueue::Post(std::move(onComplete));
}

const RequestConfiguration& MobileAds::CurrentRequestConfiguration() { return TheState().configuration; }
int MobileAds::InitializeCount() { return TheState().initializeCount; }
void MobileAds::Reset() { TheState() = State{}; }

}  // namespace Sdk::AdNetwork
