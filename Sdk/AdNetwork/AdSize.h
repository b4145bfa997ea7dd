#pragma once

namespace Sdk::AdNetwork {

/// A banner's size in density-independent pixels.
struct AdSize {
  int width = 0;
  int height = 0;

  /// The network's standard phone banner.
  static constexpr AdSize Banner() { return {320, 50}; }

  friend bool operator==(const AdSize&, const AdSize&) = default;
};

/// Where a banner sits on the screen.
enum class AdPosition { Top, Bottom, Center };

}  // namespace Sdk::AdNetwork
