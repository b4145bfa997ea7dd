#pragma once
#include <functional>

namespace Halvex::Framework::Advertisement {

/// An interstitial or rewarded video ended with success; `isClicked` tells whether it was clicked.
using OnAdSuccess = std::function<void(bool isClicked)>;
/// The ad could not be shown, or ended without success.
using OnAdFailed = std::function<void()>;

}  // namespace Halvex::Framework::Advertisement
