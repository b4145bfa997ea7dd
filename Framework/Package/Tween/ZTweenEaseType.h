/*
 * Selects the formula that ZTween::Ease runs to turn a tween's ratio into a value.
 */
#pragma once

namespace Halvex::Framework::Tween {

/// The curve a tween follows from its start to its end value.
enum class ZTweenEaseType {
  // ZTween::Ease has no case for this value, so its default branch gives a straight line.
  NOT_USED = 0,
  LINEAR = 1,
  EASE_OUT_QUAD = 2,
  EASE_IN_QUAD = 3,
  EASE_IN_OUT_QUAD = 4,
  EASE_IN_CUBIC = 5,
  EASE_OUT_CUBIC = 6,
  EASE_IN_OUT_CUBIC = 7,
  EASE_IN_QUART = 8,
  EASE_OUT_QUART = 9,
  EASE_IN_OUT_QUART = 10,
  EASE_IN_QUINT = 11,
  EASE_OUT_QUINT = 12,
  EASE_IN_OUT_QUINT = 13,
  EASE_IN_SINE = 14,
  EASE_OUT_SINE = 15,
  EASE_IN_OUT_SINE = 16,
  EASE_IN_EXPO = 17,
  EASE_OUT_EXPO = 18,
  EASE_IN_OUT_EXPO = 19,
  EASE_IN_CIRC = 20,
  EASE_OUT_CIRC = 21,
  EASE_IN_OUT_CIRC = 22,
  EASE_IN_BOUNCE = 23,
  EASE_OUT_BOUNCE = 24,
  EASE_IN_OUT_BOUNCE = 25,
  EASE_IN_BACK = 26,
  EASE_OUT_BACK = 27,
  EASE_IN_OUT_BACK = 28,
  EASE_IN_ELASTIC = 29,
  EASE_OUT_ELASTIC = 30,
  EASE_IN_OUT_ELASTIC = 31,
  EASE_SPRING = 32,
  // Begins and ends at the start value; the end value acts as the amplitude.
  SHAKE = 33,
  PUNCH = 34,
  SIZE = 35,
};

}  // namespace Halvex::Framework::Tween
