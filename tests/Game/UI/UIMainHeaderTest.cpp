// The display's header: cloned once into the display, shown by the tutorial's progress, its
// buttons opening their popups, its money texts and the rank-up notice.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Render/Animation.h"
#include "Engine/Render/AnimationClip.h"
#include "Engine/Storage/Resources.h"
#include "Engine/UI/Button.h"
#include "Game/Camera/CameraSideNotification.h"
#include "Game/Mission/MissionManager.h"
#include "Game/Tutorial/TutorialMain.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UI/UIMain.h"
#include "Game/UI/UIMainTemplates.h"
#include "Game/UserData/UserDataManager.h"
#include "Game/Vorn/VornValueGetter.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempFolder.h"

namespace {

using Halvex::Vadozu::Pyrel::Camera::CameraSideNotification;
using Halvex::Vadozu::Pyrel::Tutorial::TutorialMain;
using Halvex::Vadozu::Pyrel::Tutorial::TutorialMarker;
using Halvex::Vadozu::Pyrel::UI::UIHeader;
using Halvex::Vadozu::Pyrel::UI::UIMain;
using Halvex::Vadozu::Pyrel::UI::UIMainTemplates;
using Halvex::Vadozu::Pyrel::UserData::UserDataManager;

// Init is tested here without ConfigureDisplay, so a test decides beforehand whether the display
// already owns a header and side arrows. The display is a member with its own initialiser, which
// runs before the constructor body, so the body can hang children under it.
class UIMainInitTest : public Testing::EngineFixture {
 protected:
  UIMainInitTest() {
    // The progress is static and outlives a test, so it is cleared before the display reads it.
    UserDataManager::data = {};
    // Init clones its widgets from registered templates, so registration has to come before any
    // call to it.
    UIMainTemplates::RegisterAll();
    // The canvas already holds its background and its bottom panel.
    Engine::GameObject::Create("Background", &display_.transform());
    // The order of these two children matters: the clones belong between them, which moves this
    // panel from index 1 to index 3.
    Engine::GameObject::Create("Bottom Panel", &display_.transform());
  }

  std::string ChildName(std::size_t index) const { return display_.transform().GetChild(index).gameObject().Name(); }
  // Counts headers for true and side arrows for false, searching below the display, so a second
  // clone is noticed even if it hangs somewhere other than among the direct children.
  std::size_t Count(bool headers) const {
    return headers ? display_.gameObject().GetComponentsInChildren<UIHeader>(true).size()
                   : display_.gameObject().GetComponentsInChildren<CameraSideNotification>(true).size();
  }

