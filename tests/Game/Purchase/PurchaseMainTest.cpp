// The real-money packs from the launched game with the desktop store: bought from the shop
// page's gem button through the purchase list, and granted exactly as their table rows say.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Device/DeviceBridge.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Database/DatabaseManager.h"
#include "Framework/Package/Time/TimeUtil.h"
#include "Engine/UI/UIDriver.h"
#include "Game/Purchase/PurchaseDialog.h"
#include "Game/Purchase/PurchaseMain.h"
#include "Game/Purchase/PurchaseSpecialUI.h"
#include "Game/Reward/RewardMain.h"
#include "Game/UI/Page/UIPageMain.h"
#include "Game/UI/Page/UIPageShopMain.h"
#include "Game/UI/Popop/UIPopupPurchaseList.h"
#include "Sdk/Store/StoreSimulator.h"
#include "tests/Game/Scenes/PlayedGame.h"

namespace {

namespace P = Halvex::Vadozu::Pyrel;
using Sdk::Store::StoreSimulator;
using Json = nlohmann::json;

class PurchaseMainTest : public Testing::PlayedGame {
 protected:
  void SetUp() override { SkipLessons(); }

  static P::Purchase::PurchaseMain& Shop() { return *PQ::Purchase(); }
  static P::Purchase::PurchaseBaseUI& View(const std::string& id) { return *Shop().managers.at(id); }

  static int FacilityShards() {
    const auto& owned = UserDataManager::data.facilities;
    return std::accumulate(owned.begin(), owned.end(), 0, [](int sum, const auto& f) { return sum + f.count; });
  }

  // A player who owns one facility, as a rank-up leaves them: the one-time packs are offered.
  bool LaunchOwningAFacility() {
    if (!Launch()) return false;
    PQ::Vorn::Main()->AddRandomFacilityByRarity(true, false, 1, {0});
    TakePopups();
    return !UserDataManager::data.facilities.empty() && Popups().IsPopupDisable();
  }

  void OpenPurchaseList() {
    player().Wait(0.6);  // what closed last fades out
    // The shop tab stays open between purchases; a press on the open tab does nothing.
    if (!player().Press(PQ::UI::Page::Shop()->gemButton->gameObject()) || Current() != "Purchasing") {
      ASSERT_TRUE(player().Press(PQ::UI::Page::Main()->pageTabs[3]->frameButton->gameObject()));
      player().Wait(0.5);
      ASSERT_TRUE(player().Press(PQ::UI::Page::Shop()->gemButton->gameObject()));
    }
    player().Wait(0.6);
    ASSERT_EQ(Current(), "Purchasing");
  }

  // Presses a pack's buy button, dragging the list toward it while it lies outside the view.
  bool PressBuy(const std::string& id) {
    Engine::GameObject& button = View(id).button->gameObject();
    auto* list = Shown<P::UI::Popop::UIPopupPurchaseList>();
    if (list == nullptr || !button.activeInHierarchy()) return false;
    Engine::GameObject& view = list->ParentContent->transform().parent()->gameObject();
    const Engine::RectTransform& viewRect = Engine::RectTransform::Of(view);
    const std::optional<Engine::Vector2> centre = Engine::UIDriver::ScreenCenter(view);
    for (int attempt = 0; attempt < 10 && centre; ++attempt) {
      const std::optional<Engine::Vector2> at = Engine::UIDriver::ScreenCenter(button);
      if (at && viewRect.ContainsScreenPoint(*at)) return player().Press(button);
      if (!at) return false;
      const float step = std::clamp(centre->y - at->y, -300.0f, 300.0f);
      player().Swipe(*centre, {centre->x, centre->y + step}, 10);
      player().Wait(0.5);
    }
    return false;
  }

