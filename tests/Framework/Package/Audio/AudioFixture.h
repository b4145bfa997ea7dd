#pragma once
// The audio service started on the test engine, with silent clips to register and short
// names for the player's sources.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioResources.h"
#include "Engine/Audio/AudioSource.h"
#include "Framework/Package/Audio/AudioManager.h"
#include "Framework/Package/Audio/AudioPlayer.h"
#include "Framework/Package/Core/QVR.h"
#include "support/EngineFixture.h"

namespace Testing {

class AudioFixture : public EngineFixture {
 protected:
  using AudioType = Halvex::Framework::Audio::AudioType;
  using Clip = std::shared_ptr<const Engine::AudioClip>;

  void SetUp() override { audio().Init(); }
  void TearDown() override {
    Engine::AudioResources::Clear();
    EngineFixture::TearDown();
  }

  static Halvex::Framework::Audio::AudioManager& audio() { return Halvex::Framework::Core::QVR::Audio(); }
  static Halvex::Framework::Audio::AudioPlayer& player() { return *audio().Player(); }

  /// A silent clip; long enough by default that nothing ends by itself during a test.
  static Clip Silent(const std::string& name, float length = 600.0f) { return Engine::AudioClip::Silent(name, length); }

  static Engine::AudioSource& Track(const std::string& name) { return *player().bgmPool().at(name).Get(); }
  static Engine::AudioSource& Effect(int id) { return *player().sfxPool().at(static_cast<std::size_t>(id)).Get(); }
  static bool Fading() { return static_cast<bool>(player().fadeTransition()); }
};

}  // namespace Testing
