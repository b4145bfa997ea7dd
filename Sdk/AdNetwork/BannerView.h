#pragma once
// A banner strip. Like the full-screen ads, loads are answered by the Simulate operations, and
// notifications are raised inside those calls. A banner that loads becomes visible, as the
// network's banners do.
#include <functional>
#include <string>
#include <vector>

#include "Sdk/AdNetwork/AdRequest.h"
#include "Sdk/AdNetwork/AdSize.h"

namespace Sdk::AdNetwork {

class BannerView {
 public:
  BannerView(std::string adUnitId, AdSize size, AdPosition position);
  ~BannerView();
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;

  void LoadAd(const AdRequest& request);
  void Show();
  void Hide();
  void SetPosition(AdPosition position);

  std::function<void()> OnAdLoaded;
  std::function<void(const std::string& message)> OnAdFailedToLoad;
  std::function<void()> OnAdClosed;

  void SimulateLoaded();
  void SimulateLoadFailed(const std::string& message);
  void SimulateClosed();

  const std::string& AdUnitId() const { return adUnitId_; }
  AdSize Size() const { return size_; }
  AdPosition Position() const { return position_; }
  bool IsVisible() const { return visible_; }
  bool IsLoading() const { return loading_; }
  int LoadCount() const { return loadCount_; }
  const AdRequest& LastRequest() const { return lastRequest_; }

  /// Every banner alive, oldest first.
  static const std::vector<BannerView*>& Instances();

 private:
  std::string adUnitId_;
  AdSize size_;
  AdPosition position_;
  AdRequest lastRequest_;
  bool visible_ = false;
  bool loading_ = false;
  int loadCount_ = 0;
};

}  // namespace Sdk::AdNetwork
