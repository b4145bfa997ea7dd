/*
 * Answers where a mask clips, reading its object's RectTransform on each call and keeping nothing
 * itself.
 */
#include "Engine/UI/RectMask.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

RectTransform& RectMask::rectTransform() const { return RectTransform::Of(gameObject()); }

bool RectMask::Contains(Vector3 world) const { return rectTransform().ContainsWorldPoint(world); }

// Takes the smallest and largest x and y over all four corners, since in a rotated rectangle any
// corner may be outermost.
Rect RectMask::worldClipRect() const {
  const auto corners = rectTransform().GetWorldCorners();
  float xMin = corners[0].x;
  float yMin = corners[0].y;
  float xMax = corners[0].x;
  float yMax = corners[0].y;
  for (const Vector3& c : corners) {
    xMin = std::min(xMin, c.x);
    yMin = std::min(yMin, c.y);
    xMax = std::max(xMax, c.x);
    yMax = std::max(yMax, c.y);
  }
  return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

}  // namespace Engine
