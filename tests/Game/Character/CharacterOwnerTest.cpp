// The owner figure: it walks toward a screen tap, stops short of it on its side and faces it,
// waits, walks home and fades out on the way in.
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Game/Character/CharacterOwner.h"
#include "tests/support/EngineFixture.h"

namespace {

using Halvex::Vadozu::Pyrel::Character::CharacterOwner;

class CharacterOwnerTest : public Testing::EngineFixture {
 protected:
  CharacterOwnerTest() {
    Engine::GameObject& cameraObject = Engine::GameObject::Create("Main Camera");
    camera_ = &cameraObject.AddComponent<Engine::Camera>();
    cameraObject.transform().SetPosition({0, 0, -10});
    Engine::GameObject& figure = Engine::GameObject::Create("Owner");
    figure.transform().SetPosition({-5, 0, 0});
    sprite_ = &figure.AddComponent<Engine::SpriteRenderer>();
    sprite_->SetEnabled(false);  // at home
    owner_ = &figure.AddComponent<CharacterOwner>();
    owner_->moveSpeed = 4.0f;
    owner_->backDelay = 5.0f;
    StepFrame();
  }

  // The screen point over world x `x` at the owner's depth.
  Engine::Vector3 ScreenAt(float x) const { return camera_->WorldToScreenPoint({x, 0, 0}); }
  float X() const { return owner_->transform().position().x; }

  Engine::Camera* camera_ = nullptr;
  Engine::SpriteRenderer* sprite_ = nullptr;
  CharacterOwner* owner_ = nullptr;
};

TEST_F(CharacterOwnerTest, WalksToATapStopsShortComesBackAndHides) {
  owner_->OnScreenTapped(ScreenAt(2.0f));
  EXPECT_TRUE(sprite_->Enabled()) << "a tap calls the owner out";
  EXPECT_NEAR(owner_->targetX(), 2.0f - CharacterOwner::DISTANCE_FROM_TAP, 1e-3) << "short of the tap, on its side";
  EXPECT_FALSE(owner_->isMoveable());

  StepSeconds(3.0);
  EXPECT_NEAR(X(), 0.5f, 1e-3);
  EXPECT_GT(owner_->direction(), 0.9f) << "facing the tap point";

  // After the back delay it walks home and hides there.
  StepSeconds(5.0);
  EXPECT_NEAR(X(), -5.0f, 1e-3);
  EXPECT_FALSE(sprite_->Enabled());
  EXPECT_NEAR(sprite_->color().a, 0.0f, 1e-3) << "faded out on the last unit";
}

}  // namespace
