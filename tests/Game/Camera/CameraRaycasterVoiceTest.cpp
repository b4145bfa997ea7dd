// The owner's voice lines: ten screen taps in a chain, none more than 0.25 s after the previous
// one, play a line; a cycle is two lines numbered 1 to 3 followed by a 2-second pause each and a
// line numbered 4 or 5 followed by a 3-second pause; taps during a pause count for nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioResources.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Render/Camera.h"
#include "Framework/Package/Audio/AudioManager.h"
#include "Framework/Package/Audio/AudioPlayer.h"
#include "Framework/Package/Core/QVR.h"
#include "Game/Camera/CameraRaycaster.h"
#include "tests/support/EngineFixture.h"

namespace {

using Halvex::Framework::Audio::AudioType;
using Halvex::Framework::Core::QVR;
using Halvex::Vadozu::Pyrel::Camera::CameraRaycaster;

enum class Line { None, Short, Long };

struct Tap {
  /// Seconds since the previous tap.
  float gap;
  Line line;
};

std::vector<Tap> Taps(int count, float gap, Line last = Line::None) {
  std::vector<Tap> taps(static_cast<std::size_t>(count), Tap{gap, Line::None});
  if (count > 0) taps.back().line = last;
  return taps;
}

std::vector<Tap> Join(std::initializer_list<std::vector<Tap>> parts) {
  std::vector<Tap> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

class CameraRaycasterVoiceTest : public Testing::EngineFixture {
 protected:
  CameraRaycasterVoiceTest() {
    Engine::GameObject& camera = Engine::GameObject::Create("Camera");
    camera.AddComponent<Engine::Camera>();
    camera.transform().SetPosition({0.0f, 0.0f, -10.0f});
    caster_ = &camera.AddComponent<CameraRaycaster>();
    QVR::Audio().Init();
    // Lines last long enough that each one still sounds when the test listens.
    for (int n = 1; n <= 5; ++n) {
      const std::string name = CameraRaycaster::VOICE_PREFIX + std::to_string(n);
      QVR::Audio().LoadAudio(name, Engine::AudioClip::Silent(name, 600.0f), AudioType::SFX);
    }
    QVR::Audio().LoadAudio("tap", Engine::AudioClip::Silent("tap", 0.01f), AudioType::SFX);
    StepFrame();
  }

  void TearDown() override {
    Engine::AudioResources::Clear();
    EngineFixture::TearDown();
  }

  // The owner lines sounding now, by name.
  static std::map<std::string, int> Sounding() {
    std::map<std::string, int> lines;
    for (const auto& source : QVR::Audio().Player()->sfxPool()) {
      const Engine::AudioSource* playing = source.Get();
      if (playing == nullptr || !playing->isPlaying() || playing->clip() == nullptr) continue;
      const std::string& name = playing->clip()->Name();
      if (name.starts_with(CameraRaycaster::VOICE_PREFIX)) ++lines[name];
    }
    return lines;
  }

  // Frames as the pager runs them: each one runs the chain's and the cooldown's clocks down.
  void Wait(float seconds) {
    const int frames = static_cast<int>(std::lround(seconds / kFrameSeconds));
    for (int i = 0; i < frames; ++i) {
      StepFrame();
      caster_->ReduceMultiTapDelay();
    }
  }

  // A screen tap; the number of the line it made the owner say, if any.
  std::optional<int> TapAndListen() {
    const std::map<std::string, int> before = Sounding();
    caster_->CheckRaycast({10.0f, 10.0f, 0.0f});
    std::optional<int> said;
    for (const auto& [name, count] : Sounding()) {
      const auto old = before.find(name);
      if (old == before.end() || old->second < count) {
        EXPECT_FALSE(said.has_value()) << "one line per tap at most";
        said = std::stoi(name.substr(std::string(CameraRaycaster::VOICE_PREFIX).size()));
      }
    }
    return said;
  }

  CameraRaycaster* caster_ = nullptr;
};

TEST_F(CameraRaycasterVoiceTest, ChainsOfTapsMakeTheOwnerSpeak) {
  struct Case {
    const char* name;
    std::vector<Tap> taps;
  };
  const std::vector<Case> cases = {
      {"TenQuickTapsSayALine", Taps(10, 0.2f, Line::Short)},
      {"NineAreNotEnough", Taps(9, 0.2f)},
      {"SlowTapsNeverChain", Taps(25, 0.3f)},
      // The break after five taps starts the count again: the line comes at the tenth tap after it.
      {"ABrokenChainStartsOver", Join({Taps(5, 0.2f), Taps(1, 0.3f), Taps(8, 0.2f), Taps(1, 0.2f, Line::Short)})},
      // The eleventh tap falls into the pause; had it counted, the next line would come a tap early.
      {"ATapInThePauseCountsForNothing",
       Join({Taps(10, 0.2f, Line::Short), Taps(1, 0.2f), Taps(1, 2.0f), Taps(8, 0.2f), Taps(1, 0.2f, Line::Short)})},
      // Third line of the cycle: numbered 4 or 5, then a 3-second pause in which five taps are lost.
      {"TheThirdLineIsLongAndPausesLonger",
       Join({Taps(10, 0.2f, Line::Short), Taps(1, 2.1f), Taps(9, 0.2f, Line::Short), Taps(1, 2.1f),
             Taps(9, 0.2f, Line::Long), Taps(1, 2.1f), Taps(4, 0.2f), Taps(9, 0.2f), Taps(1, 0.2f, Line::Short)})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh tap handler for each case, its chain empty.
    Engine::GameObject& camera = Engine::GameObject::Create(std::string("Camera ") + c.name);
    camera.AddComponent<Engine::Camera>();
    caster_ = &camera.AddComponent<CameraRaycaster>();
    int index = 0;
    for (const Tap& tap : c.taps) {
      SCOPED_TRACE(index++);
      Wait(tap.gap);
      const std::optional<int> said = TapAndListen();
      switch (tap.line) {
        case Line::None:
          EXPECT_FALSE(said.has_value()) << "said owner_" << said.value_or(0);
          break;
        case Line::Short:
          ASSERT_TRUE(said.has_value());
          EXPECT_GE(*said, 1);
          EXPECT_LE(*said, 3);
          break;
        case Line::Long:
          ASSERT_TRUE(said.has_value());
          EXPECT_GE(*said, 4);
          EXPECT_LE(*said, 5);
          break;
      }
    }
    QVR::Audio().StopAllSFX();
  }
}

TEST_F(CameraRaycasterVoiceTest, EveryLineOfEachKindIsHeardAndTheCycleRestarts) {
  // The scene's own tuning: every tap is a chain, and the pauses last a frame.
  caster_->tapRequired = 1;
  caster_->tapCycleDelay = {0.01f, 0.01f};
  std::set<int> shortLines;
  std::set<int> longLines;
  for (int line = 0; line < 90; ++line) {
    Wait(2 * static_cast<float>(kFrameSeconds));
    const std::optional<int> said = TapAndListen();
    ASSERT_TRUE(said.has_value()) << line;
    (line % 3 == 2 ? longLines : shortLines).insert(*said);
    EXPECT_EQ(caster_->multiTap().tapCycle, (line + 1) % 3);
    QVR::Audio().StopAllSFX();
  }
  EXPECT_EQ(shortLines, (std::set<int>{1, 2, 3}));
  EXPECT_EQ(longLines, (std::set<int>{4, 5}));
}

}  // namespace
