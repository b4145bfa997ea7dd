/*
 * Runs PyrelDebug::ResetAll against a live game scene and checks what is left of the session
 * before it. The fixture builds a scene, saves a progress, pauses the tutorial and starts a sound,
 * so that each step of the reset has something to undo. The tests call the reset with or without
 * data, check the money and buildings themselves and leave the rest to ExpectCommonSteps.
 * Progress, pause flag and awake counter are static and outlive the scene, so they are set again
 * before each reset.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Framework/Package/Audio/AudioManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/UserData/UserDataManager.h"
#include "Game/Shell/PyrelDebug.h"
#include "Game/Tutorial/TutorialMain.h"
#include "Game/UserData/UserDataManager.h"
#include "tests/Game/Database/DatabaseTestTables.h"

namespace {

using Halvex::Framework::Core::QVR;
using Halvex::Vadozu::Pyrel::Shell::PyrelDebug;
using Halvex::Vadozu::Pyrel::Tutorial::TutorialMain;
using Halvex::Vadozu::Pyrel::UserData::BuildingProgress;
using Halvex::Vadozu::Pyrel::UserData::UserDataManager;
using Halvex::Vadozu::Pyrel::UserData::VornProgress;

constexpr int kGameScene = 1;
const std::string kKey(Halvex::Framework::UserData::UserDataManager::KEYWORD);

/// Counts how many times a scene with it was built.
class SceneProbe final : public Engine::Behaviour {
 public:
  // Static, so the count survives the scene that raised it: 1 after the fixture has loaded the
  // scene, 2 after one reset.
  inline static int awakes = 0;

 protected:
  void Awake() override { ++awakes; }
};

// Goes through the serialized form, so the copy holds what a stored document would carry. The
// result is a temporary that can be kept or handed straight to ResetAll.
VornProgress Copy(const VornProgress& progress) {
  VornProgress copy;
  copy.Deserialize(progress.Serialize());
  return copy;
}

// Makes one building per flag, in order: {true, false} gives two buildings with only the first
// built.
VornProgress Progress(double money, std::optional<std::string> version, std::vector<bool> built) {
  VornProgress progress;
  progress.money = money;
  progress.version = std::move(version);
  for (bool isBuilt : built) {
    BuildingProgress building;
    building.isBuilt = isBuilt;
    // The rooms are filled up here because ExpectCommonSteps demands the full number in each
    // building, also when the reset starts from given data.
    building.rooms.resize(UserDataManager::ROOMS_PER_BUILDING);
    progress.buildings.push_back(std::move(building));
  }
  return progress;
}

// A game scene with its tutorial manager over the two-building test tables, a stored progress
// that differs from any reset, a paused tutorial and a looping sound effect.
class PyrelDebugReset : public DatabaseTesting::DatabaseFixture {
 protected:
  PyrelDebugReset() {
    // Must come before LoadScene, whose probe raises the counter; a count left by an earlier test
    // would spoil the expected 2.
    SceneProbe::awakes = 0;
    ShipWith({});
    Engine::SceneManager::ClearRegistry();
    Engine::SceneManager::RegisterScene(kGameScene, "Scenes/Game.scene", [](Engine::Scene&) {
      Engine::GameObject& game = Engine::GameObject::Create("Game");
      game.AddComponent<TutorialMain>();
      game.AddComponent<SceneProbe>();
    });
    Engine::SceneManager::LoadScene(kGameScene);
    AddDatabase().LoadDatabase();

    // Money, version and the second built building all differ from a fresh progress, so anything
    // the reset leaves behind shows up.
    UserDataManager::data = Progress(500, "0.9.0.0.0", {true, true});
    // Registers the address of the static progress, so a later assignment to it can be saved
    // without calling Init again.
    QVR::UserData().Init(&UserDataManager::data);
    QVR::UserData().Save(false);
    TutorialMain::isPaused = true;

    QVR::Audio().Init();
    QVR::Audio().LoadAudio("coin", Engine::AudioClip::Silent("coin", 5.0f), Halvex::Framework::Audio::AudioType::SFX);
    // Looping keeps the sound from ending by itself, so a count of zero can be put down to the
    // reset.
    QVR::Audio().PlaySFX("coin", true);
    oldProbe_ = Engine::FindObjectOfType<SceneProbe>();
  }
  void TearDown() override {
    DatabaseFixture::TearDown();
    Engine::SceneManager::ClearRegistry();
    // The progress is static and would otherwise be carried into the next test.
    UserDataManager::data = VornProgress();
  }

  static int PlayingSources() {
    int playing = 0;
    for (const Engine::AudioSource* source : Engine::FindObjectsOfType<Engine::AudioSource>(true)) {
      playing += source->isPlaying() ? 1 : 0;
    }
    return playing;
  }
  static std::vector<bool> Built() {
    std::vector<bool> built;
    for (const BuildingProgress& b : UserDataManager::data.buildings) built.push_back(b.isBuilt);
    return built;
  }

  /// Every step of the reset but the first, which depends on the data given.
  void ExpectCommonSteps() {
    EXPECT_FALSE(TutorialMain::isPaused);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(kKey)) << "the stored document is gone and not written again";
    EXPECT_EQ(PlayingSources(), 0);
    EXPECT_FALSE(oldProbe_) << "the scene was built again";
    EXPECT_EQ(SceneProbe::awakes, 2);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().buildIndex(), kGameScene);
    for (const BuildingProgress& b : UserDataManager::data.buildings) {
      EXPECT_EQ(b.rooms.size(), static_cast<std::size_t>(UserDataManager::ROOMS_PER_BUILDING));
    }
  }

  // A Ref rather than a raw pointer, so it can still be tested once its object has been destroyed.
  Engine::Ref<SceneProbe> oldProbe_;
};

TEST_F(PyrelDebugReset, WithoutDataStartsAFreshProgressWithOneBuiltBuilding) {
  // Without a stored document and a playing sound at the start, the later checks for their absence
  // would prove nothing.
  ASSERT_TRUE(Engine::PlayerPrefs::HasKey(kKey));
  ASSERT_EQ(PlayingSources(), 1);

  PyrelDebug::ResetAll(std::nullopt);

  EXPECT_EQ(UserDataManager::data.money, 0);
  // The test tables have two buildings; a fresh progress lists both but has only the first built.
  EXPECT_EQ(Built(), (std::vector<bool>{true, false}));
  ASSERT_TRUE(UserDataManager::data.version.has_value());
  EXPECT_NE(*UserDataManager::data.version, "0.9.0.0.0") << "CheckData writes the current version";
  ExpectCommonSteps();
}

TEST_F(PyrelDebugReset, WithDataStartsFromThatDataAndNotFromTheStoredDocument) {
  struct Case {
    std::string name;
    std::function<void(const VornProgress&)> reset;
  };
  const std::vector<Case> cases = {
      {"data the caller keeps",
       [](const VornProgress& p) {
         // A named const optional is passed as an lvalue, while the second case passes a
         // temporary; both ways must give the same progress.
         const std::optional<VornProgress> kept = Copy(p);
         PyrelDebug::ResetAll(kept);
         EXPECT_EQ(kept->money, 1234) << "the caller's copy is untouched";
       }},
      {"data handed over", [](const VornProgress& p) { PyrelDebug::ResetAll(Copy(p)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The amount tells the sources apart: 1234 comes from the given data, 500 from the stored
    // document and 0 from a fresh start.
    const VornProgress cloud = Progress(1234, "1.0.0.0.0", {true, true});
    c.reset(cloud);
    EXPECT_EQ(UserDataManager::data.money, 1234);
    EXPECT_EQ(Built(), (std::vector<bool>{true, true}));
    ExpectCommonSteps();

    // The next case starts from a stored document, a pause and a sound again.
    UserDataManager::data = Progress(500, "0.9.0.0.0", {true, true});
    QVR::UserData().Save(false);
    TutorialMain::isPaused = true;
    QVR::Audio().PlaySFX("coin", true);
    // The probe must be the one from the rebuilt scene; the old reference is already empty and
    // would pass without another reload.
    oldProbe_ = Engine::FindObjectOfType<SceneProbe>();
    // The rebuilt scene already counts as one build, so the next reset again ends at 2.
    SceneProbe::awakes = 1;
  }
}

}  // namespace
