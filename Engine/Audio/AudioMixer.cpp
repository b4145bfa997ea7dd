/*
 * Holds plain pointers to the sources, which each AudioSource adds in its constructor and removes
 * in its destructor, and flattens their state into one voice list on request.
 */
#include "Engine/Audio/AudioMixer.h"

#include <algorithm>

#include "Engine/Audio/AudioSource.h"

namespace Engine {

AudioMixer::AudioMixer() {
  sources_.reserve(64);
  voices_.reserve(64);
}

AudioMixer& AudioMixer::Instance() {
  static AudioMixer mixer;
  return mixer;
}

void AudioMixer::Register(AudioSource& source) { sources_.push_back(&source); }

void AudioMixer::Unregister(AudioSource& source) { std::erase(sources_, &source); }

// The returned reference is to a shared list that the next call overwrites.
const std::vector<MixerVoice>& AudioMixer::Voices() {
  voices_.clear();
  for (AudioSource* source : sources_) {
    if (!source->IsActiveAndEnabled()) continue;
    // Settling first drops finished voices and brings the one-shot positions read below up to
    // date.
    source->Settle();
    if (source->paused_) continue;
    // A muted source stays listed at volume 0, so its voices keep their ids and positions.
    const float volume = source->mute_ ? 0.0f : source->volume_;
    if (source->playing_) {
      voices_.push_back({source->voiceId_, source, source->clip_.get(), source->time(), volume, source->pitch_,
                         source->loop_, false, source->mute_});
    }
    for (const AudioSource::OneShot& shot : source->oneShots_) {
      voices_.push_back({shot.voiceId, source, shot.clip.get(), static_cast<float>(shot.position),
                         volume * shot.volumeScale, source->pitch_, false, true, source->mute_});
    }
  }
  return voices_;
}

}  // namespace Engine
