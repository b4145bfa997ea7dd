// The rating prompt from the real launch, through its own buttons and the overlay: the skips it
// counts, the feedback mail of a low rating as it lands in the outbox, and the store page of a
// high one, each still so after a relaunch.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Device/DeviceBridge.h"
#include "Engine/Storage/DataFolder.h"
#include "tests/Game/Scenes/PlayedGame.h"

namespace {

using Halvex::Vadozu::Pyrel::UI::Popop::UIPopupRating;

class RatingRoadTest : public Testing::PlayedGame {
 protected:
  // Offers the prompt as the rank-up does, and waits for its show clip.
  void Offer() {
    PQ::Vorn::Main()->ShowRateUs(false);
    player().Wait(0.8);
  }
  static UIPopupRating* Prompt() { return Current() == "Rating" ? Shown<UIPopupRating>() : nullptr; }
  void TapOverlay() {
    player().TapScreen({540.0f, 80.0f});
    player().Wait(0.8);
  }
  // Launches, is offered the prompt and answers it with its low or high button, which closes it.
  void RateFromTheLaunch(bool low) {
    SkipLessons();
    ASSERT_TRUE(Launch());
    Offer();
    UIPopupRating* prompt = Prompt();
    ASSERT_NE(prompt, nullptr);
    ASSERT_TRUE(player().Press((low ? prompt->_lowStarButton : prompt->_highStarButton)->gameObject()));
    player().Wait(0.8);
    EXPECT_EQ(Current(), "");
  }
  static int Skips() { return UserDataManager::data.skipRateCount; }
  static bool Rated() { return UserDataManager::data.isRated; }

  static std::vector<std::string> OutboxMails() {
    std::vector<std::string> mails;
    const std::filesystem::path folder = std::filesystem::path(Engine::DataFolder::Path()) / Engine::DeviceBridge::kOutboxFolder;
    if (!std::filesystem::exists(folder)) return mails;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      std::ifstream in(entry.path(), std::ios::binary);
      std::ostringstream text;
      text << in.rdbuf();
      mails.push_back(text.str());
    }
    return mails;
  }
};

TEST_F(RatingRoadTest, ThreeDismissalsStopThePromptForGood) {
  SkipLessons();
  ASSERT_TRUE(Launch());
  for (int skips : {1, 2}) {
    Offer();
    ASSERT_NE(Prompt(), nullptr) << "offered at " << skips - 1 << " skips";
    TapOverlay();
    EXPECT_EQ(Current(), "");
    EXPECT_EQ(Skips(), skips);
    EXPECT_FALSE(Rated());
  }
  // The count is written with the next save: a relaunch keeps it, and the prompt comes once more.
  ASSERT_TRUE(Relaunch());
  EXPECT_EQ(Skips(), 2);
  Offer();
  ASSERT_NE(Prompt(), nullptr);
  TapOverlay();
  EXPECT_EQ(Skips(), 2);
  EXPECT_TRUE(Rated());

  ASSERT_TRUE(Relaunch());
  EXPECT_TRUE(Rated());
  Offer();
  EXPECT_EQ(Current(), "") << "never offered again";
  EXPECT_TRUE(Popups().IsPopupDisable());
}

TEST_F(RatingRoadTest, ClosingAnotherPopupLeavesTheCountersAlone) {
  SkipLessons();
  ASSERT_TRUE(Launch());
  ASSERT_TRUE(player().Press(Header().settings->gameObject()));
  player().Wait(0.8);
  ASSERT_EQ(Current(), "Settings");
  ASSERT_TRUE(player().Press(Popups().CloseButton->gameObject()));
  player().Wait(0.8);
  EXPECT_EQ(Current(), "");
  EXPECT_EQ(Skips(), 0);
  EXPECT_FALSE(Rated());
}

TEST_F(RatingRoadTest, ALowRatingOpensTheFeedbackMailAndKeepsThePromptEligible) {
  RateFromTheLaunch(true);
  EXPECT_TRUE(Popups().IsPopupDisable()) << "nothing is left to hold the screen";

  const std::vector<std::string> mails = OutboxMails();
  ASSERT_EQ(mails.size(), 1u);
  const std::string& mail = mails[0];
  EXPECT_NE(mail.find("\r\nTo: support@halvex.example\r\n"), std::string::npos) << mail;
  EXPECT_NE(mail.find("\r\nSubject: Feedback Pyrelt\r\n"), std::string::npos) << mail;
  // The body ends lines with spaces, which mail transport may strip, so it travels quoted-printable:
  // "Silahkan sampaikan pendapatmu ... ", a line of one space, an empty line, 15 "=".
  EXPECT_NE(mail.find("\r\nContent-Transfer-Encoding: quoted-printable\r\n"), std::string::npos) << mail;
  EXPECT_EQ(mail.substr(mail.find("\r\n\r\n") + 4),
            "Silahkan sampaikan pendapatmu ...=20\r\n=20\r\n\r\n=3D=3D=3D=3D=3D=3D=3D=3D=3D=3D=3D=3D=3D=3D=3D\r\n");
  EXPECT_TRUE(Engine::Application::OpenedURLs().empty()) << "no store page for a low rating";

  EXPECT_EQ(Skips(), 0);
  EXPECT_FALSE(Rated());
  ASSERT_TRUE(Relaunch());
  Offer();
  EXPECT_NE(Prompt(), nullptr) << "offered again at the next qualifying rank";
}

TEST_F(RatingRoadTest, AHighRatingOpensTheStorePageAndEndsThePrompt) {
  RateFromTheLaunch(false);
  EXPECT_EQ(Engine::Application::OpenedURLs(),
            std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.halvex.vadozu.pyrel"});
  EXPECT_TRUE(OutboxMails().empty());
  EXPECT_TRUE(Rated());

  ASSERT_TRUE(Relaunch());
  EXPECT_TRUE(Rated());
  Offer();
  EXPECT_EQ(Current(), "");
}

}  // namespace
