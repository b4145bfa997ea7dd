#pragma once
// A named clip: a length, a wrap mode, events at times and curves that drive properties of the
// playing object or of its descendants through setter functions. Clips are shared data; many
// players may play one clip at once.
#include <functional>
#include <string>
#include <vector>

#include "Engine/Render/AnimationCurve.h"
#include "Engine/Render/ClipEvent.h"
#include "Engine/Render/WrapMode.h"

namespace Engine {

class GameObject;

/// Writes a curve's value into a property of the object it is given.
using ClipSetter = std::function<void(GameObject&, float)>;

struct ClipCurve {
  /// '/'-separated names from the playing object down to the driven one; empty for itself.
  std::string path;
  AnimationCurve curve;
  ClipSetter setter;
};

class AnimationClip {
 public:
  explicit AnimationClip(std::string name, float length = 0.0f, WrapMode wrapMode = WrapMode::Once)
      : name_(std::move(name)), length_(length > 0.0f ? length : 0.0f), wrapMode_(wrapMode) {}

  const std::string& name() const { return name_; }
  /// Seconds of one pass.
  float length() const { return length_; }
  void SetLength(float length) { length_ = length > 0.0f ? length : 0.0f; }
  WrapMode wrapMode() const { return wrapMode_; }
  void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }

  /// Events in time order; events at one time keep the order they were added in.
  const std::vector<ClipEvent>& events() const { return events_; }
  /// An event later than the length fires when the pass ends; one before 0 fires at 0.
  void AddEvent(ClipEvent event);
  void AddEvent(float time, std::string handler, int argument = 0) {
    AddEvent(ClipEvent{time, std::move(handler), argument});
  }

  const std::vector<ClipCurve>& curves() const { return curves_; }
  /// Throws std::invalid_argument for an empty setter.
  void SetCurve(std::string path, AnimationCurve curve, ClipSetter setter);

 private:
  std::string name_;
  float length_;
  WrapMode wrapMode_;
  std::vector<ClipEvent> events_;
  std::vector<ClipCurve> curves_;
};

}  // namespace Engine
