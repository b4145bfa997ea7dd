#pragma once

namespace Halvex::Framework::UI::Legacy {

/// The legacy canvas's reference resolution and how it matches the screen.
struct UIConfig {
  UIConfig(int Width, int Height, float MatchWidthOrHeightFactor)
      : width(Width), height(Height), matchFactor(MatchWidthOrHeightFactor) {}

  int width;
  int height;
  /// 0 matches the width, 1 the height.
  float matchFactor;
};

}  // namespace Halvex::Framework::UI::Legacy
