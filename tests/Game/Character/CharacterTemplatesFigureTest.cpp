// The owner and the passers-by as the scene places them from their templates: the owner hides
// at home, comes out at a screen tap through the tap handler, stops short of the tap, shouts and
// walks home; the passers-by wait hidden for a minute or two and then cross the street.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Render/Animator.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Game/Camera/CameraRaycaster.h"
#include "Game/Character/CharacterFiguran.h"
#include "Game/Character/CharacterOwner.h"
#include "Game/Character/CharacterTemplates.h"
#include "tests/Game/Vorn/ComplexFixture.h"

namespace {

using Halvex::Vadozu::Pyrel::Character::CharacterFiguran;
using Halvex::Vadozu::Pyrel::Character::CharacterOwner;
using Halvex::Vadozu::Pyrel::Character::CharacterTemplates;

class CharacterTemplatesFigureTest : public VornTesting::ComplexFixture {
 protected:
  CharacterTemplatesFigureTest() {
    Generate();  // building 0 only: one reachable page
    CharacterTemplates::PlaceFigures(nullptr, caster_);
    StepFrame();
    owner_ = caster_->owner.Get();
    for (CharacterFiguran* figure : Engine::FindObjectsOfType<CharacterFiguran>()) figures_.push_back(figure);
  }

  // The screen point over world x `x` at the owner's depth, below every tappable object.
  Engine::Vector3 ScreenAt(float x) const {
    const Engine::Vector3 home = CharacterTemplates::OWNER_HOME;
    Engine::Vector3 screen = caster_->mainCamera()->WorldToScreenPoint({x, home.y - 6.0f, home.z});
    screen.z = 0.0f;
    return screen;
  }

