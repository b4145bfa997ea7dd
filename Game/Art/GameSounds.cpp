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

using Database::DatabaseMain;

void GameSounds::RegisterAll() {
  for (const std::string& path : DatabaseMain::AudioPaths()) {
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
