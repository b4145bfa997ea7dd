#pragma once
// What the network's full-screen ads (interstitial and rewarded) share. Nothing happens by
// itself: the network's part (a load completing or failing, the viewer clicking or closing) is
// played by the Simulate operations, and each notification is raised inside that call, on the
// caller's thread.
#include <functional>
#include <string>
#include <utility>

#include "Sdk/AdNetwork/AdRequest.h"

namespace Sdk::AdNetwork {

class FullScreenAd {
 public:
  explicit FullScreenAd(std::string adUnitId) : adUnitId_(std::move(adUnitId)) {}
  virtual ~FullScreenAd() = default;
  FullScreenAd(const FullScreenAd&) = delete;
  FullScreenAd& operator=(const FullScreenAd&) = delete;

  const std::string& AdUnitId() const { return adUnitId_; }

  /// Starts loading; an ad already loaded stays loaded until the answer.
  void LoadAd(const AdRequest& request);
  bool IsLoaded() const { return loaded_; }
  /// Shows a loaded ad: it opens at once (OnAdOpening) and is used up. Nothing otherwise.
  void Show();

  std::function<void()> OnAdLoaded;
  std::function<void(const std::string& message)> OnAdFailedToLoad;
  std::function<void()> OnAdOpening;
  std::function<void()> OnAdClicked;
  std::function<void()> OnAdClosed;

  // The network's and the viewer's part, played by tests.
  void SimulateLoaded();
  void SimulateLoadFailed(const std::string& message);
  /// A loaded ad goes stale without any notification.
  void SimulateExpired() { loaded_ = false; }
  void SimulateClicked();
  /// Ends the show (or, called again, repeats the notification as a faulty network might).
  void SimulateClosed();

  bool IsLoading() const { return loading_; }
  bool IsShowing() const { return showing_; }
  int LoadCount() const { return loadCount_; }
  int ShowCount() const { return showCount_; }
  const AdRequest& LastRequest() const { return lastRequest_; }

 private:
  std::string adUnitId_;
  AdRequest lastRequest_;
  bool loading_ = false;
  bool loaded_ = false;
  bool showing_ = false;
  int loadCount_ = 0;
  int showCount_ = 0;
};

}  // namespace Sdk::AdNetwork
