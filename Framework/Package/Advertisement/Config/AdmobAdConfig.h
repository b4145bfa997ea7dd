#pragma once
#include <string>

#include "Framework/Package/Advertisement/AdType.h"

namespace Halvex::Framework::Advertisement::Config {

/// The ad network's block of the ads settings. Its ids are read from the network integrator's
/// own settings of this build's environment each time they are asked for.
struct AdmobAdConfig {
  /// Editor data; nothing reads it at run time.
  bool isEnabled = true;

  std::string GetVendorAppID() const;
  /// The unit id of `type`; empty for another value or when the integrator's settings are missing.
  std::string GetAdPlacementID(AdType type) const;

  template <class V>
  void Reflect(V& v) {
    v("isEnabled", isEnabled);
  }
};

}  // namespace Halvex::Framework::Advertisement::Config
