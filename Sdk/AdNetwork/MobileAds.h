#pragma once
// Start-up of the ad network: the request configuration and the one-time initialisation.
#include <functional>
#include <string>
#include <vector>

namespace Sdk::AdNetwork {

struct RequestConfiguration {
  /// Devices that are served test ads only.
  std::vector<std::string> testDeviceIds;
};

class MobileAds {
 public:
  MobileAds() = delete;

  static void SetRequestConfiguration(RequestConfiguration configuration);
  /// Starts the network; `onComplete` runs on the main thread at the start of the next frame.
  static void Initialize(std::function<void()> onComplete);

  // Read back by tests.
  static const RequestConfiguration& CurrentRequestConfiguration();
  static int InitializeCount();
  /// Forgets the configuration and the calls.
  static void Reset();
};

}  // namespace Sdk::AdNetwork
