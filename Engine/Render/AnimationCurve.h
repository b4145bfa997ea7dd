#pragma once
// A keyed float curve. Between two keys the value is the cubic Hermite blend of their values
// with the first key's out-tangent and the second key's in-tangent (slopes in value per unit of
// time); an infinite tangent makes the segment a step that holds the first value. Before the
// first key and after the last the curve either holds the end value or continues along the end
// tangent.
#include <initializer_list>
#include <vector>

namespace Engine {

struct CurveKey {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;

  template <class V>
  void Reflect(V& v) {
    v("time", time);
    v("value", value);
    v("inTangent", inTangent);
    v("outTangent", outTangent);
  }
};

/// What the curve does beyond an end key.
enum class CurveEnd {
  /// Holds the end key's value.
  Clamp = 0,
  /// Continues in a straight line along the end key's tangent.
  Linear = 1,
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<CurveKey> keys) : AnimationCurve(std::vector<CurveKey>(keys)) {}
  explicit AnimationCurve(std::vector<CurveKey> keys) { SetKeys(std::move(keys)); }

  /// `value` from timeStart to timeEnd.
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);
  /// A straight line through both points, continued past them when the ends are Linear.
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);

  /// 0 for a curve without keys.
  float Evaluate(float time) const;

  const std::vector<CurveKey>& keys() const { return keys_; }
  /// Sorts the keys by time; of keys with equal times only the first is kept.
  void SetKeys(std::vector<CurveKey> keys);
  /// The index the key landed at, or -1 when a key already sits at that time.
  int AddKey(CurveKey key);
  int AddKey(float time, float value) { return AddKey(CurveKey{time, value, 0.0f, 0.0f}); }
  /// Throws std::out_of_range for an index that names no key.
  void RemoveKey(int index);
  int keyCount() const { return static_cast<int>(keys_.size()); }

  CurveEnd beforeEnd() const { return before_; }
  CurveEnd afterEnd() const { return after_; }
  /// What the curve does before its first key and after its last.
  void SetEnds(CurveEnd before, CurveEnd after) {
    before_ = before;
    after_ = after;
  }

 private:
  std::vector<CurveKey> keys_;
  CurveEnd before_ = CurveEnd::Clamp;
  CurveEnd after_ = CurveEnd::Clamp;
};

}  // namespace Engine
