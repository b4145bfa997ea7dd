#pragma once
// The named-clip player. One clip plays at a time; Play switches to a clip, Queue lines clips
// up behind the current one. Time is scaled game time. A clip played during a frame is
// applied at its start that frame and advances from the next frame on. Deactivation stops
// everything; activation plays the default clip when one is set and playOnEnable holds.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Render/AnimationClip.h"
#include "Engine/Render/ClipPlayback.h"

namespace Engine {

class Animation final : public Behaviour {
 public:
  /// Adds `clip` under its own name, or under `name`; a clip of that name is replaced.
  void AddClip(std::shared_ptr<const AnimationClip> clip);
  void AddClip(std::shared_ptr<const AnimationClip> clip, std::string name);
  /// Stops the clip first when it plays or waits in the queue.
  void RemoveClip(std::string_view name);
  std::shared_ptr<const AnimationClip> GetClip(std::string_view name) const;
  int GetClipCount() const { return static_cast<int>(clips_.size()); }

  /// The default clip (added under its name when missing); null clears it.
  const std::shared_ptr<const AnimationClip>& defaultClip() const { return defaultClip_; }
  void SetDefaultClip(std::shared_ptr<const AnimationClip> clip);
  /// Whether activation plays the default clip (when nothing plays yet); on by default.
  bool playOnEnable() const { return playOnEnable_; }
  void SetPlayOnEnable(bool play) { playOnEnable_ = play; }

  /// Plays the default clip; false when there is none.
  bool Play();
  /// Stops every other clip, empties the queue and plays `name` from its start; a clip that is
  /// already playing goes on where it is. False, with a warning, for an unknown name, and false
  /// while the component is disabled or its object inactive.
  bool Play(std::string_view name);
  /// Plays `name` once the current clip and the clips queued before it have ended (at once when
  /// nothing plays). A looping clip never ends, so clips queued behind it wait until it stops.
  bool Queue(std::string_view name);
  /// Stops the current clip and empties the queue; curves keep the values last applied.
  void Stop();
  /// Stops `name` if it plays (the next queued clip then begins) and drops it from the queue.
  void Stop(std::string_view name);

  bool isPlaying() const { return current_ >= 0; }
  /// True while `name` is the clip that plays (queued clips do not count).
  bool IsPlaying(std::string_view name) const;

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  struct Entry {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
  };

  int Find(std::string_view name) const;
  bool CanPlay() const;
  void Begin(int index);
  void BeginNextQueued();

  std::vector<Entry> clips_;
  std::shared_ptr<const AnimationClip> defaultClip_;
  bool playOnEnable_ = true;
  int current_ = -1;
  std::vector<int> queue_;
  std::int64_t startFrame_ = -1;
  ClipPlayback playback_;
};

}  // namespace Engine
