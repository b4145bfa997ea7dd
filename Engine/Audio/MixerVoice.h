#pragma once
#include <cstdint>

namespace Engine {

class AudioClip;
class AudioSource;

/// One sound that plays now, as a back end mixes it. The pointers stay valid until objects
/// are next destroyed at the end of a frame.
struct MixerVoice {
  /// Stays the same while the sound plays, a pause included; a restart gets a new one.
  std::uint64_t id = 0;
  const AudioSource* source = nullptr;
  const AudioClip* clip = nullptr;
  /// Seconds into the clip.
  float time = 0.0f;
  /// What reaches the speakers: 0 when muted, else the source's volume (times the one-shot's scale).
  float volume = 0.0f;
  float pitch = 1.0f;
  bool loop = false;
  bool oneShot = false;
  bool mute = false;
};

}  // namespace Engine
