#pragma once

namespace Engine {

/// Size of the drawing surface in pixels; the back end sets it, tests may too.
class Screen {
 public:
  static int Width();
  static int Height();
  static void SetSize(int width, int height);
};

}  // namespace Engine
