// Passers-by cross the street between 10.36 units left of the first page and 10.36 right of the
// last reachable one, and wait hidden for their next crossing.
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Core/GameObject.h"
#include "Engine/Render/Animator.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Game/Character/CharacterFiguran.h"
#include "tests/Game/Vorn/ComplexFixture.h"

namespace {

using Halvex::Vadozu::Pyrel::Character::CharacterFiguran;

class CharacterFiguranTest : public VornTesting::ComplexFixture {
 protected:
  CharacterFiguranTest() {
    Generate();  // building 0 only: one reachable page
    Engine::GameObject& object = Engine::GameObject::Create("Passer-by");
    sprite_ = &object.AddComponent<Engine::SpriteRenderer>();
    object.AddComponent<Engine::Animator>();
    figure_ = &object.AddComponent<CharacterFiguran>();
    for (int look = 0; look < 4; ++look) figure_->sprites.push_back(std::make_shared<Engine::Sprite>());
    figure_->cycleDelay = {100.0f, 100.0f};
    object.transform().SetPosition({-100.0f, 0.0f, 0.0f});  // off the street
    StepFrame();
  }

  float X() const { return figure_->transform().position().x; }

  Engine::SpriteRenderer* sprite_ = nullptr;
  CharacterFiguran* figure_ = nullptr;
};

TEST_F(CharacterFiguranTest, CrossesTheStreetOnceAndWaitsHiddenForItsNextTurn) {
  figure_->SetStartPositions();
  ASSERT_TRUE(figure_->startPositions().has_value());
  const float page = pager_->paginations.front().x;
  EXPECT_NEAR((*figure_->startPositions())[0], page - CharacterFiguran::STREET_PADDING, 1e-4);
  EXPECT_NEAR((*figure_->startPositions())[1], page + CharacterFiguran::STREET_PADDING, 1e-4);

  StepSeconds(1.0);
  EXPECT_FALSE(sprite_->Enabled()) << "hidden until its delay runs out";

  figure_->Spawn();
  const bool fromLeft = X() < page;
  EXPECT_NEAR(X(), (*figure_->startPositions())[fromLeft ? 0 : 1], 1e-4);
  EXPECT_TRUE(sprite_->Enabled());
  EXPECT_EQ(sprite_->flipX(), figure_->look() == 0 || fromLeft);
  EXPECT_NEAR(figure_->targetX(), (*figure_->startPositions())[fromLeft ? 1 : 0] + (fromLeft ? 1.0f : -1.0f), 1e-4)
      << "one unit past the far end";

  // The crossing with its idles takes well under a minute; then it is off the street and hidden.
  StepSeconds(60.0, 0.1);
  EXPECT_TRUE(figure_->outsideOfGame());
  if (fromLeft) {
    EXPECT_GT(X(), (*figure_->startPositions())[1]) << "it stops once past the far end";
  } else {
    EXPECT_LT(X(), (*figure_->startPositions())[0]) << "it stops once past the far end";
  }
  EXPECT_FALSE(sprite_->Enabled());
}

}  // namespace