  CharacterOwner* owner_ = nullptr;
  std::vector<CharacterFiguran*> figures_;
};

TEST_F(CharacterTemplatesFigureTest, TheOwnerAnswersAScreenTapAndGoesHome) {
  ASSERT_NE(owner_, nullptr) << "the tap handler knows the owner";
  Engine::SpriteRenderer* sprite = owner_->spriteRenderer();
  ASSERT_NE(sprite, nullptr);
  EXPECT_FALSE(sprite->Enabled()) << "hidden at home";
  Engine::Transform& own = owner_->transform();
  ASSERT_EQ(own.childCount(), 3u);
  Engine::ParticleSystem* angry = own.GetChild(0).GetComponent<Engine::ParticleSystem>();
  Engine::ParticleSystem* shout = own.GetChild(1).GetComponent<Engine::ParticleSystem>();
  Engine::ParticleSystem* dust = own.GetChild(2).GetComponent<Engine::ParticleSystem>();
  ASSERT_TRUE(angry && shout && dust);
  StepSeconds(1.0);
  EXPECT_EQ(angry->particleCount() + shout->particleCount(), 0) << "no effect plays by itself";
  EXPECT_FALSE(dust->isPlaying());

  // The world x of the tap seen through the camera at the owner's depth.
  const float home = CharacterTemplates::OWNER_HOME.x;
  const float tapX = home + 4.0f;
  caster_->CheckRaycast(ScreenAt(tapX));
  EXPECT_TRUE(sprite->Enabled()) << "called out by the tap";
  EXPECT_NEAR(owner_->targetX(), tapX - CharacterOwner::DISTANCE_FROM_TAP, 0.05f) << "short of the tap, on its side";
  EXPECT_EQ(caster_->totalTap, 1);
  EXPECT_EQ(angry->particleCount() + shout->particleCount(), 0) << "a hidden owner has nobody to shout at";

  // On the way: walking with the bob of the walk clip and its dust.
  float lowest = 1e9f;
  float highest = -1e9f;
  for (int frame = 0; frame < 60; ++frame) {
    StepFrame();
    lowest = std::min(lowest, own.localPosition().y);
    highest = std::max(highest, own.localPosition().y);
  }
  EXPECT_TRUE(owner_->animator()->GetBool("Walking"));
  EXPECT_EQ(owner_->animator()->currentState(), "Walk");
  EXPECT_GT(highest - lowest, 0.01f) << "the walk clip bobs the figure";
  EXPECT_TRUE(dust->isPlaying());

  // Out in the street, a tap makes it angry and shout; the same spot keeps the same goal.
  caster_->CheckRaycast(ScreenAt(tapX));
  EXPECT_EQ(angry->particleCount(), 1);
  EXPECT_EQ(shout->particleCount(), 1);
  EXPECT_NEAR(owner_->targetX(), tapX - CharacterOwner::DISTANCE_FROM_TAP, 0.05f);
  caster_->CheckRaycast(ScreenAt(tapX));
  EXPECT_EQ(angry->particleCount(), 2);
  EXPECT_EQ(shout->particleCount(), 1) << "no second shout while one is in the air";

  StepSeconds(3.0);
  EXPECT_NEAR(own.position().x, tapX - CharacterOwner::DISTANCE_FROM_TAP, 1e-3);
  EXPECT_FALSE(owner_->animator()->GetBool("Walking"));
  EXPECT_GT(owner_->direction(), 0.9f) << "facing the tap point";
  EXPECT_FALSE(dust->isPlaying());

  // Once free to move again (after an idle of 4 to 6 s) it waits ten seconds, then heads home,
  // fading out on the last unit, and hides there.
  StepSeconds(20.0);
  EXPECT_NEAR(own.position().x, home, 1e-3);
  EXPECT_FALSE(sprite->Enabled());
  EXPECT_NEAR(sprite->color().a, 0.0f, 1e-3);
}

TEST_F(CharacterTemplatesFigureTest, PassersByWaitAMinuteOrTwoThenCrossTheStreet) {
  ASSERT_EQ(static_cast<int>(figures_.size()), CharacterTemplates::FIGURAN_COUNT);
  struct Watch {
    int spawns = 0;
    int crossings = 0;
    double firstSpawn = -1;
    bool shown = false;
  };
  std::vector<Watch> watches(figures_.size());
  const float page = pager_->paginations.front().x;
  const float left = page - CharacterFiguran::STREET_PADDING;
  const float right = page + CharacterFiguran::STREET_PADDING;
  double now = 0;
  while (now < 170.0) {
    StepFrame(0.1);
    now += 0.1;
    for (std::size_t i = 0; i < figures_.size(); ++i) {
      CharacterFiguran& figure = *figures_[i];
      const bool shown = figure.spriteRenderer()->Enabled();
      if (shown && !watches[i].shown) {
        ++watches[i].spawns;
        if (watches[i].firstSpawn < 0) watches[i].firstSpawn = now;
        // A look of the template, with the size and speed that go with it.
        ASSERT_GE(figure.look(), 0);
        ASSERT_LT(figure.look(), CharacterTemplates::FIGURAN_LOOKS);
        const bool large = figure.look() >= 2;
        EXPECT_NEAR(figure.transform().localScale().x, large ? 0.2078f : 0.175f, 1e-4);
        EXPECT_FLOAT_EQ(figure.moveSpeed, large ? 1.5f : 1.0f);
        EXPECT_FLOAT_EQ(figure.animator()->GetFloat("Rotating"), figure.look() == 0 ? 1.0f : 0.0f);
      }
      if (!shown && watches[i].shown) {
        ++watches[i].crossings;
        EXPECT_TRUE(figure.outsideOfGame()) << "hidden only once past the far end";
      }
      watches[i].shown = shown;
      if (shown) {
        // On the street, from one end to one unit past the other.
        EXPECT_GE(figure.transform().position().x, left - 1.2f);
        EXPECT_LE(figure.transform().position().x, right + 1.2f);
        EXPECT_NEAR(figure.transform().position().y, CharacterTemplates::FIGURAN_Y, 0.2f);
      }
    }
  }
  for (const Watch& watch : watches) {
    EXPECT_GE(watch.spawns, 1);
    EXPECT_GE(watch.firstSpawn, 60.0) << "the first crossing waits a minute at least";
    EXPECT_LE(watch.firstSpawn, 120.5) << "and two at most";
    EXPECT_GE(watch.crossings, 1) << "a crossing with its idles takes well under a minute";
  }
}

}  // namespace
