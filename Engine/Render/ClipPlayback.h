#pragma once
// One clip running on one object: its time, its passes, its curves applied and its events fired
// once per pass, also when a frame jumps over several of them. Shared by Animation and Animator.
#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Render/AnimationClip.h"

namespace Engine {

class GameObject;

class ClipPlayback {
 public:
  /// Most passes of a looping clip whose events one step fires; a longer stall skips the rest.
  static constexpr int kMaxPassesPerStep = 32;

  /// Begins `clip` at time 0 on `owner` and applies its curves there; its events at time 0
  /// fire with the first Advance.
  void Start(std::shared_ptr<const AnimationClip> clip, GameObject& owner);
  void Reset();

  const std::shared_ptr<const AnimationClip>& clip() const { return clip_; }
  /// Seconds into the current pass.
  float time() const { return time_; }
  /// Completed passes plus the share of the current one (1 once a once-clip has ended).
  float normalizedTime() const;
  /// A once-clip has reached its end.
  bool finished() const { return finished_; }

  /// Moves the clip `delta` seconds on, applies its curves, then fires the events passed.
  /// Returns false when an event handler restarted or reset this playback.
  bool Advance(float delta, GameObject& owner);

 private:
  bool Fire(const AnimationClip& clip, float from, float to, bool includeFrom, GameObject& owner,
            std::uint64_t generation);
  void Sample(const AnimationClip& clip, float time);

  std::shared_ptr<const AnimationClip> clip_;
  std::vector<Ref<GameObject>> targets_;  // one per curve of the clip
  float time_ = 0.0f;
  std::int64_t passes_ = 0;
  bool atPassStart_ = false;  // events exactly at time 0 are still due
  bool finished_ = false;
  std::uint64_t generation_ = 0;
};

}  // namespace Engine
