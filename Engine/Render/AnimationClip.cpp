#include "Engine/Render/AnimationClip.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

void AnimationClip::AddEvent(ClipEvent event) {
  // A pass begins at 0, so an earlier (or undefined) time would never be reached.
  if (!(event.time > 0.0f)) event.time = 0.0f;
  const auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                                   [](float time, const ClipEvent& e) { return time < e.time; });
  events_.insert(at, std::move(event));
}

void AnimationClip::SetCurve(std::string path, AnimationCurve curve, ClipSetter setter) {
  if (!setter) throw std::invalid_argument("Clip '" + name_ + "': a curve needs a setter");
  curves_.push_back(ClipCurve{std::move(path), std::move(curve), std::move(setter)});
}

}  // namespace Engine
