#pragma once

namespace Halvex::Framework::Advertisement {

/// A custom banner size; 0 by 0 means the network's standard size.
class AdBannerSize {
 public:
  AdBannerSize() = default;
  AdBannerSize(int width, int height) : width_(width), height_(height) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool IsSetDefault() const { return width_ == 0 && height_ == 0; }

 private:
  int width_ = 0;
  int height_ = 0;
};

}  // namespace Halvex::Framework::Advertisement
