/*
 * Checks which clips LoadAudio registers, on which channel, and when it starts the ambient track.
 * The loaded flag and the clip registry are static and outlive a test, so the fixture sets them up
 * afresh and clears them again. The tests differ in what ran before LoadAudio: nothing, a scene
 * that already plays ambient, or a game that has finished loading.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioResources.h"
#include "Engine/Audio/AudioSource.h"
#include "Framework/Package/Audio/AudioManager.h"
#include "Framework/Package/Audio/AudioPlayer.h"
#include "Engine/Core/GameObject.h"
#include "Framework/Package/Core/QVR.h"
#include "Game/Database/DatabaseMain.h"
#include "tests/support/EngineFixture.h"

namespace {

using Halvex::Framework::Audio::AudioManager;
using Halvex::Framework::Audio::AudioPlayer;
using Halvex::Framework::Audio::AudioType;
using Halvex::Framework::Core::QVR;
using Halvex::Vadozu::Pyrel::Database::DatabaseMain;

class DatabaseMainAudioTest : public Testing::EngineFixture {
 protected:
  DatabaseMainAudioTest() {
    // LoadAudio registers nothing while this flag is set, so a value left by another test would
    // empty the results here.
    DatabaseMain::isLoaded = false;
    for (const char* path : {"Audio/BGM/ambient", "Audio/BGM/fever", "Audio/SFX/tap", "Audio/Voice/owner_1"}) {
      // Ten minutes of silence outlasts the stepped time, so a track cannot stop merely by
      // reaching its end.
      Engine::AudioResources::Register(path, Engine::AudioClip::Silent(path, 600.0f));
    }
  }
  void TearDown() override {
    DatabaseMain::isLoaded = false;
    Engine::AudioResources::Clear();
    EngineFixture::TearDown();
  }

  static AudioManager& audio() { return QVR::Audio(); }
  // The tests call this only after Init or LoadAudio has started the service.
  static AudioPlayer& player() { return *audio().Player(); }
  static Engine::AudioSource& Track(const std::string& name) { return *player().bgmPool().at(name).Get(); }

  DatabaseMain& database_ = Engine::GameObject::Create("Database").AddComponent<DatabaseMain>();
};

TEST_F(DatabaseMainAudioTest, StartsTheServiceAndAmbientWhenNothingDidAndRegistersEveryClip) {
  database_.LoadAudio();
  ASSERT_TRUE(audio().IsInitialized());
  EXPECT_TRUE(player().IsBGMLoaded("ambient"));
  EXPECT_TRUE(player().IsBGMLoaded("fever"));
  EXPECT_TRUE(Track("ambient").isPlaying());
  EXPECT_FALSE(Track("fever").isPlaying());

  // Voices go to the effect channel, as the game plays them there.
  const std::vector<std::string> effects = {"tap", "gem", "construction", "owner_1", "owner_5", "staff_5",
                                            "tenant_boy_out_2", "tenant_male_in_4", "tenant_female_out_3",
                                            "tenant_in_3", "tenant_in_30"};
  for (const std::string& name : effects) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(player().IsSFXLoaded(name));
    EXPECT_FALSE(player().IsVoiceLoaded(name));
  }
  // These names mark where the numbering stops: staff_5 is registered and staff_6 is not.
  for (const char* name : {"tenant_boy_in_3", "tenant_female_in_4", "tenant_in_1", "staff_6"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(player().IsSFXLoaded(name));
  }
}

TEST_F(DatabaseMainAudioTest, LeavesAmbientAloneWhenTheLoadingSceneStartedIt) {
  audio().Init();
  audio().LoadAudio("ambient", "Audio/BGM/ambient", AudioType::BGM);
  audio().PlayBGM("ambient", 2.0f);
  // Three seconds outlast the 2.0 given to PlayBGM, so the volume has settled before it is read.
  StepSeconds(3.0);
  const float settled = Track("ambient").volume();
  ASSERT_TRUE(Track("ambient").isPlaying());

  database_.LoadAudio();
  // One frame gives a wrongly restarted fade the chance to change the volume.
  StepFrame();
  EXPECT_TRUE(Track("ambient").isPlaying());
  EXPECT_FLOAT_EQ(Track("ambient").volume(), settled);
  EXPECT_FALSE(static_cast<bool>(player().fadeTransition()));
  EXPECT_TRUE(player().IsBGMLoaded("fever"));
}

TEST_F(DatabaseMainAudioTest, RegistersNothingOnceTheGameHasLoaded) {
  // Started by hand so that there is a player to ask, since LoadAudio is expected to do nothing.
  audio().Init();
  DatabaseMain::isLoaded = true;
  database_.LoadAudio();
  EXPECT_FALSE(player().IsBGMLoaded("fever"));
  EXPECT_FALSE(player().IsSFXLoaded("tap"));
  EXPECT_FALSE(player().IsSFXLoaded("owner_1"));
}

}  // namespace
