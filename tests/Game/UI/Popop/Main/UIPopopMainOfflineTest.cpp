// The offline earnings of a returning player, from the real launch: the device clock moves on
// between two launches on the same data folder, "Offline Earning" shows what the rented room
// earned meanwhile with the player's rank, its own button pays it once and closes it, the overlay
// does not, and the next launch does not show it again.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "Engine/Backend/SDL/OffscreenCapture.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"
#include "Game/Shell/PQ.h"
#include "Game/Shell/PyrelDebug.h"
#include "Game/Times/TimesMain.h"
#include "Game/Tutorial/TutorialMarker.h"
#include "Game/UI/Popop/Main/UIPopopMainOffline.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UserData/UserDataManager.h"
#include "tests/Game/Scenes/LaunchedGame.h"

namespace {

namespace P = Halvex::Vadozu::Pyrel;
using P::Shell::PQ;
using P::UI::Popop::Main::UIPopopMainOffline;
using P::UserData::UserDataManager;

class UIPopopMainOfflineTest : public Testing::LaunchedGame {
 protected:
  static P::UI::Popop::UIPopupMain& Popups() { return *PQ::UI::Popop(); }
  static std::string Current() { return Popups().lastPopop.value_or(""); }
  static Engine::GameObject& OfflineObject() { return Popups().popops.at("Offline Earning").popop->gameObject(); }
  static UIPopopMainOffline& Offline() { return *OfflineObject().GetComponent<UIPopopMainOffline>(); }
  static std::string TextOf(const Engine::Ref<Engine::Text>& text) { return text ? text->text() : "<none>"; }

  // A player who has rented the first room (the seeded first draw brings Budi) and learned the
  // lessons, back after `awaySeconds` by the device clock.
  void ComeBackAfter(std::int64_t awaySeconds) {
    SkipLessons();
    ASSERT_TRUE(Launch());
    P::Shell::PyrelDebug::forcedGachaId = 1;
    ASSERT_TRUE(RentFirstRoom());
    P::Shell::PyrelDebug::forcedGachaId = -1;
    for (int marker = 0; marker <= static_cast<int>(P::Tutorial::TutorialMarker::AfterFirstStaff); ++marker) {
      UserDataManager::data.tutorial[marker] = true;
    }
    ASSERT_TRUE(Relaunch());
    ASSERT_EQ(UserDataManager::data.buildings.at(0).rooms.at(0).tenantId, "1");
    clock_.ShiftUtc(awaySeconds * 1000);
    ASSERT_TRUE(Relaunch());
  }

  void TapOverlay() {
    player().Press(Popups().OverlayAnimation->gameObject());
    player().Wait(0.6);
  }
};

// Room 0 at level 1 rents 10 a 3-second cycle; offline without staff the multiplier is 1 + 0.1,
// and Budi, a bronze income tenant at level 1, multiplies by 1 + 0.25: 13.75 a cycle. Two hours
// are 2400 cycles; the second the launch takes and the bar's short progress before the quit do
// not add up to another one.
constexpr double kTwoHoursEarning = 13.75 * 2400;

TEST_F(UIPopopMainOfflineTest, TwoHoursAwayShowTheRoomsEarningsWhichItsButtonPaysOnce) {
  ComeBackAfter(2 * 3600);
  player().Wait(0.6);
  ASSERT_EQ(Current(), "Offline Earning");
  EXPECT_FALSE(Popups().isCloseable);
  UIPopopMainOffline& offline = Offline();
  EXPECT_EQ(TextOf(offline.money), "33.00 rb");
  EXPECT_EQ(TextOf(offline.time), "0 hari 2 jam 0 menit");
  EXPECT_EQ(TextOf(offline.rankInfo), "Peringkat 0");
  EXPECT_EQ(TextOf(offline.rankTitle), "Juragan Pemula");
  if (const char* capture = std::getenv("PYREL_REWARD_CAPTURE")) {
    Engine::OffscreenCapture().CaptureToPng(540, 960, std::string(capture) + "-offline.png");
  }
  const double before = UserDataManager::data.money;

  // Neither the overlay nor the back key takes it away unpaid.
  TapOverlay();
  player().Back();
  player().Wait(0.6);
  ASSERT_EQ(Current(), "Offline Earning");
  EXPECT_DOUBLE_EQ(UserDataManager::data.money, before);

  ASSERT_TRUE(player().Press(offline.collectButton->gameObject()));
  EXPECT_NEAR(UserDataManager::data.money - before, kTwoHoursEarning, 0.01);
  player().Press(offline.collectButton->gameObject());
  ASSERT_TRUE(player().WaitUntil([] { return Popups().IsPopupDisable(); }, 3.0)) << "up: " << Current();
  player().Wait(0.6);
  EXPECT_FALSE(OfflineObject().activeSelf());
  EXPECT_NEAR(UserDataManager::data.money - before, kTwoHoursEarning, 0.01) << "paid once";
  const double paid = UserDataManager::data.money;

  // The next launch, a moment later, neither shows it nor pays it again.
  ASSERT_TRUE(Relaunch());
  player().Wait(0.6);
  EXPECT_EQ(Current(), "");
  EXPECT_FALSE(OfflineObject().activeSelf());
  EXPECT_LT(UserDataManager::data.money - paid, 100.0) << "only the seconds of the relaunch are earned";
}

TEST_F(UIPopopMainOfflineTest, EarningsShownButNotCollectedBeforeAQuitAreShownAgainAndPaidOnce) {
  ComeBackAfter(2 * 3600);
  player().Wait(0.6);
  ASSERT_EQ(Current(), "Offline Earning");
  const double before = UserDataManager::data.money;

  // The player quits with the popup up and comes back three minutes later: both stretches wait.
  clock_.ShiftUtc(180 * 1000);
  ASSERT_TRUE(Relaunch());
  player().Wait(0.6);
  ASSERT_EQ(Current(), "Offline Earning");
  EXPECT_DOUBLE_EQ(UserDataManager::data.money, before) << "nothing is paid before the button";
  const double shown = Offline().bonusIncome();
  EXPECT_GT(shown, kTwoHoursEarning + 13.75 * 59) << "the earlier amount and three more minutes";
  EXPECT_LT(shown, kTwoHoursEarning + 13.75 * 62);

  ASSERT_TRUE(player().Press(Offline().collectButton->gameObject()));
  EXPECT_DOUBLE_EQ(UserDataManager::data.money - before, shown);
  EXPECT_EQ(UserDataManager::data.lastEarning, 0);
  ASSERT_TRUE(Relaunch());
  player().Wait(0.6);
  EXPECT_EQ(Current(), "");
}

}  // namespace
