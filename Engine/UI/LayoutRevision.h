#pragma once
// One number for everything above an element that its rectangle depends on beyond its own
// settings, its position and its parent: a parent rectangle that changed under children, a
// canvas's mode or scale, a scaler's settings. An element whose layout was brought up to date
// at the current number (with the same hierarchy and screen) needs no walk up to its canvas.
#include <cstdint>

namespace Engine {

class LayoutRevision {
 public:
  static std::uint64_t Current() { return current_; }
  /// Called by whatever changes an input of other elements' layout.
  static void Bump() { ++current_; }

 private:
  inline static std::uint64_t current_ = 1;
};

}  // namespace Engine
