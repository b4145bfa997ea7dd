// The header's mission buttons and rank bar: in the game scene on the shipped tables (one button
// per active mission, a complete one claims, another opens the popup at it, the staff and money
// counts, the rank bar's cells and its rank-up button), and built alone for the row's sizing and
// the bar's pooled cells.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIDriver.h"
#include "Game/Art/Palette.h"
#include "Game/UI/UIGridRankProgress.h"
#include "Game/UI/UIMissionProgress.h"
#include "Game/UI/UIMissionProgressCollections.h"
#include "Game/UI/UIMissionTemplates.h"
#include "Game/UserData/MissionData.h"
#include "tests/Game/Mission/MissionSceneFixture.h"

namespace {

namespace P = Halvex::Vadozu::Pyrel;
using P::UI::UIGridRankProgress;
using P::UI::UIMissionProgress;
using P::UI::UIMissionProgressCollections;
using P::UI::UIMissionTemplates;
using P::UserData::MissionCategory;

class UIMissionHeaderTest : public Testing::MissionSceneFixture {
 protected:
  // Reads the header's row by slot; `at` throws for a slot without a button instead of reading
  // past the list.
  UIMissionProgress& Button(int index) { return *header().missionProgress->missionProgress().at(static_cast<std::size_t>(index)); }
  static std::string Count(UIMissionProgress& button) { return button._missionInfoText->text(); }
  int completed() { return UserDataManager::data.rank->completedCount; }
};

TEST_F(UIMissionHeaderTest, EachActiveMissionHasAButtonAndAStaffOrMoneyCountReadsAsItsKind) {
  Open();
  ASSERT_EQ(header().missionProgress->missionProgress().size(), 3u);
  // Rank 0 starts with OwnRoom 2, UpgradeRoomExact 5 and Tap 100.
  EXPECT_EQ(Count(Button(0)), "0/2");
  // The mission's progress starts at zero and the goal follows the slash, so this label also shows
  // which seed landed in which slot.
  EXPECT_EQ(Count(Button(1)), "0/5");
  EXPECT_TRUE(Button(1)._missionIconText->gameObject().activeSelf()) << "the room upgrade shows its room";
  EXPECT_EQ(Count(Button(2)), "0/100");
  EXPECT_EQ(Button(2)._iconChanger->AssetValue, "tap");
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Button(i).gameObject().activeSelf()) << i;

  // The last two seeds: OwnStaffLevel 1 and SpentMoneyExact 5000000.
  missions().ForceResetMission(8);
  // The buttons are read after the frames have run, so they show the missions set by the reset.
  player_.Frames();
  EXPECT_EQ(Count(Button(0)), "0/1");
  EXPECT_EQ(Button(0)._iconChanger->AssetValue, "staff");
  // A money goal is shortened like other money, 5000000 to "5.00 jt", while a staff goal stays a
  // plain number.
  EXPECT_EQ(Count(Button(1)), "0/5.00 jt");
  EXPECT_EQ(Button(1)._iconChanger->AssetValue, "money spent");
  // The unused button is hidden and stays in the row, which is why slot 2 can still be read here.
  EXPECT_FALSE(Button(2).gameObject().activeSelf()) << "no third mission";
}

TEST_F(UIMissionHeaderTest, ACompleteButtonClaimsOnceOnTwoPressesAndAnIncompleteOneOpensThePopupAtItsMission) {
  Open();
  // All three missions are completed, so the one that moves up into slot 0 after a claim could be
  // claimed too.
  missions().FinishAllActiveMission();
  player_.Frames();
  EXPECT_FLOAT_EQ(Button(0)._missionBar->fillAmount(), 1.0f);
  EXPECT_TRUE(Button(0)._finishIcon->gameObject().activeSelf());
  // The finish icon takes the place of the count.
  EXPECT_FALSE(Button(0)._missionInfo->activeSelf());
  // Two presses in one frame, while the next mission in the slot is complete too.
  EXPECT_TRUE(Engine::UIDriver::Click(Button(0).gameObject()));
  // The result is not checked: the button may or may not take the second press, but it must not
  // lead to a second claim.
  Engine::UIDriver::Click(Button(0).gameObject());
  player_.Frames();
  EXPECT_EQ(completed(), 1);
  // Popups left by the claim are closed first, so the next press reaches the button.
  ASSERT_TRUE(CloseUntil(""));

  // Seed 3 (InviteTenant 3) joined at the end; the incomplete one opens the popup at slot 2.
  player_.Wait(0.5);
  // The claim emptied slot 0, the two others moved up to slots 0 and 1, and the new mission landed
  // in slot 2.
  ASSERT_TRUE(player_.Press(Button(2).gameObject()));
  player_.Wait(0.5);
  EXPECT_EQ(current(), "Mission");
  EXPECT_EQ(missions().selectedViewMissionIndex, 2);
  // Opening the popup claims nothing.
  EXPECT_EQ(completed(), 1);
}

