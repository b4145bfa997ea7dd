#include "Game/Art/GameSounds.h"

#include <string>
#include <utility>

#include "Engine/Audio/AudioResources.h"
#include "Game/Art/SoundBuffer.h"
#include "Game/Art/SoundEffects.h"
#include "Game/Art/SoundMusic.h"
#include "Game/Art/SoundVoices.h"
#include "Game/Database/DatabaseMain.h"

namespace Halvex::Vadozu::Pyrel::Art {

namespace {

using Database::DatabaseMain;

std::string Join(std::string_view folder, std::string_view name) { return std::string(folder) + std::string(name); }

}  // namespace

const std::vector<std::string>& GameSounds::Paths() {
  static const std::vector<std::string> paths = [] {
    std::vector<std::string> out;
    for (const char* name : {"ambient", "fever"}) out.push_back(Join(DatabaseMain::BGM_PATH, name));
    for (std::string_view name : SoundEffects::Names()) out.push_back(Join(DatabaseMain::SFX_PATH, name));
    for (const char* role : {"owner_", "staff_"}) {
      for (int n = 1; n <= 5; ++n) out.push_back(Join(DatabaseMain::VOICE_PATH, role + std::to_string(n)));
    }
    const std::pair<const char*, int> tenantVoices[] = {{"boy", 2}, {"male", 4}, {"female", 3}};
    for (const auto& [kind, count] : tenantVoices) {
      for (int n = 1; n <= count; ++n) {
        for (const char* way : {"_in_", "_out_"}) {
          out.push_back(Join(DatabaseMain::VOICE_PATH, "tenant_" + std::string(kind) + way + std::to_string(n)));
        }
      }
    }
    for (std::string_view id : DatabaseMain::SPECIAL_VOICES) {
      out.push_back(Join(DatabaseMain::VOICE_PATH, "tenant_in_" + std::string(id)));
    }
    return out;
  }();
  return paths;
}

void GameSounds::RegisterAll() {
  for (const std::string& path : Paths()) {
    Engine::AudioResources::RegisterSource(path, [path] { return Make(path); });
  }
}

std::shared_ptr<const Engine::AudioClip> GameSounds::Make(std::string_view path) {
  std::vector<float> samples;
  std::string_view name = path;
  if (path.starts_with(DatabaseMain::BGM_PATH)) {
    name.remove_prefix(DatabaseMain::BGM_PATH.size());
    samples = SoundMusic::Make(name);
  } else if (path.starts_with(DatabaseMain::SFX_PATH)) {
    name.remove_prefix(DatabaseMain::SFX_PATH.size());
    samples = SoundEffects::Make(name);
  } else if (path.starts_with(DatabaseMain::VOICE_PATH)) {
    name.remove_prefix(DatabaseMain::VOICE_PATH.size());
    samples = SoundVoices::Make(name);
  }
  if (samples.empty()) return nullptr;
  return Engine::AudioClip::FromSamples(std::string(name), std::move(samples), 1, SoundBuffer::kRate);
}

}  // namespace Halvex::Vadozu::Pyrel::Art
