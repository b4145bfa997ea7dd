/*
 * Checks how lesson calls turn into stored markers, analytics funnels and popup state, with
 * TutorialMain driven directly rather than through taps. A marker lives in the static user data
 * under its integer value: an absent key means not triggered, false means triggered and true means
 * completed. The cases compare the whole marker map, so an extra entry fails them as surely as a
 * lacking one. User data and the skip switch are static, so the fixture clears the data before
 * each case and the switch after it.
 */
#include "Game/Tutorial/TutorialMain.h"

#include <gtest/gtest.h>

#include <ostream>
#include <map>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Framework/Package/Analytic/MonetisationFixture.h"
#include "Game/Analytics/AnalyticsMain.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UserData/UserDataManager.h"
#include "Game/Vorn/VornModifier.h"

namespace {

using Halvex::Vadozu::Pyrel::Analytics::AnalyticsMain;
using Halvex::Vadozu::Pyrel::Tutorial::TutorialMain;
using Halvex::Vadozu::Pyrel::Tutorial::TutorialMarker;
using Halvex::Vadozu::Pyrel::UI::Popop::UIPopupMain;
using Halvex::Vadozu::Pyrel::UserData::UserDataManager;
using Halvex::Vadozu::Pyrel::Vorn::VornModifier;

class TutorialMainTest : public Testing::MonetisationFixture {
 protected:
  TutorialMainTest() {
    WriteEngineOnlyAnalytics(false);
    UserDataManager::data = {};
    Engine::GameObject::Create("Analytics").AddComponent<AnalyticsMain>();
    tutorial_ = &Engine::GameObject::Create("Tutorial").AddComponent<TutorialMain>();
    modifier_ = &Engine::GameObject::Create("Vorn").AddComponent<VornModifier>();
    popup_ = &Engine::GameObject::Create("Popups").AddComponent<UIPopupMain>();
    // Gives the new components their first frame before a case calls them.
    StepFrame();
  }
  // The switch is static and outlives the fixture: left true, it would make lessons started by
  // later cases in the same process complete at once.
  ~TutorialMainTest() override { TutorialMain::skipTutorial = false; }

  static std::map<int, bool> Markers() { return UserDataManager::data.tutorial; }

