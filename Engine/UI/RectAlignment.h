#pragma once

namespace Engine {

/// Where content sits inside a rectangle: the row (upper, middle, lower), then the column.
enum class RectAlignment {
  UpperLeft = 0,
  UpperCenter = 1,
  UpperRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  LowerLeft = 6,
  LowerCenter = 7,
  LowerRight = 8,
};

}  // namespace Engine
