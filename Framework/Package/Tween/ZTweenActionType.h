#pragma once

namespace Halvex::Framework::Tween {

/// What a tween drives with its current value (x, y, z) at every step.
enum class ZTweenActionType {
  NONE = 0,
  AUDIO_VOLUME = 1,
  TRANSFORM_POSITION = 2,
  TRANSFORM_POSITION_LOCAL = 3,
  TRANSFORM_ROTATION = 4,
  TRANSFORM_ROTATION_LOCAL = 5,
  TRANSFORM_SCALE_LOCAL = 6,
  ALPHA_SPRITE = 7,
  COLOR_SPRITE = 8,
  TRANSFORM_ANCHORED_POSITION = 9,
  TRANSFORM_ANCHORED_POSITION_3D = 10,
  COLOR_UI = 11,
  ALPHA_UI = 12,
};

}  // namespace Halvex::Framework::Tween
