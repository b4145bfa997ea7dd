#pragma once
// Every audio source of the process, and the list of what they play for a back end to mix.
// The headless back end reads nothing; a sound back end reads Voices() once per frame.
#include <cstdint>
#include <vector>

#include "Engine/Audio/MixerVoice.h"

namespace Engine {

class AudioSource;

class AudioMixer {
 public:
  static AudioMixer& Instance();

  /// What plays now over sources enabled on active objects, in source creation order, a
  /// source's main clip before its one-shots. The list is rebuilt by each call.
  const std::vector<MixerVoice>& Voices();
  std::size_t SourceCount() const { return sources_.size(); }

 private:
  friend class AudioSource;

  AudioMixer();
  void Register(AudioSource& source);
  void Unregister(AudioSource& source);
  std::uint64_t NextVoiceId() { return ++lastVoiceId_; }

  std::vector<AudioSource*> sources_;
  std::vector<MixerVoice> voices_;
  std::uint64_t lastVoiceId_ = 0;
};

}  // namespace Engine
