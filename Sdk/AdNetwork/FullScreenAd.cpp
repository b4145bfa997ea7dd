/*
 * Moves an ad from loading to loaded, showing and closed, setting the flags before the matching
 * notification so that handlers read the new state.
 */
#include "Sdk/AdNetwork/FullScreenAd.h"

#include "Sdk/AdNetwork/TestAdOverlay.h"

namespace Sdk::AdNetwork {

void FullScreenAd::LoadAd(const AdRequest& request) {
  lastRequest_ = request;
  loading_ = true;
  ++loadCount_;
}

void FullScreenAd::Show() {
  if (!loaded_) return;
  // Used up before OnAdOpening runs, so a second Show needs another successful load first.
  loaded_ = false;
  showing_ = true;
  ++showCount_;
  if (OnAdOpening) OnAdOpening();
  TestAdOverlay::Sync();
}

void FullScreenAd::SimulateLoaded() {
  loading_ = false;
  loaded_ = true;
  if (OnAdLoaded) OnAdLoaded();
}

void FullScreenAd::SimulateLoadFailed(const std::string& message) {
  loading_ = false;
  loaded_ = false;
  if (OnAdFailedToLoad) OnAdFailedToLoad(message);
}

void FullScreenAd::SimulateClicked() {
  if (OnAdClicked) OnAdClicked();
}

void FullScreenAd::SimulateClosed() {
  showing_ = false;
  if (OnAdClosed) OnAdClosed();
  TestAdOverlay::Sync();
}

}  // namespace Sdk::AdNetwork
