// The popup "Mission" on the shipped tables: the rank block, the bar of claimed missions, one row
// per active mission, claims through the rows' buttons and the rank-up button.
#include <gtest/gtest.h>

#include <string>

#include "Engine/UI/UIDriver.h"
#include "Game/Mission/MissionPopop.h"
#include "Game/Mission/MissionUI.h"
#include "tests/Game/Mission/MissionSceneFixture.h"

namespace {

using Halvex::Vadozu::Pyrel::Mission::MissionPopop;
using Halvex::Vadozu::Pyrel::Mission::MissionUI;

// Each test drives the real popup in the game scene: Open sets how many missions are already
// claimed, the mission manager puts the active missions into the wanted state, and OpenMissions
// presses the header's rank button. The checks then read labels, active flags and bar values
// straight from the popup and its rows. Claims go through the rows' own buttons, and the reward
// popups they bring up are stepped past with CloseUntil before the popup is read again. Mission
// state is prepared before the popup opens, so the rows are first seen already filled from it.
class MissionPopopTest : public Testing::MissionSceneFixture {
 protected:
  // A missing row makes at() throw, so the test fails instead of reading past the list.
  static MissionUI& Row(MissionPopop& popup, int index) { return *popup.managers.at(static_cast<std::size_t>(index)); }
  static std::string Text(const Engine::Ref<Engine::Text>& label) { return label ? label->text() : "<none>"; }
  int completed() { return UserDataManager::data.rank->completedCount; }
  // Other popups may come before the reward, so it counts as offered both while it is shown and
  // while it still waits in the queue.
  bool RewardOffered() {
    const auto& queue = popups().nextPopopIDs;
    return current() == "Periodic" || std::find(queue.begin(), queue.end(), "Periodic") != queue.end();
  }
};

TEST_F(MissionPopopTest, ShowsTheRankItsTitleTheClaimedCountAndTheFirstThreeMissionsOfTheShippedPlan) {
  Open(3);
  MissionPopop& popup = OpenMissions();
  EXPECT_EQ(Text(popup.rankInfo), "Peringkat 0");
  // Rank 0 is in tier 1 of "RankTier": its title has no prefix; "RankMission" row 0 requires 8.
  EXPECT_EQ(Text(popup.rankTitle), "Juragan Pemula");
  EXPECT_EQ(Text(popup.rankProgressInfo), "3 / 8");
  EXPECT_EQ(popup.rankChanger->AssetValue, "0");
  EXPECT_EQ(popup.emblemChanger->AssetValue, "0");
  // The labels are right as soon as the popup is open, but the bar gets a second to arrive at its
  // value before it is read.
  player_.Wait(1.0);
  EXPECT_FLOAT_EQ(popup.rankProgressBar->value(), 3.0f);
  EXPECT_FLOAT_EQ(popup.rankProgressBar->maxValue(), 8.0f);

  // Static rows 0 to 2 of rank 0: OwnRoom 2, UpgradeRoomExact 5, Tap 100.
  EXPECT_EQ(Text(Row(popup, 0).description), "Miliki 2 kamar");
  EXPECT_EQ(Text(Row(popup, 0).progressInfo), "0 / 2");
  const std::string upgrade = Text(Row(popup, 1).description);
  // rfind with position 0 can match only at the start, so this is a prefix test. The text between
  // the room number and the level is left open, and only the two ends are fixed.
  EXPECT_EQ(upgrade.rfind("Tingkatkan kamar 1", 0), 0u) << upgrade;
  EXPECT_NE(upgrade.find(" ke level 5"), std::string::npos) << upgrade;
  EXPECT_TRUE(Row(popup, 1).iconText->gameObject().activeSelf()) << "a room upgrade shows its room";
  EXPECT_EQ(Text(Row(popup, 1).progressInfo), "0 / 5");
  EXPECT_EQ(Text(Row(popup, 2).description), "Ketuk layar sebanyak 100 kali");
  EXPECT_EQ(Text(Row(popup, 2).progressInfo), "0 / 100");
  EXPECT_FALSE(Row(popup, 2).iconText->gameObject().activeSelf());
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(Row(popup, i).gameObject().activeSelf()) << i;
    EXPECT_FALSE(Row(popup, i).finishButton->gameObject().activeSelf()) << "nothing is complete yet: row " << i;
  }
  EXPECT_TRUE(popup.rankProgressBar->gameObject().activeSelf());
  EXPECT_FALSE(popup.rewardIconButton->gameObject().activeSelf());
  // A material on the icon means grey; the test of the last claim expects null once the rank-up is
  // available.
  EXPECT_NE(popup.rewardIconMaterial(), nullptr) << "the locked rank-up icon is drawn grey";
}

