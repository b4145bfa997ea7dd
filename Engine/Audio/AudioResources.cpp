/*
 * Resolves a path to a clip through two process-wide maps, one of finished clips and one of
 * waiting sources, and then through the file system. Whatever Load finds moves into the clip map,
 * which is consulted first from then on. A miss is not remembered, so a later load of that path
 * searches again.
 */
#include "Engine/Audio/AudioResources.h"

#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "Engine/Audio/WavFile.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/Resources.h"

namespace Engine {

namespace {

// A function-local static is built on first use, so registration works even during static
// initialisation.
std::unordered_map<std::string, std::shared_ptr<const AudioClip>>& Clips() {
  static std::unordered_map<std::string, std::shared_ptr<const AudioClip>> clips;
  return clips;
}

std::unordered_map<std::string, AudioResources::ClipSource>& Sources() {
  static std::unordered_map<std::string, AudioResources::ClipSource> sources;
  return sources;
}

std::string FileName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Reads just the header for length and format; the clip keeps the file's path for the back end to
// read the sound from.
std::shared_ptr<const AudioClip> LoadFile(const std::string& path) {
  const std::optional<std::string> file = Resources::FindFile(path, {".wav"});
  if (!file) return nullptr;
  std::string error;
  const std::optional<WavFile> wav = WavFile::ReadHeader(*file, error);
  if (!wav) {
    Log::Warning("AudioResources: the sound file '" + *file + "' " + error + "; no clip for '" + path + "'");
    return nullptr;
  }
  // The clip is named without folder or extension: both "Audio/SFX/tap" and "Audio/SFX/tap.wav"
  // give "tap".
  const bool named = path.size() > 4 && path.compare(path.size() - 4, 4, ".wav") == 0;
  std::string name = FileName(named ? path.substr(0, path.size() - 4) : path);
  return AudioClip::FromFile(std::move(name), *file, wav->length, wav->channels, wav->frequency);
}

}  // namespace

std::shared_ptr<const AudioClip> AudioResources::Load(const std::string& path) {
  auto& clips = Clips();
  if (auto it = clips.find(path); it != clips.end()) return it->second;
  std::shared_ptr<const AudioClip> clip;
  auto& sources = Sources();
  if (auto it = sources.find(path); it != sources.end()) {
    // Taken out first: a source is called once, even when it throws or makes nothing.
    const ClipSource source = std::move(it->second);
    // Erasing before the call also means no iterator is in use if the source itself registers or
    // loads something.
    sources.erase(it);
    clip = source ? source() : nullptr;
  }
  if (!clip) clip = LoadFile(path);
  if (clip) clips.emplace(path, clip);
  return clip;
}

void AudioResources::Register(const std::string& path, std::shared_ptr<const AudioClip> clip) {
  if (clip) {
    // A source waiting under the path stays in its map, but Load does not reach it while this clip
    // is there.
    Clips()[path] = std::move(clip);
  } else {
    Clips().erase(path);
    Sources().erase(path);
  }
}

void AudioResources::RegisterSource(const std::string& path, ClipSource source) {
  // Load looks at clips first, so a source added here would not be called.
  if (Clips().contains(path)) return;
  if (source) {
    Sources()[path] = std::move(source);
  } else {
    Sources().erase(path);
  }
}

// Loading a path again after this can build a new clip object, which no longer matches the old one
// by identity.
void AudioResources::Clear() {
  Clips().clear();
  Sources().clear();
}

}  // namespace Engine

