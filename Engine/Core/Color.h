/*
 * A plain value type for colours whose arithmetic treats alpha like the other channels and does
 * not clamp, so results can leave 0..1 until the caller limits them.
 */
#pragma once
#include <algorithm>

namespace Engine {

/// A linear colour with straight (not premultiplied) alpha; channels are nominally 0..1.
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;

  static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color Grey() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
  static constexpr Color Gray() { return Grey(); }
  static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
  static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
  static constexpr Color Yellow() { return {1.0f, 1.0f, 0.0f, 1.0f}; }
  static constexpr Color Cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color Magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
  /// Fully transparent black.
  static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

  /// Channel-wise blend with t clamped to 0..1.
  static constexpr Color Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, std::clamp(t, 0.0f, 1.0f)); }
  // From 0.2 to 0.6, t = 0.5 gives 0.4 and t = 1.5 overshoots to 0.8; Lerp would stop at 0.6.
  static constexpr Color LerpUnclamped(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
  }

  /// The same colour with another alpha.
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
  // Alpha is subtracted too, so the difference of two opaque colours has alpha 0.
  friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
  /// Channel-wise product, as a tint multiplies.
  friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  // Scales alpha as well: Red() * 0.5f is darker and also half transparent. Follow with WithAlpha
  // to keep the opacity.
  friend constexpr Color operator*(Color x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
  // Compares floats exactly, so a computed colour may differ from a constant by rounding alone.
  friend constexpr bool operator==(Color, Color) = default;

  // The visitor receives each channel's name and a mutable reference, so the same function serves
  // for reading and for writing.
  template <class V>
  void Reflect(V& v) {
    v("r", r);
    v("g", g);
    v("b", b);
    v("a", a);
  }
};

}  // namespace Engine
