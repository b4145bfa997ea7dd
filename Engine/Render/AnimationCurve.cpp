/*
 * Stores keys in time order, no two at the same time, and evaluates a cubic Hermite curve between
 * neighbours. SetKeys and AddKey keep that order, which the binary searches in AddKey and Evaluate
 * depend on. Outside the key range the end modes decide between holding the end value and
 * extending its tangent.
 */
#include "Engine/Render/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Engine {

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  return AnimationCurve{CurveKey{timeStart, value, 0.0f, 0.0f}, CurveKey{timeEnd, value, 0.0f, 0.0f}};
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  const float span = timeEnd - timeStart;
  // Equal times would divide by zero, so the slope falls back to 0. From (0, 0) to (2, 4) the
  // slope is 2, and Evaluate(1) gives 2.
  const float slope = span != 0.0f ? (valueEnd - valueStart) / span : 0.0f;
  return AnimationCurve{CurveKey{timeStart, valueStart, slope, slope}, CurveKey{timeEnd, valueEnd, slope, slope}};
}

void AnimationCurve::SetKeys(std::vector<CurveKey> keys) {
  // The stable sort keeps keys of equal time in the order given, so unique retains the first of
  // them.
  std::stable_sort(keys.begin(), keys.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
  keys.erase(std::unique(keys.begin(), keys.end(), [](const CurveKey& a, const CurveKey& b) { return a.time == b.time; }),
             keys.end());
  keys_ = std::move(keys);
}

int AnimationCurve::AddKey(CurveKey key) {
  const auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                                   [](const CurveKey& k, float time) { return k.time < time; });
  // A key at an occupied time is refused and the existing one stays; otherwise the new key's index
  // is returned.
  if (at != keys_.end() && at->time == key.time) return -1;
  return static_cast<int>(keys_.insert(at, key) - keys_.begin());
}

void AnimationCurve::RemoveKey(int index) {
  if (index < 0 || index >= keyCount()) {
    throw std::out_of_range("Curve key " + std::to_string(index) + " of " + std::to_string(keyCount()));
  }
  keys_.erase(keys_.begin() + index);
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  const CurveKey& first = keys_.front();
  const CurveKey& last = keys_.back();
  if (time <= first.time) {
    // An infinite tangent cannot be extended: at the key itself it would be multiplied by 0 and
    // give NaN.
    if (before_ == CurveEnd::Linear && std::isfinite(first.inTangent)) {
      return first.value + first.inTangent * (time - first.time);
    }
    return first.value;
  }
  if (time >= last.time) {
    if (after_ == CurveEnd::Linear && std::isfinite(last.outTangent)) {
      return last.value + last.outTangent * (time - last.time);
    }
    return last.value;
  }
  // The first key after `time`; both neighbours exist because time lies strictly inside.
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const CurveKey& k) { return t < k.time; });
  const CurveKey& k1 = *next;
  const CurveKey& k0 = *(next - 1);
  // A non-finite tangent on either side makes a step: the earlier value holds until the next key's
  // time.
  if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;
  // Tangents are slopes per unit of time, while u runs from 0 to 1, so each is scaled by span
  // below. Distinct key times keep span above 0.
  const float span = k1.time - k0.time;
  const float u = (time - k0.time) / span;
  const float u2 = u * u;
  const float u3 = u2 * u;
  const float h00 = 2.0f * u3 - 3.0f * u2 + 1.0f;
  const float h10 = u3 - 2.0f * u2 + u;
  const float h01 = -2.0f * u3 + 3.0f * u2;
  const float h11 = u3 - u2;
  return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}

}  // namespace Engine