  // Buys a pack from the open list and takes the outcome and the rewards with their buttons.
  void Buy(const std::string& id) {
    ASSERT_TRUE(PressBuy(id)) << id;
    player().Wait(0.3);
    ASSERT_EQ(Current(), "Purchasing Dialog");
    auto* dialog = Shown<P::Purchase::PurchaseDialog>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(player().WaitUntil([dialog] { return dialog->confirmButton->interactable(); }, 5.0));
    EXPECT_EQ(dialog->description->text(), "Pembelian berhasil! Terima kasih.");
    if (const char* shot = std::getenv("PYREL_PACK_CAPTURE")) {
      Engine::OffscreenCapture().CaptureToPng(540, 960, std::string(shot) + id + ".png");
    }
    ASSERT_TRUE(player().Press(dialog->confirmButton->gameObject()));
    seen_.clear();
    TakePopups();
  }

  double gems_ = 0;
};

TEST_F(PurchaseMainTest, EachKindOfPackIsGrantedAsItsRowSaysAndTheChainMovesOn) {
  ASSERT_TRUE(LaunchOwningAFacility());
  ASSERT_TRUE(player().WaitUntil([] { return PQ::Purchase()->managers.at("gem1")->button->interactable(); }, 10.0));
  EXPECT_EQ(View("gem1").price->text(), "Rp 15.000") << "the store's price text";
  EXPECT_EQ(dynamic_cast<P::Purchase::PurchaseSpecialUI&>(View("starterpack1")).discountPrice->text(), "IDR 30000");

  OpenPurchaseList();
  if (const char* shot = std::getenv("PYREL_PACK_CAPTURE")) {
    Engine::OffscreenCapture().CaptureToPng(540, 960, std::string(shot) + "list.png");
  }
  EXPECT_TRUE(View("starterpack1").gameObject().activeInHierarchy());
  {
    // The section's title heads its views, not hidden behind them.
    Engine::Transform* special = Shown<P::UI::Popop::UIPopupPurchaseList>()->GetPackageTransform("Special");
    ASSERT_NE(special, nullptr);
    Engine::Transform* title = special->parent()->Find("Title");
    ASSERT_NE(title, nullptr);
    const float titleBottom = Engine::RectTransform::Of(title->gameObject()).GetWorldCorners()[0].y;
    const float viewTop = Engine::RectTransform::Of(View("starterpack1").gameObject()).GetWorldCorners()[1].y;
    EXPECT_GE(titleBottom, viewTop);
  }
  EXPECT_FALSE(View("special1a").gameObject().activeSelf());
  EXPECT_FALSE(View("weekly1").gameObject().activeInHierarchy()) << "limited packs wait for both lines at level 4";

  // gem1: 100 gems.
  gems_ = UserDataManager::data.gem;
  Buy("gem1");
  EXPECT_EQ(UserDataManager::data.gem, gems_ + 100);
  EXPECT_EQ(seen_, std::vector<std::string>{"Periodic"});

  // starterpack1: 200 gems, 5 facility cards, 1 day of doubled income.
  OpenPurchaseList();
  gems_ = UserDataManager::data.gem;
  const int shards = FacilityShards();
  Buy("starterpack1");
  EXPECT_EQ(UserDataManager::data.gem, gems_ + 200);
  EXPECT_EQ(FacilityShards(), shards + 5);
  ASSERT_EQ(UserDataManager::data.effects.size(), 1u);
  EXPECT_NEAR(UserDataManager::data.effects.at(1), 86400.0f, 5.0f) << "a day, run down only by the popups' seconds";
  EXPECT_EQ(seen_, (std::vector<std::string>{"Periodic", "New Packs", "Periodic"}));
  EXPECT_EQ(UserDataManager::data.purchase.specialLevelA, 1);
  EXPECT_EQ(UserDataManager::data.purchase.specialLevelB, 1);
  EXPECT_FALSE(View("starterpack1").gameObject().activeSelf()) << "a one-time pack goes once bought";
  EXPECT_TRUE(View("special1a").gameObject().activeSelf());
  EXPECT_TRUE(View("special1b").gameObject().activeSelf());

  // special1b: 150 gems and 1 more day, added to the running boost; line b moves on alone.
  OpenPurchaseList();
  gems_ = UserDataManager::data.gem;
  const float running = UserDataManager::data.effects.at(1);
  Buy("special1b");
  EXPECT_EQ(UserDataManager::data.gem, gems_ + 150);
  ASSERT_EQ(UserDataManager::data.effects.size(), 1u);
  EXPECT_NEAR(UserDataManager::data.effects.at(1), running + 86400.0f, 1.0f);
  EXPECT_TRUE(View("special2b").gameObject().activeSelf());
  EXPECT_FALSE(View("special1b").gameObject().activeSelf());
  EXPECT_TRUE(View("special1a").gameObject().activeSelf());
  EXPECT_EQ(StoreSimulator::ConfirmedPurchases(),
            (std::vector<std::string>{"com.halvex.pyrel.gem1", "com.halvex.pyrel.starterpack1",
                                      "com.halvex.pyrel.special1b"}));
  EXPECT_TRUE(StoreSimulator::PendingPurchases().empty());
}

// A player who has bought the special packs up to level 4 of both lines (the save says so), on
// the stepped clock's days: 2026-01-01 is a Thursday. monthly1 runs from the 28th for 5 days,
// weekly1 from Friday for 3 days, weekly2 from Tuesday for 2 days.
TEST_F(PurchaseMainTest, ALimitedPackIsOnSaleInItsWindowGrantsItsRowAndStaysAwayForTheRestOfTheWindow) {
  constexpr std::int64_t kDay = 86'400'000;
  auto shown = [](const std::string& id) { return View(id).gameObject().activeInHierarchy(); };
  auto relaunchDaysLater = [this](int days) {
    ASSERT_TRUE(RelaunchAfter([this, days] {
      clock_.ShiftUtc(days * kDay);
      Json doc = Json::parse(Engine::PlayerPrefs::GetString("_UserData_"));
      doc["purchase"]["specialLevelA"] = 4;
      doc["purchase"]["specialLevelB"] = 4;
      Engine::PlayerPrefs::SetString("_UserData_", doc.dump());
    }));
    TakePopups();
    ASSERT_TRUE(player().WaitUntil([] { return PQ::Purchase()->managers.at("gem1")->button->interactable(); }, 10.0));
  };
  ASSERT_TRUE(LaunchOwningAFacility());
  player().Wait(6.0);  // saved once
  relaunchDaysLater(0);
  const std::size_t confirmedBefore = StoreSimulator::ConfirmedPurchases().size();

  // Thursday the 1st: inside monthly1's window (28th to 1st), outside both weekly ones.
  OpenPurchaseList();
  EXPECT_TRUE(shown("monthly1"));
  EXPECT_FALSE(shown("weekly1"));
  EXPECT_FALSE(shown("weekly2"));
  EXPECT_FALSE(Shown<P::UI::Popop::UIPopupPurchaseList>()->GetPackageTransform("Weekly")->parent()->gameObject().activeSelf())
      << "a section with nothing on sale hides";
  EXPECT_TRUE(shown("special4a")) << "the chain goes on beside the limited packs";
  auto& monthly = dynamic_cast<P::Purchase::PurchaseSpecialUI&>(View("monthly1"));
  EXPECT_EQ(monthly.timer->text(), "23 jam 59 menit") << "the window ends at midnight";

  struct Grant {
    const char* pack;
    double gems;
    int shards;
    float boostSeconds;
  };
  auto buyAndCheck = [this](const Grant& g) {
    SCOPED_TRACE(g.pack);
    const double gems = UserDataManager::data.gem;
    const double money = UserDataManager::data.money;
    const std::size_t tenants = UserDataManager::data.tenants.size();
    const int shards = FacilityShards();
    const auto boost = UserDataManager::data.effects.find(1);
    const float running = boost != UserDataManager::data.effects.end() ? boost->second : 0.0f;
    Buy(g.pack);
    EXPECT_EQ(UserDataManager::data.gem, gems + g.gems);
    EXPECT_EQ(FacilityShards(), shards + g.shards);
    ASSERT_TRUE(UserDataManager::data.effects.contains(1));
    EXPECT_NEAR(UserDataManager::data.effects.at(1), running + g.boostSeconds, 10.0f);
    EXPECT_EQ(UserDataManager::data.money, money) << "packs pay no money";
    EXPECT_EQ(UserDataManager::data.tenants.size(), tenants) << "nor tenants";
    EXPECT_EQ(seen_, (std::vector<std::string>{"Periodic", "New Packs", "Periodic"}));
  };
  // monthly1: 1500 gems, 25 facility cards, 3 days of doubled income.
  buyAndCheck({"monthly1", 1500, 25, 3 * 86400.0f});
  EXPECT_FALSE(View("monthly1").gameObject().activeSelf());
  EXPECT_EQ(UserDataManager::data.purchase.specialLevelA, 4) << "a limited pack moves no chain";

  // Friday the 2nd: monthly1's window is over; weekly1's (Friday to Sunday) has begun.
  relaunchDaysLater(1);
  OpenPurchaseList();
  EXPECT_FALSE(shown("monthly1"));
  EXPECT_TRUE(shown("weekly1"));
  EXPECT_EQ(dynamic_cast<P::Purchase::PurchaseSpecialUI&>(View("weekly1")).timer->text(), "2 hari 23 jam");
  // weekly1: 400 gems, 10 facility cards, 1 day.
  buyAndCheck({"weekly1", 400, 10, 86400.0f});
  EXPECT_FALSE(View("weekly1").gameObject().activeSelf());

  // Saturday, same window: still bought. Next Friday: on sale again.
  relaunchDaysLater(1);
  OpenPurchaseList();
  EXPECT_FALSE(shown("weekly1"));
  relaunchDaysLater(6);
  OpenPurchaseList();
  EXPECT_TRUE(shown("weekly1"));
  const std::vector<std::string>& confirmed = StoreSimulator::ConfirmedPurchases();
  EXPECT_EQ(std::vector<std::string>(confirmed.begin() + static_cast<std::ptrdiff_t>(confirmedBefore), confirmed.end()),
            (std::vector<std::string>{"com.halvex.pyrel.monthly1", "com.halvex.pyrel.weekly1"}));
}

// A pack's boost is saved as shop row 1. A downloaded shop table without that row would drop the
// paid boost at the next launch; the table is refused instead and the shipped one serves.
TEST_F(PurchaseMainTest, APaidBoostOutlivesARelaunchOverAShopTableThatLacksItsRow) {
  Halvex::Framework::Core::QVR::Database().Save(
      "Shop", R"([{"id":2,"displayedText":"Pendapatan {x{value}}\n4 Jam","iconId":1,"rewardType":0,"effectType":2,"value":2,"duration":14400,"itemType":0,"price":100}])");
  ASSERT_TRUE(LaunchOwningAFacility());
  EXPECT_TRUE(log_.Contains("table \"Shop\" is ignored"));
  ASSERT_TRUE(player().WaitUntil([] { return PQ::Purchase()->managers.at("gem1")->button->interactable(); }, 10.0));
  OpenPurchaseList();
  Buy("starterpack1");
  ASSERT_TRUE(UserDataManager::data.effects.contains(1));

  ASSERT_TRUE(Relaunch());
  ASSERT_TRUE(UserDataManager::data.effects.contains(1)) << "the paid day of doubled income is still there";
  EXPECT_NEAR(UserDataManager::data.effects.at(1), 86400.0f, 60.0f);
  EXPECT_FLOAT_EQ(PQ::Rewards()->bonusEffect.income, 2.0f);
}

TEST_F(PurchaseMainTest, ACancelledOrFailedPurchaseGrantsNothingAndTheDialogLetsThePlayerOut) {
  ASSERT_TRUE(Launch());
  ASSERT_TRUE(player().WaitUntil([] { return PQ::Purchase()->managers.at("gem2")->button->interactable(); }, 10.0));
  gems_ = UserDataManager::data.gem;

  OpenPurchaseList();
  StoreSimulator::QueuePurchaseFailure(Sdk::Store::PurchaseFailureReason::UserCancelled);
  ASSERT_TRUE(PressBuy("gem2"));
  ASSERT_TRUE(player().WaitUntil([] { return Popups().IsPopupDisable(); }, 3.0)) << "a cancel only closes: " << Current();

  OpenPurchaseList();
  StoreSimulator::QueuePurchaseFailure(Sdk::Store::PurchaseFailureReason::PaymentDeclined);
  ASSERT_TRUE(PressBuy("gem2"));
  player().Wait(0.5);
  ASSERT_EQ(Current(), "Purchasing Dialog");
  auto* dialog = Shown<P::Purchase::PurchaseDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->description->text(), "Pembelian gagal. Silakan coba lagi nanti.");
  ASSERT_TRUE(player().Press(dialog->confirmButton->gameObject()));
  ASSERT_TRUE(player().WaitUntil([] { return Popups().IsPopupDisable(); }, 3.0));

