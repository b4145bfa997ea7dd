#pragma once
// Colour over a 0..1 position, from colour keys (red, green, blue) and alpha keys, each blended
// linearly between neighbours and held beyond the end keys.
#include <vector>

#include "Engine/Core/Color.h"

namespace Engine {

class Gradient {
 public:
  struct ColorKey {
    /// Only red, green and blue are used.
    Color color;
    float time = 0.0f;

    template <class V>
    void Reflect(V& v) {
      v("color", color);
      v("time", time);
    }
  };

  struct AlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;

    template <class V>
    void Reflect(V& v) {
      v("alpha", alpha);
      v("time", time);
    }
  };

  /// White while it has no keys.
  Color Evaluate(float time) const;

  const std::vector<ColorKey>& colorKeys() const { return colorKeys_; }
  const std::vector<AlphaKey>& alphaKeys() const { return alphaKeys_; }
  /// Sorts both lists by time; keys at equal times keep their given order.
  void SetKeys(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys);

 private:
  std::vector<ColorKey> colorKeys_;
  std::vector<AlphaKey> alphaKeys_;
};

}  // namespace Engine
