#pragma once
#include <string>

#include "Framework/Package/Advertisement/AdBannerPosition.h"
#include "Framework/Package/Advertisement/AdType.h"

namespace Halvex::Framework::Advertisement::Config {

/// The second network's block of the ads settings; no adapter reads it yet.
struct IronSourceAdConfig {
  /// Editor data; nothing reads it at run time.
  bool isEnabled = false;
  /// Editor data: where that network's banner would sit.
  AdBannerPosition bannerPosition = AdBannerPosition::Bottom;

  void Refresh() {}
  std::string GetVendorAppID() const { return std::string(); }
  std::string GetAdPlacementID(AdType) const { return std::string(); }

  template <class V>
  void Reflect(V& v) {
    v("isEnabled", isEnabled);
    v("bannerPosition", bannerPosition);
  }
};

}  // namespace Halvex::Framework::Advertisement::Config
