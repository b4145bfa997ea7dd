/*
 * Runs one clip on one object: Start binds each curve to a target object, and Advance moves the
 * time, applies the curves through Sample and then calls handlers through Fire. Handlers and
 * setters may call Start or Reset on the same playback while it is advancing. Both raise
 * generation_, which Advance and Fire compare with the value they began with in order to stop.
 */
#include "Engine/Render/ClipPlayback.h"

#include <cmath>
#include <limits>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/ClipEventHandlers.h"

namespace Engine {

namespace {
constexpr float kEndOfPass = std::numeric_limits<float>::infinity();
}  // namespace

void ClipPlayback::Start(std::shared_ptr<const AnimationClip> clip, GameObject& owner) {
  ++generation_;
  clip_ = std::move(clip);
  time_ = 0.0f;
  passes_ = 0;
  finished_ = false;
  atPassStart_ = true;
  if (clip_ == nullptr) return;
  const auto& curves = clip_->curves();
  targets_.resize(curves.size());
  for (std::size_t i = 0; i < curves.size(); ++i) {
    if (curves[i].path.empty()) {
      targets_[i] = &owner;
      continue;
    }
    Transform* found = owner.transform().Find(curves[i].path);
    // An unresolved path leaves a null target, so Sample skips that curve while the others still
    // play.
    targets_[i] = found != nullptr ? &found->gameObject() : nullptr;
    if (found == nullptr) {
      Log::Warning("Clip '" + clip_->name() + "' on '" + owner.Name() + "': no object at '" + curves[i].path + "'");
    }
  }
  Sample(*clip_, 0.0f);
}

void ClipPlayback::Reset() {
  ++generation_;
  clip_.reset();
  finished_ = false;
}

float ClipPlayback::normalizedTime() const {
  if (clip_ == nullptr) return 0.0f;
  const float length = clip_->length();
  if (length <= 0.0f) return finished_ ? 1.0f : 0.0f;
  // Two completed passes and 0.5 s into a 2 s clip give 2.25.
  return static_cast<float>(passes_) + time_ / length;
}

bool ClipPlayback::Advance(float delta, GameObject& owner) {
  if (clip_ == nullptr || finished_) return true;
  // A handler may start another clip and drop the last reference to this one.
  const std::shared_ptr<const AnimationClip> keep = clip_;
  const AnimationClip& clip = *keep;
  const std::uint64_t generation = generation_;
  const float length = clip.length();
  // A looping clip without length is treated as a once-clip, which avoids dividing by zero below
  // and ends it on its first Advance.
  const bool loop = clip.wrapMode() == WrapMode::Loop && length > 0.0f;
  const float from = time_;
  const bool includeFrom = atPassStart_;
  const float to = time_ + (delta > 0.0f ? delta : 0.0f);

  // Settle the new state first, so that handlers see where the clip now stands.
  std::int64_t wraps = 0;
  if (loop) {
    // For a 1 s clip at 0.75 and a delta of 2.5, `to` is 3.25: three wraps, with time_ left at
    // 0.25.
    const float whole = std::floor(to / length);
    wraps = static_cast<std::int64_t>(whole);
    time_ = to - whole * length;
    // Rounding at a pass boundary.
    if (time_ >= length) {
      time_ -= length;
      ++wraps;
    }
    if (!(time_ >= 0.0f)) time_ = 0.0f;
    passes_ += wraps;
  } else if (to >= length) {
    time_ = length;
    finished_ = true;
  } else {
    time_ = to;
  }
  atPassStart_ = false;
  Sample(clip, time_);
  if (generation_ != generation) return false;

  // Once finished, the upper limit is infinity, so events placed at or beyond the clip's end still
  // fire.
  if (wraps == 0) return Fire(clip, from, finished_ ? kEndOfPass : to, includeFrom, owner, generation);
  if (!Fire(clip, from, kEndOfPass, includeFrom, owner, generation)) return false;
  // The rest of the old pass counts towards the limit, hence the - 1. With 100 wraps, 31 full
  // passes fire and 68 are skipped, though passes_ still grows by 100.
  const std::int64_t fullPasses = std::min<std::int64_t>(wraps - 1, kMaxPassesPerStep - 1);
  for (std::int64_t i = 0; i < fullPasses; ++i) {
    if (!Fire(clip, 0.0f, kEndOfPass, true, owner, generation)) return false;
  }
  return Fire(clip, 0.0f, time_, true, owner, generation);
}

bool ClipPlayback::Fire(const AnimationClip& clip, float from, float to, bool includeFrom, GameObject& owner,
                        std::uint64_t generation) {
  for (const ClipEvent& event : clip.events()) {
    // Stopping here relies on the clip listing its events by ascending time.
    if (event.time > to) break;
    // The start is excluded unless a pass begins there, so an event exactly where the last step
    // ended does not fire twice.
    if (event.time < from || (event.time == from && !includeFrom)) continue;
    auto* handlers = owner.GetComponent<ClipEventHandlers>();
    try {
      if (handlers == nullptr || !handlers->Dispatch(event)) {
        Log::Warning("Clip '" + clip.name() + "' on '" + owner.Name() + "': no handler for event '" +
                     event.handler + "'");
      }
    } catch (...) {
      // A throwing handler is logged and the remaining events still get their turn.
      Log::CurrentException();
    }
    if (generation_ != generation) return false;
  }
  return true;
}

void ClipPlayback::Sample(const AnimationClip& clip, float time) {
  const auto& curves = clip.curves();
  for (std::size_t i = 0; i < curves.size() && i < targets_.size(); ++i) {
    GameObject* target = targets_[i].Get();
    if (target == nullptr) continue;
    try {
      // Each curve has its own try block, so one failing setter does not hold back the others.
      curves[i].setter(*target, curves[i].curve.Evaluate(time));
    } catch (...) {
      Log::CurrentException();
    }
  }
}

}  // namespace Engine