  UIMain& display_ = Engine::GameObject::Create("Main Canvas").AddComponent<UIMain>();
};

TEST_F(UIMainInitTest, TheHeaderAndTheSideArrowsAreClonedAsTheSecondAndThirdChild) {
  display_.Init();
  ASSERT_NE(display_.Header(), nullptr);
  ASSERT_TRUE(display_.CameraSideNotif);
  // Two children from the fixture plus two clones.
  ASSERT_EQ(display_.transform().childCount(), 4u);
  EXPECT_EQ(ChildName(0), "Background");
  // Comparing addresses checks the position and the identity at once: the child at index 1 is the
  // very header the display hands out.
  EXPECT_EQ(&display_.transform().GetChild(1), &display_.Header()->transform());
  EXPECT_EQ(&display_.transform().GetChild(2), &display_.CameraSideNotif->transform());
  EXPECT_EQ(ChildName(3), "Bottom Panel");
  for (const auto& icon : {display_.CameraSideNotif->leftIcon, display_.CameraSideNotif->rightIcon}) {
    ASSERT_TRUE(icon);
    EXPECT_NE(icon->gameObject().GetComponentInParent<Engine::Button>(), nullptr) << "each arrow is a button";
  }

  // A second Init must find both widgets in place; cloning again would make the counts 2.
  display_.Init();
  EXPECT_EQ(Count(true), 1u) << "Init runs once";
  EXPECT_EQ(Count(false), 1u);
}

TEST_F(UIMainInitTest, WidgetsTheSceneAlreadyHasAreKept) {
  // Both own widgets are appended after the bottom panel, so index 1 stays "Bottom Panel" unless
  // Init inserts a clone there.
  UIHeader& header = Engine::GameObject::Create("Own Header", &display_.transform()).AddComponent<UIHeader>();
  auto& arrows = Engine::GameObject::Create("Own Arrows", &display_.transform()).AddComponent<CameraSideNotification>();
  display_.SetHeader(&header);
  // Both widgets are handed over before Init, because Init fills in just what is missing.
  display_.CameraSideNotif = &arrows;
  display_.Init();
  EXPECT_EQ(display_.Header(), &header);
  EXPECT_EQ(display_.CameraSideNotif.Get(), &arrows);
  EXPECT_EQ(Count(true), 1u);
  EXPECT_EQ(Count(false), 1u);
  EXPECT_EQ(ChildName(1), "Bottom Panel") << "nothing moved";
}

struct VisibilityCase {
  const char* name;
  // A marker left out was never triggered, one with false was triggered but not completed, and one
  // with true is done.
  std::vector<std::pair<TutorialMarker, bool>> markers;
  bool skipTutorial;
  bool headerShown;
  bool rankShown;
};

void PrintTo(const VisibilityCase& c, std::ostream* os) { *os << c.name; }

class UIMainVisibilityTest : public Testing::EngineFixture, public ::testing::WithParamInterface<VisibilityCase> {};

TEST_P(UIMainVisibilityTest, TheFirstFrameShowsTheHeaderAndTheRankBlockByTheTutorialsDone) {
  UserDataManager::data = {};
  // The tutorial map is keyed by the marker's number, and indexing creates the entry, so false is
  // stored as a real entry and differs from an absent one.
  for (const auto& [marker, completed] : GetParam().markers) UserDataManager::data.tutorial[static_cast<int>(marker)] = completed;
  TutorialMain::skipTutorial = GetParam().skipTutorial;
  UIMain& display = Engine::GameObject::Create("Main Canvas").AddComponent<UIMain>();
  UIMainTemplates::ConfigureDisplay(display);
  display.Init();
  // Visibility is checked after one frame, not straight after Init.
  StepFrame();
  // The option is static, so it is put back before the first assertion: a failing ASSERT leaves
  // the body at once and would otherwise let the option leak into later tests.
  TutorialMain::skipTutorial = false;

  UIHeader* header = display.Header();
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->gameObject().activeSelf(), GetParam().headerShown);
  EXPECT_EQ(header->rankParent->gameObject().activeSelf(), GetParam().rankShown);
  EXPECT_EQ(header->rankAnim->Enabled(), GetParam().rankShown);
}

