/*
 * Keeps the load and visibility state of banners and a process-wide list of the live ones in
 * creation order. Changes to visibility or position end with a sync of the overlay, which reads
 * that list to decide what to draw.
 */
#include "Sdk/AdNetwork/BannerView.h"

#include <algorithm>

#include "Sdk/AdNetwork/TestAdOverlay.h"

namespace Sdk::AdNetwork {

namespace {
std::vector<BannerView*>& Live() {
  static std::vector<BannerView*> live;
  return live;
}
}  // namespace

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position)
    : adUnitId_(std::move(adUnitId)), size_(size), position_(position) {
  Live().push_back(this);
}

BannerView::~BannerView() {
  // Leaves the list before the sync, so the overlay cannot pick a banner that is being destroyed.
  std::erase(Live(), this);
  TestAdOverlay::Sync();
}

void BannerView::Show() {
  visible_ = true;
  TestAdOverlay::Sync();
}

void BannerView::Hide() {
  visible_ = false;
  TestAdOverlay::Sync();
}

void BannerView::SetPosition(AdPosition position) {
  position_ = position;
  TestAdOverlay::Sync();
}

const std::vector<BannerView*>& BannerView::Instances() { return Live(); }

void BannerView::LoadAd(const AdRequest& request) {
  lastRequest_ = request;
  loading_ = true;
  ++loadCount_;
}

void BannerView::SimulateLoaded() {
  loading_ = false;
  visible_ = true;
  if (OnAdLoaded) OnAdLoaded();
  TestAdOverlay::Sync();
}

// A failed load leaves visibility alone, so a banner already on screen stays there.
void BannerView::SimulateLoadFailed(const std::string& message) {
  loading_ = false;
  if (OnAdFailedToLoad) OnAdFailedToLoad(message);
}

void BannerView::SimulateClosed() {
  visible_ = false;
  if (OnAdClosed) OnAdClosed();
  TestAdOverlay::Sync();
}

}  // namespace Sdk::AdNetwork