TEST_F(MissionPopopTest, RowsPastTheActiveMissionsHideAndTheStaffAndMoneyRowsReadAsTheirKind) {
  Open();
  // From seed 8 on only the last two of the ten seeds remain: OwnStaffLevel 1 and SpentMoneyExact 5000000.
  missions().ForceResetMission(8);
  // The popup opens after the reset, with two missions for its three rows, so the third row has
  // nothing to show and must hide.
  MissionPopop& popup = OpenMissions();
  EXPECT_TRUE(Row(popup, 0).gameObject().activeSelf());
  EXPECT_TRUE(Row(popup, 1).gameObject().activeSelf());
  EXPECT_FALSE(Row(popup, 2).gameObject().activeSelf());
  EXPECT_EQ(Text(Row(popup, 0).progressInfo), "0 / 1");
  // Money is shown shortened, 5000000 as "5.00 jt", in the description and in the progress, while
  // the staff row above keeps plain counts.
  EXPECT_EQ(Text(Row(popup, 1).description), "Belanjakan uang sebanyak 5.00 jt");
  EXPECT_EQ(Text(Row(popup, 1).progressInfo), "0 / 5.00 jt");
}

TEST_F(MissionPopopTest, AClaimThroughARowsButtonStepsTheRankOnceOffersTheRewardAndTheBarFollows) {
  Open(1);
  // The tap mission needs 100, so this one call completes it and leaves the other two rows without
  // a claim button.
  missions().ProgressMission(Halvex::Vadozu::Pyrel::UserData::MissionCategory::Tap, 100, 1);
  MissionPopop& popup = OpenMissions();
  Engine::Button& claim = *Row(popup, 2).finishButton;
  ASSERT_TRUE(claim.gameObject().activeInHierarchy()) << "the complete tap mission offers its claim";
  EXPECT_FALSE(Row(popup, 0).finishButton->gameObject().activeSelf());

  // Two presses in one frame.
  EXPECT_TRUE(Engine::UIDriver::Click(claim.gameObject()));
  // The result of the second press is not checked, since only its effect matters: the count must
  // go from 1 to 2 and not to 3.
  Engine::UIDriver::Click(claim.gameObject());
  player_.Frames();
  EXPECT_EQ(completed(), 2) << "the claim paid once";
  EXPECT_TRUE(RewardOffered());
  // The target moves with the claim itself; the label and the drawn bar are read only after the
  // rewards are gone.
  EXPECT_EQ(popup.targetRankBarValue(), 2.0f);
  EXPECT_EQ(UserDataManager::data.mission.activeMissions.size(), 3u) << "the next seed took the claimed one's place";

  ASSERT_TRUE(CloseUntil("Mission")) << "the mission popup comes back after the rewards";
  player_.Wait(1.0);
  EXPECT_EQ(Text(popup.rankProgressInfo), "2 / 8");
  EXPECT_FLOAT_EQ(popup.rankProgressBar->value(), 2.0f);
  // Seed 3 of rank 0 took the third row: InviteTenant 3.
  EXPECT_EQ(Text(Row(popup, 2).description), "Undang 3 calon penghuni");
  EXPECT_EQ(completed(), 2);
}

TEST_F(MissionPopopTest, TheLastRequiredClaimSwapsTheBarForTheRankUpButtonAFractionOfASecondLater) {
  // Seven of the eight required missions are claimed, so a single further claim fills the rank.
  Open(7);
  missions().FinishActiveMission();
  MissionPopop& popup = OpenMissions();
  ASSERT_TRUE(player_.Press(Row(popup, 0).finishButton->gameObject()));
  EXPECT_EQ(completed(), 8);
  EXPECT_EQ(popup.targetRankBarValue(), 8.0f) << "the bar's target reaches the maximum";
  ASSERT_TRUE(CloseUntil("Mission"));

  // By now the bar has given way to the rank-up icon, so the popup is closed and opened again to
  // time the button from a known start.
  EXPECT_FALSE(popup.rankProgressBar->gameObject().activeSelf());
  EXPECT_EQ(popup.rewardIconMaterial(), nullptr) << "the rank-up icon is drawn in colour";

  // Shown again, the popup waits 0.75 s before it offers the rank-up.
  ASSERT_TRUE(player_.Press(popups().CloseButton->gameObject()));
  player_.Wait(0.6);
  ASSERT_EQ(current(), "");
  OpenMissions();
  // OpenMissions has already waited 0.5 s, which is still below 0.75 s; the 0.4 s that follow
  // bring it to about 0.9 s.
  EXPECT_FALSE(popup.rewardIconButton->gameObject().activeSelf()) << "too early";
  player_.Wait(0.4);
  ASSERT_TRUE(popup.rewardIconButton->gameObject().activeInHierarchy());
  EXPECT_TRUE(popup.rewardIconAnim->isPlaying());
  // The press leads to a warning popup first, so the test ends there and no rank-up is carried
  // out.
  ASSERT_TRUE(player_.Press(popup.rewardIconButton->gameObject()));
  player_.Wait(0.5);
  EXPECT_EQ(current(), "Prestige Warning");
}

TEST_F(MissionPopopTest, TheSettingsButtonSwitchesToTheSettingsPopup) {
  Open();
  MissionPopop& popup = OpenMissions();
  ASSERT_TRUE(player_.Press(popup.settingButton->gameObject()));
  player_.Wait(0.5);
  EXPECT_EQ(current(), "Settings");
}

}  // namespace