// The header needs FirstCollect completed, and the rank block needs FirstMission as well. The
// developer option shows both with no marker set at all.
INSTANTIATE_TEST_SUITE_P(
    Markers, UIMainVisibilityTest,
    ::testing::Values(VisibilityCase{"Fresh", {}, false, false, false},
                      VisibilityCase{"CollectOnlyTriggered", {{TutorialMarker::FirstCollect, false}}, false, false, false},
                      VisibilityCase{"CollectDone", {{TutorialMarker::FirstCollect, true}}, false, true, false},
                      VisibilityCase{"CollectAndMissionDone",
                                     {{TutorialMarker::FirstCollect, true}, {TutorialMarker::FirstMission, true}},
                                     false, true, true},
                      VisibilityCase{"SkippedByTheDeveloperOption", {}, true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A display configured from its templates beside a popup manager with "Settings" and "Mission".
class UIMainHeaderTest : public Testing::EngineFixture {
 protected:
  // The order matters: the resource root and the popup table must be in place before the popup
  // manager is created, and the display is configured and initialised last.
  UIMainHeaderTest() {
    UserDataManager::data = {};
    Engine::Resources::SetRoots({resources_.Path()});
    std::string records;
    for (const char* id : {"Settings", "Mission"}) {
      const std::string path = std::string("Tests/Popups/") + id;
      // Each popup's template carries a show and a hide clip under the names the popup animation
      // uses, so opening and closing can run without the real art.
      Engine::ObjectTemplate::Register(path, [](Engine::GameObject& root) {
        auto& animation = root.AddComponent<Engine::Animation>();
        for (const char* clip : {"pop_show", "pop_hide"}) animation.AddClip(std::make_shared<Engine::AnimationClip>(clip, 0.2f));
      });
      // The comma goes before each record but the first, which keeps the joined text a valid JSON
      // array.
      records += std::string(records.empty() ? "" : ",") + R"({"Id":")" + id + R"(","Prefab":")" + path +
                 R"(","HasCloseButton":false,"closePosition":{"x":0,"y":0}})";
    }
    const std::filesystem::path file = resources_.File("Data/UIPopup/PopupDatas.json");
    // An output stream does not create missing folders, so without this the table would silently
    // not be written.
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary: it is flushed and closed at the end of this statement, so the
    // file is complete before the popup manager exists.
    std::ofstream(file) << R"({"_popupDatas":[)" + records + "]}";
    popups_ = &Engine::GameObject::Create("Popups").AddComponent<Halvex::Vadozu::Pyrel::UI::Popop::UIPopupMain>();
    UIMainTemplates::ConfigureDisplay(display_);
    display_.Init();
  }

  // Valid after Init, which the constructor has already run; before that there may be no header to
  // dereference.
  UIHeader& header() const { return *display_.Header(); }

  Testing::TempFolder resources_{"hud-popups"};
  Halvex::Vadozu::Pyrel::UI::Popop::UIPopupMain* popups_ = nullptr;
  UIMain& display_ = Engine::GameObject::Create("Main Canvas").AddComponent<UIMain>();
};

TEST_F(UIMainHeaderTest, TheSettingsAndRankButtonsOpenTheirPopupsFromTheFirstFrameOn) {
  // Before the first frame the button has no listener, so the press leaves the last popup name
  // empty.
  header().settings->onClick().Invoke();
  EXPECT_FALSE(popups_->lastPopop) << "wired on the first frame";
  StepFrame();
  header().settings->onClick().Invoke();
  EXPECT_EQ(popups_->lastPopop, "Settings");
  EXPECT_TRUE(popups_->IsPopupActive("Settings"));
  StepSeconds(0.5);
  // Settings is dismissed, with time to animate before and after, so that the rank button is
  // pressed with no other popup in the way.
  popups_->ShowPopUp(false, false, false, std::nullopt);
  StepSeconds(0.5);
  header().rankButton->onClick().Invoke();
  EXPECT_EQ(popups_->lastPopop, "Mission");
  EXPECT_TRUE(popups_->IsPopupActive("Mission"));
}

using UIMainNoPopupTest = Testing::EngineFixture;

// This scene has no popup manager. The presses must neither crash nor log, and the frame after
// them gives work put off to the next step its chance to report an error.
TEST_F(UIMainNoPopupTest, TheButtonsDoNothingInASceneWithoutPopups) {
  UIMain& display = Engine::GameObject::Create("Main Canvas").AddComponent<UIMain>();
  UIMainTemplates::ConfigureDisplay(display);
  display.Init();
  StepFrame();
  display.Header()->settings->onClick().Invoke();
  display.Header()->rankButton->onClick().Invoke();
  StepFrame();
  EXPECT_TRUE(log_.OfType(Engine::LogType::Error).empty());
  EXPECT_TRUE(log_.OfType(Engine::LogType::Exception).empty());
}

