// The lock bubble stays up two seconds of real time after its show clip starts, then hides.
#include "Game/UI/UICollectibleLock.h"

#include <gtest/gtest.h>

#include <memory>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Animation.h"
#include "Engine/Render/AnimationClip.h"
#include "Engine/UI/Text.h"
#include "tests/support/EngineFixture.h"

namespace {

using Halvex::Vadozu::Pyrel::UI::UICollectibleLock;

// Length in seconds of all three clips, short beside the two seconds the bubble stays up.
constexpr float kClip = 0.2f;

// Builds the lock by hand with an idle, a show and a hide clip. The clip events drive the
// component: show reports its start at 0 s, hide reports its end at 0.2 s.
class UICollectibleLockTest : public Testing::EngineFixture {
 protected:
  UICollectibleLockTest() {
    Engine::GameObject& root = Engine::GameObject::Create("Lock");
    animation_ = &root.AddComponent<Engine::Animation>();
    auto idle = std::make_shared<Engine::AnimationClip>("requirement_idle", kClip);
    auto show = std::make_shared<Engine::AnimationClip>("requirement_show", kClip);
    show->AddEvent(0.0f, "OnShowAnimationStart");
    auto hide = std::make_shared<Engine::AnimationClip>("requirement_hide", kClip);
    hide->AddEvent(kClip, "OnHideAnimationFinish");
    // With automatic play off, the idle clip expected after reactivation has to be started by the
    // lock itself.
    animation_->SetPlayOnEnable(false);
    animation_->SetDefaultClip(idle);
    animation_->AddClip(show);
    animation_->AddClip(hide);
    Engine::GameObject& bubble = Engine::GameObject::Create("Bubble", &root.transform());
    Engine::GameObject& label = Engine::GameObject::Create("Label", &bubble.transform());
    text_ = &label.AddComponent<Engine::Text>();
    // The text is found even while its bubble is hidden.
    bubble.SetActive(false);
    // Added last, so that the clips and the label are already there when the component wakes.
    lock_ = &root.AddComponent<UICollectibleLock>();
    StepFrame();
  }

  // Shows the bubble and runs the frame in which its show clip starts.
  void ShowBubble() {
    // The lock takes the short name and plays the clip "requirement_show". The frame after it lets
    // the event at time 0 fire.
    lock_->PlayAnimation("show");
    StepFrame();
  }

  Engine::Animation* animation_ = nullptr;
  Engine::Text* text_ = nullptr;
  UICollectibleLock* lock_ = nullptr;
};

TEST_F(UICollectibleLockTest, TheBubbleHidesAfterTwoSecondsOfRealTime) {
  lock_->SetDescription("Rank 3");
  EXPECT_EQ(text_->text(), "Rank 3");
  ShowBubble();
  ASSERT_TRUE(lock_->isAnimating);
  // At a quarter speed, the 2.1 s stepped below are only 0.525 s of game time, so a stay counted
  // in game time would not have ended yet.
  Engine::Time::SetTimeScale(0.25f);  // a slowed game does not make the bubble linger
  StepSeconds(1.9);
  EXPECT_FALSE(animation_->IsPlaying(UICollectibleLock::HIDE_CLIP));
  StepSeconds(0.2);
  EXPECT_TRUE(animation_->IsPlaying(UICollectibleLock::HIDE_CLIP));
  EXPECT_TRUE(lock_->isAnimating) << "up until the hide clip ends";
  // Taken once the hide clip is running, to compare with the value after 0.4 s more, twice the
  // clip's length.
  const float stopped = lock_->spawnTime();
  Engine::Time::SetTimeScale(1.0f);
  StepSeconds(kClip * 2);
  EXPECT_FALSE(lock_->isAnimating);
  EXPECT_EQ(lock_->spawnTime(), stopped) << "the stay does not count while the bubble hides";
}

// The second check comes 3.0 s after the show but only 1.5 s after the reset, so the bubble is
// still up. Another 0.6 s makes 2.1 s and starts the hide.
TEST_F(UICollectibleLockTest, ResettingTheSpawnTimeRestartsTheTwoSeconds) {
  ShowBubble();
  StepSeconds(1.5);
  lock_->ResetSpawnTime();
  StepSeconds(1.5);
  EXPECT_FALSE(animation_->IsPlaying(UICollectibleLock::HIDE_CLIP));
  StepSeconds(0.6);
  EXPECT_TRUE(animation_->IsPlaying(UICollectibleLock::HIDE_CLIP));
}

TEST_F(UICollectibleLockTest, ABubbleDeactivatedWhileUpComesBackAtRest) {
  ShowBubble();
  StepSeconds(1.0);
  lock_->gameObject().SetActive(false);
  lock_->gameObject().SetActive(true);
  EXPECT_FALSE(lock_->isAnimating);
  EXPECT_EQ(lock_->spawnTime(), 0.0f);
  EXPECT_TRUE(animation_->IsPlaying("requirement_idle"));
  // Longer than a whole stay, so a count left running from before the deactivation would have
  // started the hide clip by now.
  StepSeconds(3.0);
  EXPECT_FALSE(animation_->IsPlaying(UICollectibleLock::HIDE_CLIP)) << "nothing to hide";
}

}  // namespace