  TutorialMain* tutorial_ = nullptr;
  VornModifier* modifier_ = nullptr;
  UIPopupMain* popup_ = nullptr;
};

TEST_F(TutorialMainTest, AMarkerIsStoredOnceAsTriggered) {
  tutorial_->AddMarker(TutorialMarker::FirstStaff);
  EXPECT_EQ(Markers(), (std::map<int, bool>{{7, false}}));
  EXPECT_FALSE(TutorialMain::IsCompleteTutorial(TutorialMarker::FirstStaff));
  // Completes the lesson by hand, so the second AddMarker meets a true entry; writing false again
  // would make a finished lesson run once more.
  UserDataManager::data.tutorial[7] = true;
  tutorial_->AddMarker(TutorialMarker::FirstStaff);
  EXPECT_TRUE(TutorialMain::IsCompleteTutorial(TutorialMarker::FirstStaff)) << "a completed lesson stays completed";
}

struct CompletionCase {
  const char* name;
  TutorialMarker marker;
  // The entire map after completion, starting from empty: the finished lesson as true and, where
  // another follows directly, that one as false. FirstUnlock gives {0: true, 1: false}, while
  // FirstUpgrade ends the basic chain and gives only {3: true}.
  std::map<int, bool> expectedMarkers;
  std::vector<std::string> expectedFunnels;
};

// GoogleTest finds this by argument-dependent lookup and shows the case name in its output instead
// of the raw bytes of the struct.
void PrintTo(const CompletionCase& c, std::ostream* os) { *os << c.name; }

class TutorialMainCompletionTest : public TutorialMainTest, public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(TutorialMainCompletionTest, SavesTheLessonSendsItsFunnelAndMarksTheNext) {
  const CompletionCase& c = GetParam();
  // Set by hand because no lesson was started; otherwise the check that completion clears it would
  // pass without proving anything.
  tutorial_->onProgress = true;
  tutorial_->HasCompleteTutorial(c.marker);
  EXPECT_FALSE(tutorial_->onProgress);
  EXPECT_EQ(Markers(), c.expectedMarkers);
  EXPECT_EQ(SentEvents("ftue."), c.expectedFunnels);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TutorialMainCompletionTest,
    ::testing::Values(
        CompletionCase{"FirstUnlock", TutorialMarker::FirstUnlock, {{0, true}, {1, false}}, {"ftue.tutorialBasic.unlockRoom"}},
        CompletionCase{"FirstGacha", TutorialMarker::FirstGacha, {{1, true}, {2, false}}, {"ftue.tutorialBasic.gachaTenant"}},
        CompletionCase{"FirstCollect", TutorialMarker::FirstCollect, {{2, true}, {3, false}},
                       {"ftue.tutorialBasic.collectMoney"}},
        CompletionCase{"FirstUpgrade", TutorialMarker::FirstUpgrade, {{3, true}}, {"ftue.tutorialBasic.upgradeRoom"}},
        CompletionCase{"FirstMission", TutorialMarker::FirstMission, {{4, true}, {5, false}}, {}},
        CompletionCase{"FirstStaff", TutorialMarker::FirstStaff, {{7, true}}, {"ftue.tutorialStaff"}},
        CompletionCase{"FirstPrestige", TutorialMarker::FirstPrestige, {{6, true}}, {}}),
    [](const ::testing::TestParamInfo<CompletionCase>& info) { return std::string(info.param.name); });

TEST_F(TutorialMainTest, SkippingRunsTheBasicChainToItsEndAndRestoresTheBarSpeed) {
  TutorialMain::skipTutorial = true;
  // Stands for a bar slowed by a lesson. Skipping must bring it back to 1.0, or the game would go
  // on at a tenth of the speed.
  modifier_->SetBaseProgressSpeed(0.1f);
  tutorial_->StartTutorial(TutorialMarker::FirstUnlock);
  // The whole chain from 0 to 3 completes inside the one StartTutorial call, as no frame is
  // stepped in between.
  EXPECT_EQ(Markers(), (std::map<int, bool>{{0, true}, {1, true}, {2, true}, {3, true}}));
  EXPECT_EQ(modifier_->baseProgressSpeed(), 1.0f);
  EXPECT_EQ(SentEvents("ftue."),
            (std::vector<std::string>{"ftue.startTutorial", "ftue.tutorialBasic.unlockRoom", "ftue.tutorialBasic.gachaTenant",
                                      "ftue.tutorialBasic.collectMoney", "ftue.tutorialBasic.upgradeRoom"}));
}

TEST_F(TutorialMainTest, OnlyAFreshFirstLessonSendsTheStartFunnel) {
  // A false entry is what an interrupted first lesson leaves behind, so this start is a resumption
  // and must not count as a new player.
  UserDataManager::data.tutorial[0] = false;
  tutorial_->StartTutorial(TutorialMarker::FirstUnlock);
  tutorial_->StartTutorial(TutorialMarker::FirstGacha);
  EXPECT_TRUE(SentEvents("ftue.").empty());
  EXPECT_EQ(Markers(), (std::map<int, bool>{{0, false}, {1, false}}));
}

TEST_F(TutorialMainTest, ExecuteMarkedTutorialFindsTheFirstTriggeredLesson) {
  EXPECT_FALSE(tutorial_->ExecuteMarkedTutorial());
  // Lesson 0 is complete and passed over; lesson 5 is triggered but unfinished, which makes the
  // call return true.
  UserDataManager::data.tutorial = {{0, true}, {5, false}};
  EXPECT_TRUE(tutorial_->ExecuteMarkedTutorial());
}

TEST_F(TutorialMainTest, APendingPushRewardOpensWhenTheLastLessonEndsWithNoPopupUp) {
  popup_->queuedNotifKey = "gem";
  // FirstStaff suits this case because its completion marks no following lesson, leaving nothing
  // ahead of the reward.
  tutorial_->HasCompleteTutorial(TutorialMarker::FirstStaff);
  EXPECT_EQ(popup_->descriptionIndex, 1);
  EXPECT_FALSE(popup_->isCloseable);
}

TEST_F(TutorialMainTest, APendingPushRewardWaitsForAMarkedLesson) {
  popup_->queuedNotifKey = "gem";
  // One unfinished marker is enough to hold the reward back, even though the lesson that just
  // ended is a different one.
  UserDataManager::data.tutorial[5] = false;
  tutorial_->HasCompleteTutorial(TutorialMarker::FirstStaff);
  EXPECT_EQ(popup_->descriptionIndex, 0);
  EXPECT_TRUE(popup_->isCloseable);
}

}  // namespace