TEST_F(UIMainHeaderTest, TheFrameStepWritesTheMoneyAndTheIncomePerSecond) {
  auto& value = Engine::GameObject::Create("Value").AddComponent<Halvex::Vadozu::Pyrel::Vorn::VornValueGetter>();
  struct Case {
    double money;
    double income;
    const char* moneyText;
    const char* incomeText;
  };
  // Amounts below a thousand are written plain; 12340 becomes 12.34 with the thousands suffix and
  // 1500000 becomes 1.50 with the millions suffix, both with two decimals.
  for (const Case& c : std::vector<Case>{{250, 12, "250", "12/detik"}, {12340, 1500000, "12.34 rb", "1.50 jt/detik"}, {0, 0, "0", "0/detik"}}) {
    UserDataManager::data.money = c.money;
    value.SetActiveDps(c.income);
    // A passive income of 7 is set again on each pass. It must not reach the text, which reads 12
    // and not 19 in the first case, and the frame step must set it back to 0.
    value.SetPassiveDps(7);
    display_.UpdatePerFrame();
    EXPECT_EQ(header().money->text(), c.moneyText);
    EXPECT_EQ(header().moneyPerSecond->text(), c.incomeText);
    EXPECT_EQ(value.passiveDps(), 0) << "the rooms add the passive income up again";
  }
}

struct RankCase {
  // May lie past the last row of the rank table.
  int level;
  int completed;
  bool notice;
};

TEST_F(UIMainHeaderTest, TheRankUpNoticeShowsExactlyWhenTheRanksClaimsReachItsRequirement) {
  auto& missions = Engine::GameObject::Create("Missions").AddComponent<Halvex::Vadozu::Pyrel::Mission::MissionManager>();
  // The second number of a row is the claims its rank requires: 2 at level 0 and 3 at level 1.
  missions.rank.Init({{0, 2, 3}, {1, 3, 4}});
  StepFrame();
  // Level 7 is past the table: it reads the last row and needs 3.
  for (const RankCase& c : std::vector<RankCase>{{0, 1, false}, {0, 2, true}, {0, 5, true}, {1, 2, false}, {1, 3, true},
                                                 {7, 2, false}, {7, 3, true}, {0, -1, false}}) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " completed " << c.completed);
    UserDataManager::data.rank->level = c.level;
    UserDataManager::data.rank->completedCount = c.completed;
    // The cases share one display and switch the notice on and off in turn, so a state left over
    // from the case before is caught. For example, level 1 with 2 claims needs 3 and must clear
    // the notice that level 0 with 5 claims had raised.
    display_.CheckForRankNotification();
    EXPECT_EQ(header().rankNotification->activeSelf(), c.notice);
    EXPECT_EQ(header().rankBacklight->activeSelf(), c.notice);
    EXPECT_EQ(header().rankGlow->activeSelf(), c.notice);
  }
}

TEST_F(UIMainHeaderTest, TheRankBlockGlowsWhileTheNoticeShowsAndIdlesOtherwise) {
  // Both markers are needed: without them the first frame hides the rank block and disables the
  // animation that is queried below.
  UserDataManager::data.tutorial[static_cast<int>(TutorialMarker::FirstCollect)] = true;
  UserDataManager::data.tutorial[static_cast<int>(TutorialMarker::FirstMission)] = true;
  StepFrame();
  // The notice is set directly here, so the claims in the progress play no part.
  display_.ShowRankNotification(true);
  EXPECT_TRUE(header().rankAnim->IsPlaying("rank_glow"));
  display_.ShowRankNotification(false);
  EXPECT_TRUE(header().rankAnim->IsPlaying("rank_idle"));
  // Idle has to replace the glow, not play beside it.
  EXPECT_FALSE(header().rankAnim->IsPlaying("rank_glow"));
  EXPECT_FALSE(header().rankGlow->activeSelf());
}

}  // namespace
