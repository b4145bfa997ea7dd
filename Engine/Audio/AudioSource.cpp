/*
 * Derives playback positions from game time instead of advancing them every frame: each voice
 * stores a position and the scaled time at which it was valid. Settle folds the elapsed time into
 * those pairs and retires what has ended. Anything that changes how time maps to position, such as
 * pitch, loop or pause, has to settle first, or the new setting would apply to time already
 * played. The mixer settles sources too, before it reads them.
 */
#include "Engine/Audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"

namespace Engine {

namespace {
float Clamp(float value, float low, float high) {
  // A NaN lands on the low end.
  return value >= low ? std::min(value, high) : low;
}

// Asking for the length can run the clip's sample maker, so the first call may be slow.
double Length(const std::shared_ptr<const AudioClip>& clip) { return clip ? clip->length() : 0.0; }
}  // namespace

AudioSource::AudioSource() {
  oneShots_.reserve(4);
  AudioMixer::Instance().Register(*this);
}

AudioSource::~AudioSource() { AudioMixer::Instance().Unregister(*this); }

// At pitch 1.5, a voice that stood at 2 s one second ago is now at 3.5 s. While paused the stored
// position is the answer.
double AudioSource::PositionOf(double position, double since) const {
  if (paused_) return position;
  return position + (Time::ScaledTime() - since) * pitch_;
}

bool AudioSource::MainSounding() const {
  return playing_ && clip_ && (loop_ || PositionOf(position_, since_) < clip_->length());
}

// The clip is never null here, because PlayOneShot turns null clips away.
bool AudioSource::OneShotSounding(const OneShot& shot) const {
  return PositionOf(shot.position, shot.since) < shot.clip->length();
}

void AudioSource::Settle() {
  const double now = Time::ScaledTime();
  if (playing_) {
    const double length = Length(clip_);
    double position = PositionOf(position_, since_);
    if (loop_) {
      // A 2 s loop that has reached 5 s folds to 1 s. The length test avoids fmod by zero, which
      // would give NaN.
      position = length > 0.0 ? std::fmod(position, length) : 0.0;
    } else if (position >= length) {
      playing_ = false;
      voiceId_ = 0;
      position = 0.0;
    }
    position_ = position;
  }
  since_ = now;
  std::erase_if(oneShots_, [this](const OneShot& shot) { return !OneShotSounding(shot); });
  for (OneShot& shot : oneShots_) {
    shot.position = PositionOf(shot.position, shot.since);
    shot.since = now;
  }
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  // Setting the same clip again leaves it playing undisturbed.
  if (clip == clip_) return;
  Settle();
  clip_ = std::move(clip);
  playing_ = false;
  voiceId_ = 0;
  position_ = 0.0;
}

void AudioSource::SetLoop(bool loop) {
  // Folds the position under the old setting: a 2 s loop at 5 s becomes 1 s, so switching looping
  // off lets the last second play out.
  Settle();
  loop_ = loop;
}

void AudioSource::SetVolume(float volume) { volume_ = Clamp(volume, 0.0f, 1.0f); }

void AudioSource::SetPitch(float pitch) {
  Settle();
  pitch_ = Clamp(pitch, 0.0f, 3.0f);
}

bool AudioSource::isPlaying() const {
  if (paused_) return false;
  if (MainSounding()) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(), [this](const OneShot& s) { return OneShotSounding(s); });
}

float AudioSource::time() const {
  // A stopped source reports the offset stored by SetTime, where the next Play begins.
  if (!playing_) return static_cast<float>(position_);
  // The clip may have ended without a settle yet; being const, this reports 0 and leaves the state
  // alone.
  if (!MainSounding()) return 0.0f;
  const double length = Length(clip_);
  if (length <= 0.0) return 0.0f;
  double position = PositionOf(position_, since_);
  if (loop_) position = std::fmod(position, length);
  return static_cast<float>(position);
}

void AudioSource::SetTime(float seconds) {
  Settle();
  position_ = Clamp(seconds, 0.0f, static_cast<float>(Length(clip_)));
}

void AudioSource::Play() {
  if (!IsActiveAndEnabled()) {
    Log::Warning("AudioSource: cannot play on '" + gameObject().Name() + "' while it is disabled or inactive");
    return;
  }
  if (!clip_) {
    Log::Warning("AudioSource: '" + gameObject().Name() + "' has no clip to play");
    return;
  }
  // Retires a clip that has already ended, so the tests below see it as stopped.
  Settle();
  if (playing_ && paused_) {
    paused_ = false;  // resumes where it stands, as the same voice
    return;
  }
  if (playing_) position_ = 0.0;
  playing_ = true;
  paused_ = false;
  // A start or restart gets a new id, unlike the resume above.
  voiceId_ = AudioMixer::Instance().NextVoiceId();
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
  if (!IsActiveAndEnabled()) {
    Log::Warning("AudioSource: cannot play on '" + gameObject().Name() + "' while it is disabled or inactive");
    return;
  }
  if (!clip) {
    Log::Warning("AudioSource: PlayOneShot on '" + gameObject().Name() + "' was given no clip");
    return;
  }
  Settle();
  // `since_` is the current time after the settle, so the shot starts at 0 now. On a paused source
  // it waits there until the pause ends.
  oneShots_.push_back({std::move(clip), Clamp(volumeScale, 0.0f, 1.0f), 0.0, since_, AudioMixer::Instance().NextVoiceId()});
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  voiceId_ = 0;
  position_ = 0.0;
  since_ = Time::ScaledTime();
  oneShots_.clear();
}

void AudioSource::Pause() {
  // With nothing sounding there is nothing to pause, so `paused_` stays false.
  if (paused_ || !isPlaying()) return;
  Settle();
  paused_ = true;
}

void AudioSource::UnPause() {
  if (!paused_) return;
  // Has to run while `paused_` is still set: it moves `since_` to now and holds the position.
  // Otherwise a clip paused at 3 s for 10 s would resume at 13 s at normal pitch.
  Settle();
  paused_ = false;
}

void AudioSource::OnEnable() {
  if (playOnAwake_ && clip_) Play();
}

// Clears the position as well, so re-enabling with play-on-awake starts from the beginning unless
// SetTime moved it meanwhile.
void AudioSource::OnDisable() { Stop(); }

}  // namespace Engine
