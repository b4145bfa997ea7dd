// The prestige warning and the rank-up popup on the game scene: the warning names what the next
// rank brings by the shipped tables, its yes runs the rank-up, and "Rank Up" shows the new rank
// and can only be left through its own button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/UI/Button.h"
#include "Framework/Package/Asset/AssetChanger.h"
#include "Game/UI/Popop/Dialog/UIPopopDialogPrestige.h"
#include "Game/UI/Popop/UIPopopMainRank.h"
#include "tests/Game/UI/Popop/Dialog/DialogSceneFixture.h"

namespace {

using DialogTesting::P::UI::Popop::Dialog::UIPopopDialogPrestige;
using DialogTesting::P::UI::Popop::UIPopopMainRank;
using DialogTesting::P::UserData::UserDataManager;

class UIPopopDialogPrestigeTest : public DialogTesting::DialogSceneFixture {
 protected:
  static UIPopopDialogPrestige& Warning() { return *PopupObject("Prestige Warning").GetComponent<UIPopopDialogPrestige>(); }
  static UIPopopMainRank& RankUp() { return *PopupObject("Rank Up").GetComponent<UIPopopMainRank>(); }
};

struct NextRankCase {
  const char* name;
  int rank;
  bool tenants;
  bool facilities;
};

class UIPopopDialogPrestigeRewardTest : public UIPopopDialogPrestigeTest,
                                        public ::testing::WithParamInterface<NextRankCase> {};

TEST_P(UIPopopDialogPrestigeRewardTest, TheWarningShowsTheUnlocksOfTheNextRank) {
  const NextRankCase& c = GetParam();
  Start(c.rank);
  Show("Prestige Warning");
  ASSERT_EQ(Current(), "Prestige Warning");
  EXPECT_EQ(Warning().tenantReward->activeSelf(), c.tenants);
  EXPECT_EQ(Warning().facilityReward->activeSelf(), c.facilities);
}

// The shipped tables unlock tenants up to rank 10 and facilities up to rank 8.
INSTANTIATE_TEST_SUITE_P(Ranks, UIPopopDialogPrestigeRewardTest,
                         ::testing::Values(NextRankCase{"ToRankOne", 0, true, true},
                                           NextRankCase{"ToRankNine", 8, true, false},
                                           NextRankCase{"ToRankEleven", 10, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UIPopopDialogPrestigeTest, YesRanksUpAndTheNewRankIsLeftOnlyThroughItsButton) {
  Start(59);
  Show("Prestige Warning");
  ASSERT_TRUE(player_.Press(Warning().yesButton->gameObject()));
  player_.Wait(0.6);
  ASSERT_EQ(Current(), "Rank Up");
  EXPECT_EQ(UserDataManager::data.rank->level, 60);
  // Rank 60 reads 60, in the frame of rank 49, the last one drawn.
  EXPECT_NE(RankUp().rankInfo->text().find("60"), std::string::npos) << RankUp().rankInfo->text();
  EXPECT_EQ(RankUp().frameChanger->AssetValue, "49");

  // A tap on the overlay is refused.
  Engine::GameObject& overlay = Popups().OverlayAnimation->gameObject();
  player_.Press(overlay);
  player_.Wait(0.6);
  EXPECT_EQ(Current(), "Rank Up");
  ASSERT_TRUE(player_.Press(RankUp().confirmButton->gameObject()));
  player_.Wait(0.6);
  EXPECT_NE(Current(), "Rank Up") << "the queued rewards follow";
}

TEST_F(UIPopopDialogPrestigeTest, NoLeavesTheRankAsItIs) {
  Start(0);
  Show("Prestige Warning");
  ASSERT_TRUE(player_.Press(Warning().noButton->gameObject()));
  player_.Wait(0.6);
  EXPECT_EQ(Current(), "");
  EXPECT_EQ(UserDataManager::data.rank->level, 0);
}

}  // namespace
