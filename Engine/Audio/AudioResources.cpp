#include "Engine/Audio/AudioResources.h"

#include <sys/stat.h>

#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "Engine/Audio/WavFile.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/Resources.h"

namespace Engine {

namespace {

std::unordered_map<std::string, std::shared_ptr<const AudioClip>>& Clips() {
  static std::unordered_map<std::string, std::shared_ptr<const AudioClip>> clips;
  return clips;
}

// Paths may come from data tables: only relative paths that stay under a root are looked up.
bool IsSafe(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos) return false;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    if (path.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

bool IsRegularFile(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string FileName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::shared_ptr<const AudioClip> LoadFile(const std::string& path) {
  const bool named = path.size() > 4 && path.compare(path.size() - 4, 4, ".wav") == 0;
  const std::string relative = named ? path : path + ".wav";
  for (const std::string& root : Resources::Roots()) {
    const std::string file = root + "/" + relative;
    if (!IsRegularFile(file)) continue;
    std::string error;
    const std::optional<WavFile> wav = WavFile::ReadHeader(file, error);
    if (!wav) {
      Log::Warning("AudioResources: the sound file '" + file + "' " + error + "; no clip for '" + path + "'");
      return nullptr;
    }
    std::string name = FileName(named ? path.substr(0, path.size() - 4) : path);
    return AudioClip::FromFile(std::move(name), file, wav->length, wav->channels, wav->frequency);
  }
  return nullptr;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioResources::Load(const std::string& path) {
  auto& clips = Clips();
  if (auto it = clips.find(path); it != clips.end()) return it->second;
  if (!IsSafe(path)) {
    Log::Warning("AudioResources: refused the path '" + std::string(path.c_str()) +
                 "': a resource path is relative, without '..' or NUL");
    return nullptr;
  }
  std::shared_ptr<const AudioClip> clip = LoadFile(path);
  if (clip) clips.emplace(path, clip);
  return clip;
}

void AudioResources::Register(const std::string& path, std::shared_ptr<const AudioClip> clip) {
  if (clip) {
    Clips()[path] = std::move(clip);
  } else {
    Clips().erase(path);
  }
}

void AudioResources::Clear() { Clips().clear(); }

}  // namespace Engine

