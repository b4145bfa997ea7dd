#pragma once
// Setters for the properties clips drive most: position, scale, rotation and sprite alpha.
#include "Engine/Render/AnimationClip.h"

namespace Engine {

struct ClipProperty {
  static ClipSetter LocalPositionX();
  static ClipSetter LocalPositionY();
  static ClipSetter LocalPositionZ();
  static ClipSetter LocalScaleX();
  static ClipSetter LocalScaleY();
  /// The same value on all three axes.
  static ClipSetter LocalScaleUniform();
  /// Degrees about z.
  static ClipSetter LocalRotationZ();
  /// Alpha of the object's SpriteRenderer colour; nothing on an object without one.
  static ClipSetter SpriteAlpha();
};

}  // namespace Engine
