/*
 * Builds one room entry from the templates, without a room behind it, and checks the widgets it
 * offers and the small logic it carries itself. The fixture creates a fresh parent and entry for
 * each test; the tests then drive the slider, level text and animation directly and read the
 * result back through the entry. The animation test also needs frames to run between its steps.
 */
#include "Game/Room/RoomUI.h"

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Game/Room/RoomUITemplates.h"
#include "tests/support/EngineFixture.h"

namespace {

using Halvex::Vadozu::Pyrel::Room::RoomUI;
using Halvex::Vadozu::Pyrel::Room::RoomUITemplates;

class RoomUITest : public Testing::EngineFixture {
 protected:
  // The parent is initialised first because its member is declared first, and BuildEntry needs it;
  // swapping the declarations would hand over an unbound reference.
  RoomUITest() : parent_(Engine::GameObject::Create("Building Entry")), ui_(RoomUITemplates::BuildEntry(parent_, 4)) {}

  Engine::GameObject& parent_;
  RoomUI& ui_;
};

TEST_F(RoomUITest, TheEntryHasEveryWidgetItsRoomWrites) {
  EXPECT_EQ(ui_.gameObject().transform().parent(), &parent_.transform());
  EXPECT_TRUE(ui_.number && ui_.unlockButton && ui_.unlockSprite && ui_.unlockPrice);
  const auto& c = ui_.content;
  EXPECT_TRUE(c.parent && c.anim && c.level && c.income && c.levelAnimation && c.starEffect && c.bar && c.barFill);
  EXPECT_TRUE(c.autofillBar && c.autofillRect && c.buttonsAnimation && c.milestoneBar && c.milestoneLevel);
  EXPECT_TRUE(c.upgradeButton && c.upgradeAnimation && c.upgradeSprite && c.upgradeCount && c.upgradePrice);
  EXPECT_TRUE(c.actionButton && c.actionAnimation && c.actionSprite && c.actionIcon && c.iconAnimation);
  EXPECT_TRUE(c.staffStuffs && c.staffLevel && c.staffPrice);
  EXPECT_FALSE(c.parent->activeSelf()) << "an entry starts locked";
  EXPECT_FALSE(c.autofillBar->activeSelf());
  EXPECT_NE(c.anim->GetClip(RoomUI::IDLE_CLIP), nullptr);
  EXPECT_NE(c.anim->GetClip(RoomUITemplates::SHOW_CLIP), nullptr);
}

TEST_F(RoomUITest, TheBarIsFullOnlyAtItsMaximum) {
  struct Case {
    float max;
    float value;
    bool full;
  };
  // Values just short of the maximum, such as 0.49 of 0.5, must not count as full, while 7.25 of 5
  // does.
  const Case cases[] = {{5.0f, 4.5f, false}, {5.0f, 5.0f, true}, {5.0f, 7.25f, true}, {5.0f, 0.0f, false}, {0.5f, 0.49f, false}};
  Engine::Slider& bar = *ui_.content.bar;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    bar.SetMaxValue(c.max);
    bar.SetValue(c.value);
    EXPECT_EQ(ui_.barIsFull(), c.full);
  }
  bar.SetMaxValue(5.0f);
  bar.SetValue(4.5f);
  bar.SetValue(bar.value() + 1.0f);
  EXPECT_EQ(bar.value(), 5.0f) << "stepped past the maximum it clamps";
  EXPECT_TRUE(ui_.barIsFull());
}

TEST_F(RoomUITest, TheLevelTextSetsTheWordLarge) {
  for (const int level : {1, 42, 1000}) {
    ui_.RefreshLevelText(level);
    EXPECT_EQ(ui_.content.level->text(), "<size=35>Lv</size>" + std::to_string(level));
  }
}

TEST_F(RoomUITest, HidingDuringTheEntrysClipResumesTheIdleLoopOnTheNextShow) {
  Engine::Animation& anim = *ui_.content.anim;
  ui_.content.parent->SetActive(true);
  StepFrame();
  ASSERT_TRUE(anim.Play(RoomUITemplates::SHOW_CLIP));
  StepFrames(3);
  // Hiding mid-clip sets animationInterupted; showing the entry again starts the idle clip, not
  // the interrupted one, and clears the flag, so the resume happens once.
  ui_.gameObject().SetActive(false);
  EXPECT_TRUE(ui_.animationInterupted);
  ui_.gameObject().SetActive(true);
  EXPECT_TRUE(anim.IsPlaying(RoomUI::IDLE_CLIP));
  EXPECT_FALSE(ui_.animationInterupted);

  // Hidden while nothing plays: no resume is owed.
  anim.Stop();
  ui_.gameObject().SetActive(false);
  EXPECT_FALSE(ui_.animationInterupted);
}

}  // namespace
