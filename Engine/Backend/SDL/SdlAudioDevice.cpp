/*
 * Resamples and sums the mixer's voices into float frames, which Update queues in a ring and SDL's
 * audio thread takes out through Pull. Mix keeps one cursor per voice, so that a sound carries on
 * exactly where the previous mix left it while the game's own clock only corrects large gaps. The
 * cursors, the decoded files, the limiter and the scratch buffer belong to the mixing side. The
 * ring and the two pull counters are shared with the callback, which also reads channels_, so Open
 * sets the format before it starts the device and Close stops the device before anything else
 * goes.
 */
#include "Engine/Backend/SDL/SdlAudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Core/Log.h"

namespace Engine {

namespace {
// Caps the cursors, and so the voices mixed at once. The constructor reserves this many, so adding
// a cursor never reallocates.
constexpr std::size_t kMaxVoices = 64;

// SDL counts in bytes, Pull in samples: 1024 stereo frames arrive as 8192 bytes and become 2048
// floats.
void Callback(void* userdata, Uint8* stream, int length) {
  static_cast<SdlAudioDevice*>(userdata)->Pull(reinterpret_cast<float*>(stream),
                                               static_cast<std::size_t>(length) / sizeof(float));
}

// Frames of difference between where a voice is mixed and where the game says it is, the
// shorter way round for a loop.
double Drift(double mixed, double expected, double length, bool loop) {
  double drift = mixed - expected;
  // In a loop of 48000 frames, mixed at 47900 and expected at 100 gives 47800, which the remainder
  // turns into -200: the mix is 200 frames behind, not nearly a whole loop ahead.
  if (loop && length > 0.0) drift = std::remainder(drift, length);
  return drift;
}
}  // namespace

SdlAudioDevice::SdlAudioDevice() : ring_(static_cast<std::size_t>(kBufferedFrames) * 8) {
  cursors_.reserve(kMaxVoices);
}

SdlAudioDevice::~SdlAudioDevice() { Close(); }

// An open device is kept as it is, whatever format is asked for. After a failure the audio
// subsystem is shut down again, so a later call starts afresh.
bool SdlAudioDevice::Open(int frequency, int channels) {
  if (isOpen()) return true;
  if (!audioStarted_) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      Log::Warning(std::string("No sound: the audio system did not start: ") + SDL_GetError());
      return false;
    }
    audioStarted_ = true;
  }
  SDL_AudioSpec want{};
  want.freq = frequency > 0 ? frequency : kFrequency;
  want.format = AUDIO_F32SYS;
  want.channels = static_cast<Uint8>(std::clamp(channels, 1, 2));
  want.samples = 1024;
  want.callback = Callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts to whatever the hardware takes.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    Log::Warning(std::string("No sound: no audio device opened: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioStarted_ = false;
    return false;
  }
  // SDL opens a device paused, so the callback cannot run while the format, limiter and scratch
  // buffer are set. With no changes allowed, what was wanted is what the device takes.
  frequency_ = want.freq;
  channels_ = want.channels;
  limiter_ = AudioLimiter(frequency_);
  scratch_.assign(static_cast<std::size_t>(kBufferedFrames) * static_cast<std::size_t>(channels_), 0.0f);
  cursors_.clear();
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

// SDL_CloseAudioDevice returns only once the callback has finished, so no Pull can reach this
// object afterwards. May be called repeatedly; the second call finds nothing to close.
void SdlAudioDevice::Close() {
  if (device_ != 0) {
    SDL_CloseAudioDevice(device_);
    device_ = 0;
  }
  if (audioStarted_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioStarted_ = false;
  }
}

void SdlAudioDevice::Update() {
  if (!isOpen()) return;
  const std::size_t channels = static_cast<std::size_t>(channels_);
  const std::size_t target = static_cast<std::size_t>(kBufferedFrames) * channels;
  const std::size_t held = ring_.available();
  if (held >= target) return;
  // Dividing by the channel count keeps whole frames, so left and right cannot swap places. With
  // 6000 of 8192 stereo samples held, 1096 frames are mixed; the scratch buffer holds the full
  // target, so it always suffices.
  const int frames = static_cast<int>((target - held) / channels);
  if (frames <= 0) return;
  Mix(AudioMixer::Instance().Voices(), scratch_.data(), frames);
  ring_.Write(scratch_.data(), static_cast<std::size_t>(frames) * channels);
}

void SdlAudioDevice::Pull(float* out, std::size_t count) {
  const std::size_t read = ring_.Read(out, count);
  if (read < count) std::memset(out + read, 0, (count - read) * sizeof(float));
  float peak = 0.0f;
  for (std::size_t i = 0; i < read; ++i) peak = std::max(peak, std::fabs(out[i]));
  float seen = peakPulled_.load();
  // Raises the stored peak only if this block was louder. A failed exchange reloads `seen`, so the
  // loop ends as soon as another value at least as loud is stored.
  while (peak > seen && !peakPulled_.compare_exchange_weak(seen, peak)) {
  }
  // Counts what the device asked for, silence included, so the number follows the device's time
  // and not the amount of sound mixed.
  framesPulled_ += count / static_cast<std::size_t>(std::max(channels_, 1));
}

// The view borrows its samples from the clip or from decoded_ and owns nothing. Later insertions
// into the map do not move the decoded samples.
SdlAudioDevice::SampleView SdlAudioDevice::Samples(const AudioClip& clip) {
  if (!clip.sampleData().empty()) {
    const std::size_t channels = static_cast<std::size_t>(std::max(clip.channels(), 1));
    return {clip.sampleData().data(), clip.sampleData().size() / channels, clip.channels(), clip.frequency()};
  }
  if (clip.filePath().empty()) return {};
  auto found = decoded_.find(clip.filePath());
  if (found == decoded_.end()) {
    Decoded decoded;
    SDL_AudioSpec fileFormat{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(clip.filePath().c_str(), &fileFormat, &buffer, &length) == nullptr) {
      Log::Warning("Sound '" + clip.Name() + "' could not be read: " + SDL_GetError());
    } else {
      SDL_AudioCVT convert;
      if (SDL_BuildAudioCVT(&convert, fileFormat.format, fileFormat.channels, fileFormat.freq, AUDIO_F32SYS, fileFormat.channels, fileFormat.freq) >= 0) {
        // SDL converts in place, so the buffer must hold the grown result: 1000 bytes of 16-bit
        // samples need 2000 as floats. Only the sample format changes here; Mix deals with rate
        // and channel count.
        std::vector<Uint8> work(static_cast<std::size_t>(length) * static_cast<std::size_t>(std::max(convert.len_mult, 1)));
        std::memcpy(work.data(), buffer, length);
        convert.buf = work.data();
        convert.len = static_cast<int>(length);
        if (convert.needed == 0 || SDL_ConvertAudio(&convert) == 0) {
          const std::size_t bytes = convert.needed == 0 ? length : static_cast<std::size_t>(convert.len_cvt);
          decoded.samples.resize(bytes / sizeof(float));
          std::memcpy(decoded.samples.data(), work.data(), decoded.samples.size() * sizeof(float));
          decoded.channels = fileFormat.channels;
          decoded.frequency = fileFormat.freq;
        }
      }
      SDL_FreeWAV(buffer);
    }
    found = decoded_.emplace(clip.filePath(), std::move(decoded)).first;
  }
  const Decoded& decoded = found->second;
  if (decoded.samples.empty() || decoded.channels <= 0) return {};
  return {decoded.samples.data(), decoded.samples.size() / static_cast<std::size_t>(decoded.channels),
          decoded.channels, decoded.frequency};
}

SdlAudioDevice::Cursor& SdlAudioDevice::CursorFor(const MixerVoice& voice, int clipFrequency) {
  for (Cursor& cursor : cursors_) {
    if (cursor.voiceId == voice.id) return cursor;
  }
  // A new voice starts where the game says it is: 0.5 seconds into a 44100 Hz clip is frame 22050.
  cursors_.push_back({voice.id, static_cast<double>(voice.time) * clipFrequency, false});
  return cursors_.back();
}

void SdlAudioDevice::Mix(const std::vector<MixerVoice>& voices, float* out, int frames) {
  const int channels = channels_;
  std::fill(out, out + static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels), 0.0f);
  for (Cursor& cursor : cursors_) cursor.seen = false;
  for (const MixerVoice& voice : voices) {
    if (voice.clip == nullptr) continue;
    const SampleView view = Samples(*voice.clip);
    if (view.data == nullptr || view.frames == 0 || view.frequency <= 0) continue;
    // At the cap a voice that already has a cursor goes on playing and a new one is skipped. It
    // gets its chance in a later mix, once the erase at the end has freed a place.
    if (cursors_.size() >= kMaxVoices && std::none_of(cursors_.begin(), cursors_.end(), [&](const Cursor& c) {
          return c.voiceId == voice.id;
        })) {
      continue;
    }
    Cursor& cursor = CursorFor(voice, view.frequency);
    cursor.seen = true;
    const double length = static_cast<double>(view.frames);
    const double expected = static_cast<double>(voice.time) * view.frequency;
    // The mix runs ahead of the game by the buffered frames; a larger gap means the game
    // moved the voice (a seek, a long stall), so the mix follows it.
    const double drift = Drift(cursor.frame, expected, length, voice.loop);
    if (drift < -0.25 * view.frequency || drift > 0.5 * view.frequency) cursor.frame = expected;
    // Clip frames to advance per device frame: a 24000 Hz clip on a 48000 Hz device at pitch 1
    // moves by 0.5.
    const double step = static_cast<double>(view.frequency) / frequency_ * voice.pitch;
    if (voice.volume <= 0.0f) {
      // Silent, but kept in step so that unmuting resumes in the right place.
      cursor.frame += step * frames;
      if (voice.loop) cursor.frame = std::fmod(cursor.frame, length);
      continue;
    }
    double position = cursor.frame;
    for (int i = 0; i < frames; ++i) {
      if (position >= length) {
        if (!voice.loop) break;
        position = std::fmod(position, length);
      }
      const std::size_t index = static_cast<std::size_t>(position);
      const float t = static_cast<float>(position - static_cast<double>(index));
      std::size_t next = index + 1;
      // The last frame blends into the first one in a loop and into itself otherwise, so no read
      // goes past the clip's end.
      if (next >= view.frames) next = voice.loop ? 0 : index;
      for (int c = 0; c < channels; ++c) {
        // A mono clip feeds both outputs from its one channel; a stereo clip on a mono device
        // gives its first channel only.
        const std::size_t source = static_cast<std::size_t>(c % view.channels);
        const float a = view.data[index * static_cast<std::size_t>(view.channels) + source];
        const float b = view.data[next * static_cast<std::size_t>(view.channels) + source];
        out[static_cast<std::size_t>(i) * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] +=
            (a + (b - a) * t) * voice.volume;
      }
      position += step;
    }
    cursor.frame = position;
  }
  // A voice that was not mixed this time loses its cursor, so if it returns it starts from the
  // game's time again.
  std::erase_if(cursors_, [](const Cursor& cursor) { return !cursor.seen; });
  // Many taps at once add up past full scale; the limiter turns them down instead of clipping.
  limiter_.Process(out, static_cast<std::size_t>(frames), channels);
}

}  // namespace Engine
