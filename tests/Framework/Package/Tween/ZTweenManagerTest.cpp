// The pool: hand-out order, exhaustion, its size, and the active list.
#include "Framework/Package/Tween/ZTweenManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "tests/Framework/Package/Tween/TweenFixture.h"
#include "Framework/Package/Tween/ZTweenUpdater.h"

namespace {

using Halvex::Framework::Tween::ZTween;
using Halvex::Framework::Tween::ZTweenActionType;
using Halvex::Framework::Tween::ZTweenManager;
using Halvex::Framework::Tween::ZTweenUpdater;

class ZTweenManagerTest : public Testing::TweenFixture {
 protected:
  // Takes a slot and fills it with a one-second value tween that is not played, so it occupies the
  // pool without moving. An exhausted pool passes null through to the caller.
  static ZTween* Take() {
    ZTween* tween = ZTweenManager::GetZTween();
    if (tween != nullptr) tween->Initialize({0, 0, 0}, {1, 0, 0}, 1.0f, false, false, ZTweenActionType::NONE);
    return tween;
  }
};

TEST_F(ZTweenManagerTest, HandsOutRoundRobinFromIndexOneAndRefusesTheHundredAndFirst) {
  std::vector<int> order;
  // The search starts after index 0, giving 1 to 99 and then 0.
  for (int i = 0; i < 100; ++i) order.push_back(ZTweenManager::IndexOf(Take()));
  EXPECT_EQ(order.front(), 1);
  EXPECT_EQ(order[98], 99);
  EXPECT_EQ(order.back(), 0);  // index 0 comes last in the first round

  EXPECT_EQ(Take(), nullptr);
  EXPECT_TRUE(log_.Contains("All ZTween are active!"));
  // The refused request leaves the count at 100.
  EXPECT_EQ(ZTweenManager::ActiveCount(), 100u);
}

TEST_F(ZTweenManagerTest, ThePoolSizeIsFixedOnceThePoolExists) {
  ZTweenManager::Initialize(3);
  for (int i = 0; i < 3; ++i) ASSERT_NE(Take(), nullptr);
  EXPECT_EQ(Take(), nullptr);

  ZTweenManager::Shutdown();
  // After Shutdown, this first request builds a new pool with the default size, so the Initialize
  // call that follows comes too late to shrink it.
  ASSERT_NE(Take(), nullptr);
  ZTweenManager::Initialize(3);
  EXPECT_EQ(ZTweenManager::MaxZTweens(), 100);
}

TEST_F(ZTweenManagerTest, ADisposedTweenIsUnlinkedAtItsNextVisitAndReusedAfterTheOthers) {
  ZTweenManager::Initialize(3);
  ZTween* first = Take();   // 1
  ZTween* second = Take();  // 2
  first->Dispose();
  // Dispose only marks the tween, so it still counts until the pool walks its list.
  EXPECT_EQ(ZTweenManager::ActiveCount(), 2u);
  StepFrame();
  EXPECT_EQ(ZTweenManager::ActiveCount(), 1u);
  // The search moves on from the last index handed out, so slot 0 is used before the freed slot 1.
  EXPECT_EQ(ZTweenManager::IndexOf(Take()), 0);
  EXPECT_EQ(Take(), first);
  EXPECT_TRUE(second->isZTweenActive());
}

TEST_F(ZTweenManagerTest, ATweenHandedOutAgainBeforeItIsUnlinkedIsSteppedOncePerFrame) {
  ZTweenManager::Initialize(1);
  ZTween* first = Take();
  first->Play();
  StepFrame(0.25);
  // Disposed by its caller and taken again before the pool's next visit unlinks it.
  first->Dispose();
  ZTween* reused = ZTweenManager::GetZTween();
  ASSERT_EQ(reused, first);
  std::vector<float> values;
  reused->Initialize({0, 0, 0}, {1, 0, 0}, 1.0f, false, false, ZTweenActionType::NONE)
      .SetOnUpdateFloat([&](float x) { values.push_back(x); })
      .Play();
  // If the reused tween were linked twice, this frame would step it twice and record 0.25 and 0.5.
  StepFrame(0.25);
  EXPECT_EQ(values, (std::vector<float>{0.25f}));
  EXPECT_EQ(ZTweenManager::ActiveCount(), 1u);
}

TEST_F(ZTweenManagerTest, CallbacksMayStartAndDisposeOtherTweensWhileThePoolSteps) {
  std::vector<float> chained;
  ZTween* victim = Take();
  victim->Play();
  // The finish callback changes the list while the pool is walking it, by disposing the tween that
  // comes next and adding a new one.
  Take()
      ->SetOnFinish([&] {
        victim->Dispose();
        ZTweenManager::GetZTween()
            ->Initialize({0, 0, 0}, {1, 0, 0}, 0.5f, false, false, ZTweenActionType::NONE)
            .SetOnUpdateFloat([&](float x) { chained.push_back(x); })
            .Play();
      })
      .Play();
  // The finishing tween stands before its victim in the list: it was taken second.
  StepFrame(1.0);
  // The chained tween is not stepped in the frame that created it, or the one-second frame would
  // already have recorded 1. Two quarter-second frames over half a second give 0.5 and 1.
  StepFrames(2, 0.25);
  EXPECT_EQ(chained, (std::vector<float>{0.5f, 1.0f}));
  EXPECT_EQ(ZTweenManager::ActiveCount(), 0u);
}

TEST_F(ZTweenManagerTest, TheUpdaterIsOneObjectKeptAcrossSceneLoads) {
  // The scene registry is static, so it is cleared here and again at the end to keep this scene
  // out of other tests.
  Engine::SceneManager::ClearRegistry();
  Engine::SceneManager::RegisterScene(0, "Scenes/Next", [](Engine::Scene&) {});
  std::vector<float> values;
  ZTweenManager::GetZTween()
      ->Initialize({0, 0, 0}, {1, 0, 0}, 1.0f, false, false, ZTweenActionType::NONE)
      .SetOnUpdateFloat([&](float x) { values.push_back(x); })
      .Play();
  auto updaters = runtime().FindObjectsOfType<ZTweenUpdater>();
  ASSERT_EQ(updaters.size(), 1u);
  EXPECT_EQ(updaters[0]->gameObject().Name(), "ZTween Updater");
  Engine::SceneManager::LoadScene(0);
  StepFrame(0.25);
  StepFrame(0.25);
  // Progress runs on from 0.25 to 0.5, so the load neither drops the tween nor restarts it.
  EXPECT_EQ(values, (std::vector<float>{0.25f, 0.5f}));
  EXPECT_EQ(runtime().FindObjectsOfType<ZTweenUpdater>().size(), 1u);
  Engine::SceneManager::ClearRegistry();
}

}  // namespace
