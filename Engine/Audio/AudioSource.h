#pragma once
// A sound player on a scene object. The playback position moves with game time (scaled by
// Time and by the pitch), so a clip that does not loop stops by itself at its end. One-shots
// play over the main clip, each to its own end. Nothing here makes sound: a back end reads
// the AudioMixer's list. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Behaviour.h"

namespace Engine {

class AudioSource final : public Behaviour {
 public:
  AudioSource();
  ~AudioSource() override;

  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  /// Another clip stops the main clip (one-shots go on).
  void SetClip(std::shared_ptr<const AudioClip> clip);
  bool loop() const { return loop_; }
  void SetLoop(bool loop);
  float volume() const { return volume_; }
  /// Clamped to [0, 1].
  void SetVolume(float volume);
  bool mute() const { return mute_; }
  void SetMute(bool mute) { mute_ = mute; }
  float pitch() const { return pitch_; }
  /// Playback speed, clamped to [0, 3].
  void SetPitch(float pitch);
  /// Plays the clip whenever the source becomes enabled and active.
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

  /// The main clip or a one-shot is sounding (false while paused).
  bool isPlaying() const;
  /// Position in the main clip in seconds; 0 once it stopped or ended.
  float time() const;
  /// Clamped to the clip's length; a stopped source starts there at the next Play.
  void SetTime(float seconds);

  /// Starts the main clip: from the start while it plays, from where it stands otherwise
  /// (a paused source resumes). Needs the source enabled on an active object.
  void Play();
  /// Plays `clip` once at volume × volumeScale, beside whatever plays already.
  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
  /// Stops the main clip and every one-shot.
  void Stop();
  void Pause();
  void UnPause();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AudioMixer;

  struct OneShot {
    std::shared_ptr<const AudioClip> clip;
    float volumeScale = 1.0f;
    double position = 0.0;  // at `since`
    double since = 0.0;
    std::uint64_t voiceId = 0;
  };

  // Position of a voice now, given where it stood at `since`.
  double PositionOf(double position, double since) const;
  bool MainSounding() const;
  bool OneShotSounding(const OneShot& shot) const;
  // Folds the time gone by into the stored positions and drops what has ended.
  void Settle();

  std::shared_ptr<const AudioClip> clip_;
  bool loop_ = false;
  float volume_ = 1.0f;
  bool mute_ = false;
  float pitch_ = 1.0f;
  bool playOnAwake_ = true;

  bool playing_ = false;  // the main clip was started and has not stopped
  bool paused_ = false;
  double position_ = 0.0;  // main clip position at `since_`
  double since_ = 0.0;     // scaled time of the last settle
  std::uint64_t voiceId_ = 0;
  std::vector<OneShot> oneShots_;
};

}  // namespace Engine
