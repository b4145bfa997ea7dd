#pragma once

namespace Engine {

/// Size of the drawing surface in pixels; the back end sets it, tests may too.
class Screen {
 public:
  static int Width() { return width_; }
  static int Height() { return height_; }
  static void SetSize(int width, int height);

 private:
  // A phone in portrait until a back end says otherwise.
  inline static int width_ = 720;
  inline static int height_ = 1280;
};

}  // namespace Engine