  EXPECT_EQ(UserDataManager::data.gem, gems_);
  EXPECT_TRUE(StoreSimulator::ConfirmedPurchases().empty());
  EXPECT_TRUE(UserDataManager::data.purchase.grantedTransactions.empty());
}

// The process dies after the grant is saved and before the store hears it was delivered (the
// confirmation waits for the network, which is gone): the next launch on the same data folder
// gets the purchase from the store again, confirms it and grants nothing more.
TEST_F(PurchaseMainTest, AGameKilledBetweenGrantAndConfirmationGrantsOnceAndConfirmsOnce) {
  Engine::PlayerPrefs::Close();  // no SQLite handle may cross the fork
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (!Launch()) _exit(2);
    if (!player().WaitUntil([] { return PQ::Purchase()->managers.at("gem3")->button->interactable(); }, 10.0)) _exit(3);
    OpenPurchaseList();
    Engine::DeviceBridge::SetActiveNetwork({false, Engine::NetworkKind::None});
    if (!PressBuy("gem3")) _exit(4);
    for (int frame = 0; frame < 600; ++frame) {
      if (!UserDataManager::data.purchase.grantedTransactions.empty()) {
        _exit(StoreSimulator::PendingPurchases().size() == 1 && StoreSimulator::ConfirmedPurchases().empty() ? 0 : 5);
      }
      StepFrame();
    }
    _exit(6);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0) << "the child did not stop between grant and confirmation";

  ASSERT_TRUE(Launch());
  ASSERT_TRUE(player().WaitUntil([] { return !StoreSimulator::ConfirmedPurchases().empty(); }, 10.0));
  player().Wait(2.0);
  // A new game holds 0 gems, and gem3 gives 1200 once.
  EXPECT_EQ(UserDataManager::data.gem, 1200);
  EXPECT_EQ(StoreSimulator::ConfirmedPurchases(), std::vector<std::string>{"com.halvex.pyrel.gem3"});
  EXPECT_TRUE(StoreSimulator::PendingPurchases().empty());
  EXPECT_EQ(UserDataManager::data.purchase.grantedTransactions, std::vector<std::string>{"DESKTOP.1"});
}

TEST_F(PurchaseMainTest, TheDailyRewardCountersStartAgainWhenTheDayChanges) {
  ASSERT_TRUE(Launch());
  player().Wait(1.0);
  const std::int64_t day = UserDataManager::data.rewardCountDay;
  ASSERT_GT(day, 0) << "the first check stamps today";
  UserDataManager::data.rewardFreeDayCount = 2;
  UserDataManager::data.rewardAdsDayCount = 3;
  // The stepped clock starts at midnight of 2026-01-01 (UTC): ten hours on, still the same day.
  StepSeconds(10 * 3600.0, 30.0);
  EXPECT_EQ(UserDataManager::data.rewardFreeDayCount, 2);
  EXPECT_EQ(UserDataManager::data.rewardAdsDayCount, 3);
  StepSeconds(15 * 3600.0, 30.0);
  EXPECT_EQ(UserDataManager::data.rewardFreeDayCount, 0);
  EXPECT_EQ(UserDataManager::data.rewardAdsDayCount, 0);
  EXPECT_FALSE(Halvex::Framework::Time::TimeUtil::IsSameDay(UserDataManager::data.rewardCountDay, day));
}

}  // namespace