TEST_F(UIMissionHeaderTest, TheRankBarShowsTheClaimsAsCellsAndOffersTheRankUpWhenFull) {
  // Starts with two claims already made, hence "2/8" and two filled cells out of eight.
  Open(2);
  UIGridRankProgress& bar = *header().rankProgress;
  EXPECT_EQ(bar._progressText->text(), "2/8");
  ASSERT_EQ(bar.gridPools().size(), 8u);
  for (std::size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(bar.gridPools()[i]->color(), i < 2 ? bar._fillColor : bar._emptyColor) << i;
    EXPECT_TRUE(bar.gridPools()[i]->gameObject().activeSelf()) << i;
  }
  EXPECT_FALSE(bar._rankUpBtn->gameObject().activeSelf());
  EXPECT_FALSE(header().rankNotification->activeSelf());

  // Written straight into the progress, which does not redraw anything by itself; the refresh on
  // the next line brings the bar and the notice up to date.
  UserDataManager::data.rank->completedCount = 8;
  missions().RefreshMissionView();
  EXPECT_FALSE(bar._progressText->gameObject().activeSelf());
  EXPECT_TRUE(header().rankNotification->activeSelf());
  // The button is offered with the bar full, and pressing it leads to a warning popup.
  ASSERT_TRUE(player_.Press(bar._rankUpBtn->gameObject()));
  player_.Wait(0.5);
  EXPECT_EQ(current(), "Prestige Warning");
}

// The widgets built from their templates on a bare canvas.
class UIMissionWidgetTest : public Testing::EngineFixture {
 protected:
  // The progress is static, so it is cleared for each test. The templates are registered before a
  // test builds a widget, and the canvas gets a fixed size so that layout does not depend on a
  // window.
  UIMissionWidgetTest() {
    UserDataManager::data = {};
    UIMissionTemplates::RegisterAll();
    Engine::RectTransform::Of(canvas_).SetSizeDelta({1080.0f, 1920.0f});
    canvas_.AddComponent<Engine::Canvas>();
  }
  using UserDataManager = P::UserData::UserDataManager;
  Engine::GameObject& canvas_ = Engine::GameObject::Create("Canvas");
};

TEST_F(UIMissionWidgetTest, TheRankBarPoolsItsCellsAndShowsOnlyAsManyAsTheRankRequires) {
  UIGridRankProgress& bar = UIMissionTemplates::BuildRankBar(canvas_, 0.0f);
  bar.SetValue(2, 5);
  EXPECT_EQ(bar._progressText->text(), "2/5");
  ASSERT_EQ(bar.gridPools().size(), 5u);
  int filled = 0;
  // Counts by color, since a filled and an empty cell differ in nothing else here.
  for (const auto& cell : bar.gridPools()) filled += cell->color() == bar._fillColor ? 1 : 0;
  EXPECT_EQ(filled, 2);
  // (300 - 10 x 5) / 5 wide, 30 high.
  EXPECT_EQ(bar._layoutGroup->cellSize(), (Engine::Vector2{50.0f, 30.0f}));

  // At the full count the text gives way to the rank-up button.
  bar.SetValue(5, 5);
  EXPECT_FALSE(bar._progressText->gameObject().activeSelf());
  EXPECT_TRUE(bar._rankUpBtn->gameObject().activeSelf());

  // A smaller requirement hides cells 3 and 4 and keeps them for later; the text returns and the
  // button goes.
  bar.SetValue(1, 3);
  ASSERT_EQ(bar.gridPools().size(), 5u) << "the pool only grows";
  std::vector<bool> shown;
  for (const auto& cell : bar.gridPools()) shown.push_back(cell->gameObject().activeSelf());
  EXPECT_EQ(shown, (std::vector<bool>{true, true, true, false, false}));
  EXPECT_EQ(bar._progressText->text(), "1/3");
  EXPECT_FALSE(bar._rankUpBtn->gameObject().activeSelf());
}

struct RowCase {
  float width;
  float gridSize;
  float iconScale;
};

void PrintTo(const RowCase& c, std::ostream* os) { *os << c.width << " wide"; }

class UIMissionRowSizeTest : public UIMissionWidgetTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(UIMissionRowSizeTest, TheRowClampsItsButtonsAndScalesTheirIcons) {
  UIMissionProgressCollections& row = UIMissionTemplates::BuildMissionRow(canvas_, 0.0f);
  // The width is set before the update, because the button size is worked out from it.
  row._gridLayoutParent->SetSizeDelta({GetParam().width, 110.0f});
  // The fields are category, target, goal and progress, so the tap mission reads 4/10 and its bar
  // fills to 0.4.
  UserDataManager::data.mission.activeMissions = {{MissionCategory::Tap, 0, 10, 4}, {MissionCategory::OwnRoom, 0, 2, 0}};
  row.UpdateMissionProgress();
  EXPECT_FLOAT_EQ(row.gridSize(), GetParam().gridSize);
  EXPECT_EQ(row._gridLayout->cellSize(), (Engine::Vector2{GetParam().gridSize, GetParam().gridSize}));
  // The row holds three buttons even with two missions; the spare one is hidden.
  ASSERT_EQ(row.missionProgress().size(), 3u);
  for (const auto& button : row.missionProgress()) {
    EXPECT_FLOAT_EQ(button->iconRect->transform().localScale().x, GetParam().iconScale);
  }
  EXPECT_FALSE(row.missionProgress()[2]->gameObject().activeSelf()) << "two missions, two buttons";
  EXPECT_EQ(row.missionProgress()[0]->_missionInfoText->text(), "4/10");
  EXPECT_FLOAT_EQ(row.missionProgress()[0]->_missionBar->fillAmount(), 0.4f);
}

// The wide row gives buttons of 110 with icons at 0.7, the narrow one 95 with 0.55. The width
// names each case, cut to an integer because a test name allows no decimal point, so two widths
// must not share their whole part.
INSTANTIATE_TEST_SUITE_P(Widths, UIMissionRowSizeTest,
                         ::testing::Values(RowCase{520.0f, 110.0f, 0.7f}, RowCase{400.0f, 95.0f, 0.55f}),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param.width)); });

}  // namespace
