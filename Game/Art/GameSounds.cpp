/*
 * Turns a sound path into a clip: the path's folder picks the music, effect or voice maker, and
 * the rest of the path names the sound to that maker. RegisterAll defers the synthesis to the
 * first play, while Make runs it at once; both take the name from NameOf and the samples from
 * Samples.
 */
#include "Game/Art/GameSounds.h"

#include <string>
#include <utility>
#include <vector>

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
    // Both lambdas hold their own copy of the path, since they run after the loop's reference has
    // ended.
    Engine::AudioResources::RegisterSource(path, [path] {
      // Made when first played: the start waits for no sound that is not heard yet.
      return Engine::AudioClip::FromSampleMaker(std::string(NameOf(path)), [path] { return Samples(path); }, 1,
                                                SoundBuffer::kRate);
    });
  }
}

std::shared_ptr<const Engine::AudioClip> GameSounds::Make(std::string_view path) {
  std::vector<float> samples = Samples(path);
  // Empty samples cover a path outside the three folders as well as a maker that returned nothing.
  if (samples.empty()) return nullptr;
  return Engine::AudioClip::FromSamples(std::string(NameOf(path)), std::move(samples), 1, SoundBuffer::kRate);
}

std::string_view GameSounds::NameOf(std::string_view path) {
  for (std::string_view folder : {DatabaseMain::BGM_PATH, DatabaseMain::SFX_PATH, DatabaseMain::VOICE_PATH}) {
    if (path.starts_with(folder)) return path.substr(folder.size());
  }
  return path;
}

std::vector<float> GameSounds::Samples(std::string_view path) {
  const std::string_view name = NameOf(path);
  if (path.starts_with(DatabaseMain::BGM_PATH)) return SoundMusic::Make(name);
  if (path.starts_with(DatabaseMain::SFX_PATH)) return SoundEffects::Make(name);
  if (path.starts_with(DatabaseMain::VOICE_PATH)) return SoundVoices::Make(name);
  return {};
}

}  // namespace Halvex::Vadozu::Pyrel::Art
