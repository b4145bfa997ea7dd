// Push gems from the real launch, delivered as the messaging stand-in delivers a message: granted
// once, shown in the reward popup as soon as the screen is free, and nothing for a bad value.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Storage/PlayerPrefs.h"
#include "Game/Notification/NotificationPushHandler.h"
#include "Game/Tutorial/TutorialMain.h"
#include "Game/UserData/GemSourceType.h"
#include "Sdk/MobileBackend/Messaging.h"
#include "tests/Game/Scenes/PlayedGame.h"

namespace {

namespace P = Halvex::Vadozu::Pyrel;
using P::Notification::NotificationPushHandler;
using P::UI::Popop::Main::UIPopopMainPeriodic;

// ParseGem must give an empty optional for refused text, not 0, so a caller can tell "no gift"
// from an amount. Blanks around the number and leading zeros are accepted, while a sign, fraction,
// exponent or hex prefix is refused even where the value would be whole.
TEST(NotificationPushGem, OnlyAWholeNumberFromOneToTheCapIsAGift) {
  struct Case {
    const char* text;
    std::optional<int> gems;
  };
  // The range is 1 to 10000 with both ends included: "10000" passes and "10001" does not. The
  // 23-digit row is too big for a 64-bit integer, so it must be refused rather than wrap into the
  // range.
  const std::vector<Case> cases = {
      {"25", 25},     {" 7\t", 7},         {"0025", 25},    {"10000", 10000}, {"1", 1},
      {"10001", {}},  {"99999999999999999999999", {}},      {"0", {}},        {"", {}},
      {"  ", {}},     {"abc", {}},         {"-5", {}},      {"+5", {}},       {"2.5", {}},
      {"1e3", {}},    {"12abc", {}},       {"nan", {}},     {"inf", {}},      {"0x10", {}},
      {"1 2", {}},
  };
  // The quotes in the failure text make empty and blank-only inputs visible.
  for (const Case& c : cases) EXPECT_EQ(NotificationPushHandler::ParseGem(c.text), c.gems) << '"' << c.text << '"';
}

// Messages enter through Push, and the outcome is read from separate places: the live balance, the
// saved document, the per-source gem total and the popup on screen. A gift that reaches only some
// of them therefore fails a test.
class NotificationPushHandlerTest : public Testing::PlayedGame {
 protected:
  static void Push(std::map<std::string, std::string> data) {
    Sdk::MobileBackend::Messaging::DeliverMessage({"sender", std::move(data)});
  }
  static double Gems() { return UserDataManager::data.gem; }
  // Parses the saved document afresh, so it proves the save and not just the value in memory. A
  // save without "gem" gives -1, which cannot pass for an unchanged balance.
  static double StoredGems() {
    return nlohmann::json::parse(Engine::PlayerPrefs::GetString("_UserData_", "{}")).value("gem", -1.0);
  }
  // A source that has given nothing may have no entry in the map; that counts as 0.
  static double NotificationGems() {
    const auto& sources = UserDataManager::data.gemSources;
    const auto found = sources.find(static_cast<int>(P::UserData::GemSourceType::Notification));
    return found != sources.end() ? found->second : 0.0;
  }
  // Empty both when the popup is not shown and when it has no reward label, so comparing with the
  // expected text also proves the popup is there.
  static std::string ShownReward() {
    const UIPopopMainPeriodic* popup = Shown<UIPopopMainPeriodic>();
    return popup != nullptr && popup->reward ? popup->reward->text() : "";
  }
  // A failed ASSERT here leaves only this helper, and the calling test goes on. The one-second
  // wait gives the popup time to close and a queued gift time to open.
  void Confirm() {
    UIPopopMainPeriodic* popup = Shown<UIPopopMainPeriodic>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(player().Press(popup->confirmButton->gameObject()));
    player().Wait(1.0);
  }
};

TEST_F(NotificationPushHandlerTest, AGiftIsGrantedOnceAndShownAtOnceWhenTheScreenIsFree) {
  SkipLessons();
  ASSERT_TRUE(Launch());
  const double before = Gems();
  Push({{"gem", "25"}, {"title", "Hadiah"}});
  // No frame is stepped between the push and these checks, so the grant and the save must both
  // happen inside the delivery itself.
  EXPECT_EQ(Gems(), before + 25);
  EXPECT_EQ(StoredGems(), before + 25) << "saved at once";
  EXPECT_EQ(NotificationGems(), 25.0);
  player().Wait(0.8);
  EXPECT_EQ(Current(), "Periodic");
  EXPECT_EQ(ShownReward(), "<size=70>25</size>Gem");
  EXPECT_TRUE(log_.Contains("Receiving Notification ..."));

  // The overlay does not take a gift away: only its own button does.
  player().TapScreen({540.0f, 100.0f});
  player().Wait(0.6);
  EXPECT_EQ(Current(), "Periodic");
  Confirm();
  EXPECT_TRUE(Popups().IsPopupDisable());
  EXPECT_EQ(Gems(), before + 25) << "the confirm shows the gift, it does not grant it again";

  // The new launch loads the saved balance; the gift must be neither added again nor shown again.
  ASSERT_TRUE(Relaunch());
  EXPECT_EQ(Gems(), before + 25);
  EXPECT_EQ(Current(), "");
}

TEST_F(NotificationPushHandlerTest, ABadValueOrNoGemGrantsNothingAndShowsNothing) {
  SkipLessons();
  ASSERT_TRUE(Launch());
  const double before = Gems();
  // parseFails separates a "gem" value that is present but refused, which logs a failure, from a
  // message with no "gem" key, which is no error.
  struct Case {
    std::map<std::string, std::string> data;
    bool parseFails;
  };
  const std::vector<Case> cases = {
      {{{"gem", "abc"}}, true},  {{{"gem", "-5"}}, true},     {{{"gem", "2.5"}}, true},
      {{{"gem", "0"}}, true},    {{{"gem", "1e9"}}, true},    {{{"gem", "10001"}}, true},
      {{{"gem", ""}}, true},     {{{"title", "Halo"}}, false}, {{}, false},
  };
  for (const Case& c : cases) {
    // Without this, the failure line logged by an earlier row would still be found when a later
    // row expects none.
    log_.Clear();
    Push(c.data);
    player().Wait(0.5);
    // The label names the first pair, as in "gem=abc". An empty map is handled apart because its
    // begin() must not be dereferenced.
    const std::string shown = c.data.empty() ? "{}" : c.data.begin()->first + "=" + c.data.begin()->second;
    EXPECT_EQ(Gems(), before) << shown;
    EXPECT_EQ(Current(), "") << shown;
    EXPECT_TRUE(log_.Contains("Receiving Notification ...")) << shown;
    EXPECT_EQ(log_.Contains("Notification Parsing Failed!"), c.parseFails) << shown;
  }
  // Checked after the whole table: no row may have credited the source or left a popup queued for
  // later.
  EXPECT_EQ(NotificationGems(), 0.0);
  EXPECT_FALSE(Popups().queuedNotifKey);
}

// A gift that arrives while the screen is held waits in the popup context: granted at once, shown
// once the popup is closed or the lessons end.
TEST_F(NotificationPushHandlerTest, AGiftWaitsForAnOpenPopupOrTheLessons) {
  SkipLessons();
  ASSERT_TRUE(Launch());
  const double before = Gems();
  ASSERT_TRUE(player().Press(Header().settings->gameObject()));
  player().Wait(0.8);
  ASSERT_EQ(Current(), "Settings");
  Push({{"gem", "10"}});
  EXPECT_EQ(Gems(), before + 10);
  // Gives a wrongly timed reward popup the chance to replace Settings before the check.
  player().Wait(0.5);
  EXPECT_EQ(Current(), "Settings");
  ASSERT_TRUE(player().Press(Popups().CloseButton->gameObject()));
  player().Wait(0.8);
  EXPECT_EQ(Current(), "Periodic");
  EXPECT_EQ(ShownReward(), "<size=70>10</size>Gem");
  Confirm();
  EXPECT_TRUE(Popups().IsPopupDisable());
  EXPECT_EQ(Gems(), before + 10);
}

TEST_F(NotificationPushHandlerTest, AGiftDuringTheFirstLessonsIsShownWhenTheyEnd) {
  ASSERT_TRUE(Launch());
  // SkipLessons is left out here, and this confirms that the lessons really hold the screen;
  // otherwise the wait tested below would prove nothing.
  ASSERT_TRUE(PQ::Tutorial::Main()->onProgress);
  const double before = Gems();
  Push({{"gem", "10"}});
  EXPECT_EQ(Gems(), before + 10);
  player().Wait(0.5);
  EXPECT_EQ(Current(), "");
  ASSERT_TRUE(PlayFirstLessons());
  player().Wait(0.8);
  EXPECT_EQ(Current(), "Periodic");
  EXPECT_EQ(ShownReward(), "<size=70>10</size>Gem");
}

// A second gift while the first is on screen follows it once the first is taken.
TEST_F(NotificationPushHandlerTest, TwoGiftsInARowAreShownOneAfterTheOther) {
  SkipLessons();
  ASSERT_TRUE(Launch());
  const double before = Gems();
  Push({{"gem", "25"}});
  player().Wait(0.8);
  ASSERT_EQ(Current(), "Periodic");
  Push({{"gem", "40"}});
  // Both gifts are in the balance, 25 + 40 = 65, though the second has not been shown yet.
  EXPECT_EQ(Gems(), before + 65);
  Confirm();
  EXPECT_EQ(Current(), "Periodic");
  EXPECT_EQ(ShownReward(), "<size=70>40</size>Gem");
  Confirm();
  EXPECT_TRUE(Popups().IsPopupDisable());
  EXPECT_EQ(Gems(), before + 65);
}

// The game scene is built anew on every launch in one process; the service, started once, must
// reach the scene that stands, not the first one.
TEST_F(NotificationPushHandlerTest, AGiftAfterARelaunchReachesTheNewScene) {
  SkipLessons();
  ASSERT_TRUE(Launch());
  ASSERT_TRUE(Relaunch());
  // Read after the relaunch, so the gift is measured against the balance the new scene loaded.
  const double before = Gems();
  Push({{"gem", "5"}});
  EXPECT_EQ(Gems(), before + 5);
  player().Wait(0.8);
  EXPECT_EQ(Current(), "Periodic");
}

}  // namespace
