// Value initialisation of ZTween: two values, or a path of values turned into a uniform
// Catmull-Rom spline.
#include <algorithm>
#include <cmath>

#include "Framework/Package/Tween/ZTween.h"

namespace Halvex::Framework::Tween {

namespace {

bool IsRotation(ZTweenActionType action) {
  return action == ZTweenActionType::TRANSFORM_ROTATION || action == ZTweenActionType::TRANSFORM_ROTATION_LOCAL;
}

bool NearlyEqual(Engine::Vector3 a, Engine::Vector3 b) {
  const Engine::Vector3 d = a - b;
  return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}

}  // namespace

// actionType and the isUseVector flags have to be set before this call, since they decide whether
// and how the end value is adjusted.
void ZTween::InitializeZTweenValues(Vector3 valueFrom, Vector3 valueTo) {
  isUseArrayValues = false;
  valueZTweenFrom = valueFrom;
  if (IsRotation(actionType)) {
    valueTo.x = GetClosestRotation(valueFrom.x, valueTo.x);
    valueTo.y = isUseVector2 || isUseVector3 ? GetClosestRotation(valueFrom.y, valueTo.y) : 0.0f;
    valueTo.z = isUseVector3 ? GetClosestRotation(valueFrom.z, valueTo.z) : 0.0f;
  }
  valueZTweenTo = valueTo;
  valueDiff = valueZTweenTo - valueZTweenFrom;
}

void ZTween::InitializeZTweenValues(std::vector<Vector3>& values) {
  isUseArrayValues = true;
  // The plain from-to range becomes 0 to 1 in x: the progress along the path, which is what
  // GetPoint takes to find a value.
  valueZTweenFrom = {0.0f, 0.0f, 0.0f};
  valueZTweenTo = {1.0f, 0.0f, 0.0f};
  valueDiff = {1.0f, 0.0f, 0.0f};
  const std::size_t n = values.size();
  if (IsRotation(actionType)) {
    // Works forward from the second angle, each against its already adjusted predecessor, so
    // adjustments carry on along the path.
    for (std::size_t i = 1; i < n; ++i) {
      Vector3& v = values[i];
      const Vector3& previous = values[i - 1];
      v.x = GetClosestRotation(previous.x, v.x);
      v.y = isUseVector2 || isUseVector3 ? GetClosestRotation(previous.y, v.y) : 0.0f;
      v.z = isUseVector3 ? GetClosestRotation(previous.z, v.z) : 0.0f;
    }
  }
  // A single value is a path that stands still.
  if (n < 2) {
    // Four equal points are what Interpolate needs for one section; an empty list uses a default
    // Vector3.
    const Vector3 only = n == 1 ? values[0] : Vector3{};
    valuesZTweenFromTo.assign(4, only);
    numSectionsValue = 1;
    return;
  }
  valuesZTweenFromTo.resize(n + 2);
  std::copy(values.begin(), values.end(), valuesZTweenFromTo.begin() + 1);
  // A closed path borrows its outer points from the opposite end, so direction and speed match
  // where the last section meets the first.
  if (NearlyEqual(values[0], values[n - 1])) {
    valuesZTweenFromTo[0] = values[n - 2];
    valuesZTweenFromTo[n + 1] = values[1];
  } else {
    // An open path mirrors its neighbours outward: values 0 and 10 give the points -10, 0, 10, 20,
    // hence even motion along that single section.
    valuesZTweenFromTo[0] = valuesZTweenFromTo[1] * 2.0f - valuesZTweenFromTo[2];
    valuesZTweenFromTo[n + 1] = valuesZTweenFromTo[n] * 2.0f - valuesZTweenFromTo[n - 1];
  }
  numSectionsValue = static_cast<int>(n) - 1;
}

ZTween::Vector3 ZTween::Interpolate(float fract) const {
  const int sections = numSectionsValue;
  if (sections <= 0 || valuesZTweenFromTo.size() < static_cast<std::size_t>(sections) + 3) return {};
  // A fraction below 0 (an undershooting ease) extends the first section instead of landing
  // on another one.
  const float scaled = static_cast<float>(sections) * fract;
  // With 3 values there are 2 sections: 0.75 scales to 1.5, so section 1 at u 0.5. At 1.0 the
  // clamp keeps section 1 with u 1, which lands on the last value.
  const int i = std::clamp(static_cast<int>(std::floor(scaled)), 0, sections - 1);
  const float u = scaled - static_cast<float>(i);
  const Vector3 a = valuesZTweenFromTo[i];
  const Vector3 b = valuesZTweenFromTo[i + 1];
  const Vector3 c = valuesZTweenFromTo[i + 2];
  const Vector3 e = valuesZTweenFromTo[i + 3];
  const float u2 = u * u;
  const float u3 = u2 * u;
  return ((a * -1.0f + b * 3.0f - c * 3.0f + e) * u3 + (a * 2.0f - b * 5.0f + c * 4.0f - e) * u2 +
          (c - a) * u + b * 2.0f) *
         0.5f;
}

// Caps only the upper side: an overshooting ease holds on the last value.
float ZTween::GetMap(float ratio) const { return ratio > 1.0f ? 1.0f : ratio; }

ZTween::Vector3 ZTween::GetPoint(float ratio) const { return Interpolate(GetMap(ratio)); }

}  // namespace Halvex::Framework::Tween
