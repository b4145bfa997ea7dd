/*
 * Checks the camera pager as the generated complex leaves it: where the camera starts, which
 * content offset a building gets, how an automatic swipe runs over time, and when the room page
 * takes focus. Saved building states are set before Generate, which builds from them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/Game/Vorn/ComplexFixture.h"

namespace {

class CameraPaginationSetupTest : public VornTesting::ComplexFixture {};

TEST_F(CameraPaginationSetupTest, GenerationPutsTheCameraOnPageZero) {
  Generate();
  ASSERT_EQ(pager_->paginations.size(), 5u);
  // The complex stands at the origin: the camera starts at 0, page 0 is 1.925 to its right.
  EXPECT_FLOAT_EQ(pager_->paginations[0].x, 1.925f);
  EXPECT_NEAR(pager_->paginations[4].x, 1.925f + 4 * 7.11f, 1e-4f);
  const Engine::Vector3 eye = pager_->transform().position();
  EXPECT_FLOAT_EQ(eye.x, 1.925f);
  EXPECT_FLOAT_EQ(eye.y, 2.0f) << "the height is kept";
  EXPECT_EQ(pager_->index(), 0);
}

TEST_F(CameraPaginationSetupTest, ContentOffsetsOnlyForBuiltBuildings) {
  UserDataManager::data.buildings[2].isBuilt = true;
  Generate();
  struct Case {
    int id;
    float expected;
  };
  // Building 2 gets its offset from the flag set above; unbuilt buildings and the out-of-range id
  // 9 share the fallback of -44.
  for (const Case c : {Case{0, 0.0f}, Case{1, -44.0f}, Case{2, 1670.0f}, Case{3, -44.0f}, Case{9, -44.0f}}) {
    SCOPED_TRACE(c.id);
    EXPECT_FLOAT_EQ(pager_->GetContentOffset(c.id), c.expected);
  }
}

TEST_F(CameraPaginationSetupTest, AnAutomaticSwipeGlidesToThePageInOneSecond) {
  UserDataManager::data.buildings[1].isReadyToUnlock = true;
  Generate();
  int completed = 0;
  pager_->AutoSwipeTo(1, [&completed] { ++completed; });
  // The index changes at once, while the camera's position follows over the coming frames.
  EXPECT_EQ(pager_->index(), 1);
  // The pager's own snap eases toward the same page in the same frames.
  StepFrames(3);
  const float underway = pager_->transform().position().x;
  EXPECT_GT(underway, 1.925f);
  EXPECT_LT(underway, 1.925f + 7.11f);
  // Three frames plus 0.5 s is short of the full second; the next 0.6 s passes it. The counter
  // also shows that the callback runs once.
  StepSeconds(0.5);
  EXPECT_EQ(completed, 0) << "the glide itself takes its second";
  StepSeconds(0.6);
  EXPECT_EQ(completed, 1);
  EXPECT_NEAR(pager_->transform().position().x, 1.925f + 7.11f, 1e-3f);
}

TEST_F(CameraPaginationSetupTest, AFinishedBuildingOnTheCurrentPageFocusesTheRoomPage) {
  Generate();
  // Cleared first, so that a true value below can come only from the call for page 0, the current
  // page.
  page_->isFocusing = false;
  pager_->SetContentPosition(1);
  EXPECT_FALSE(page_->isFocusing);
  pager_->SetContentPosition(0);
  EXPECT_TRUE(page_->isFocusing);
}

}  // namespace
