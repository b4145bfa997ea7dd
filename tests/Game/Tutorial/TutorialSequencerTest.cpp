// The sequencer, the spotlight and the guide's dialogue on the lessons' own canvas, with scripts
// written for the case and one interface element to highlight: taps count only on the highlight,
// the guide types at its pace, a step that cannot run is skipped, and a lesson whose highlighted
// element goes away is given up so that saves resume and it runs again later.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Engine/Backend/Headless/ScriptedPlayer.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Screen.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIDriver.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/UserData/UserDataManager.h"
#include "Game/Art/GameArt.h"
#include "Game/Tutorial/TutorialDialoguer.h"
#include "Game/Tutorial/TutorialMain.h"
#include "Game/Tutorial/TutorialSpotlight.h"
#include "Game/Tutorial/TutorialSpotlightable.h"
#include "Game/Tutorial/TutorialTemplates.h"
#include "Game/UserData/UserDataManager.h"
#include "tests/Game/Database/DatabaseTestTables.h"

namespace {

namespace P = Halvex::Vadozu::Pyrel;
using P::Tutorial::TutorialMain;
using P::Tutorial::TutorialMarker;
using P::Tutorial::TutorialPhase;
using P::Tutorial::TutorialSpotlight;
using P::Tutorial::TutorialSpotlightable;
using P::UserData::UserDataManager;

// 40 characters.
constexpr const char* kLine = "Ketuk tombol hijau untuk membuka kamar!!";

// Base for cases that run real scripts through the lessons' canvas with simulated touches. The
// order is Script, then Build, then StartTutorial: Build loads the database, so a script has to be
// written before it. Cases that only exercise the spotlight call Build alone and add highlights
// themselves.
class TutorialSequencerTest : public DatabaseTesting::DatabaseFixture {
 protected:
  TutorialSequencerTest() : player_(runtime(), backend_, clock_) {
    // Fixes the coordinates the cases tap: {540, 960} is the middle of the screen and {50, 50}
    // lies near a corner, away from both buttons.
    Engine::Screen::SetSize(1080, 1920);
    ShipWith({});
    UserDataManager::data = {};
    // Hands the framework the address of the same static data the cases change, so that Save and
    // Stored deal with one progress.
    Halvex::Framework::Core::QVR::UserData().Init(&UserDataManager::data);
    // The flag is static, so it is cleared on both sides of a case: a lesson still running when a
    // case ends could otherwise leave the next one paused.
    TutorialMain::isPaused = false;
  }
  ~TutorialSequencerTest() override { TutorialMain::isPaused = false; }

  // Ships `steps` ({phase, value} objects) as the script of `marker`.
  void Script(TutorialMarker marker, const std::string& steps) {
    // The marker's number leads the file name: FirstUnlock, which is 0, becomes "0.Lesson.json".
    // The steps go in as raw JSON, so the caller supplies the commas between objects but no outer
    // brackets.
    WriteResource("Data/Tutorial Event/" + std::to_string(static_cast<int>(marker)) + ".Lesson.json",
                  R"({"contents":[)" + steps + "]}");
  }

  // The lessons' canvas over a canvas with two buttons; "Unlock" is registered on the first.
  void Build() {
    database_.LoadDatabase();
    P::Art::GameArt::RegisterAll();
    Engine::GameObject::Create("EventSystem").AddComponent<Engine::EventSystem>();
    P::Tutorial::TutorialTemplates::RegisterAll();
    // The canvas can be instantiated by path only after the templates are registered just above.
    lesson_ = Engine::Instantiate(std::string(P::Tutorial::TutorialTemplates::CANVAS_PATH)).GetComponent<TutorialMain>();
    Engine::GameObject& canvas = Engine::GameObject::Create("Game Canvas");
    Engine::RectTransform::Of(canvas);
    canvas.AddComponent<Engine::Canvas>().SetRenderMode(Engine::RenderMode::ScreenSpaceOverlay);
    // The buttons sit 1000 units apart and are 120 high, so they never overlap and a tap on one
    // cannot land on the other.
    target_ = &Button("Unlock Button", canvas, {0, -500});
    other_ = &Button("Other Button", canvas, {0, 500});
    // The counter hangs on the registered action, not on the button's own onClick, so clicks_
    // counts only taps that went through the highlight.
    target_->gameObject().AddComponent<TutorialSpotlightable>().Register(TutorialSpotlightable::UNLOCK, [this] { ++clicks_; });
    // Lets the new objects go through a frame before a case asks for their screen positions or
    // starts a lesson.
    StepFrame();
  }

  // Makes a 300 by 120 button placed relative to its parent; a child at {0, 0} therefore lies
  // right on top of its parent, which several cases use.
  Engine::Button& Button(const std::string& name, Engine::GameObject& parent, Engine::Vector2 at) {
    Engine::GameObject& object = Engine::GameObject::Create(name, &parent.transform());
    Engine::RectTransform& rect = Engine::RectTransform::Of(object);
    rect.SetSizeDelta({300, 120});
    rect.SetAnchoredPosition(at);
    Engine::Button& button = object.AddComponent<Engine::Button>();
    button.SetTargetGraphic(&object.AddComponent<Engine::Image>());
    return button;
  }

  TutorialSpotlight& Spotlight() { return *lesson_->spotlighter.Get(); }
  // Dereferences the result unchecked, so pass only objects that have a place on the screen.
  Engine::Vector2 CentreOf(Engine::GameObject& object) { return *Engine::UIDriver::ScreenCenter(object); }
  std::string Typed() { return lesson_->dialoguer->dialogue->text(); }
  // What the game's saved progress holds in the store now.
  static std::string Stored() {
    // Returns the raw saved text, so a case can tell what was really written from what the game
    // merely holds in memory.
    return Engine::PlayerPrefs::GetString(std::string(Halvex::Framework::UserData::UserDataManager::KEYWORD));
  }

  // Bound before the constructor body runs, but its tables are loaded only in Build, which leaves
  // a case time to write its scripts.
  P::Database::DatabaseMain& database_ = AddDatabase();
  Engine::ScriptedPlayer player_;
  TutorialMain* lesson_ = nullptr;
  Engine::Button* target_ = nullptr;
  Engine::Button* other_ = nullptr;
  int clicks_ = 0;
};

TEST_F(TutorialSequencerTest, OnlyPressAndReleaseOnTheHighlightCountAndTheThirdEndsTheStep) {
  Script(TutorialMarker::FirstUnlock, R"({"phase":1,"value":"Unlock"},{"phase":3,"value":"3"})");
  Build();
  lesson_->StartTutorial(TutorialMarker::FirstUnlock);
  ASSERT_TRUE(lesson_->onProgress);
  // The highlight step needs no tap and has already passed within StartTutorial; the lesson now
  // waits on its second step.
  ASSERT_EQ(lesson_->currentContent()->phase, TutorialPhase::TapSpotlight);
  ASSERT_NE(Spotlight().LastCopy(), nullptr);

  // Elsewhere on the overlay, on another button, or pressed on the highlight and lifted off it.
  player_.TapScreen(CentreOf(other_->gameObject()));
  player_.TapScreen({50, 50});
  // Presses on the highlight and releases at the corner: the press alone must not count as a tap.
  player_.Swipe(CentreOf(*Spotlight().LastCopy()), {50, 50}, 3);
  EXPECT_EQ(clicks_, 0);
  EXPECT_TRUE(lesson_->onProgress);

  for (int tap = 1; tap <= 3; ++tap) {
    // The copy is looked up anew before each tap. After the third there is none left, as the
    // lesson's end clears the highlights.
    player_.TapScreen(CentreOf(*Spotlight().LastCopy()));
    EXPECT_EQ(clicks_, tap) << "each tap runs the element's action";
  }
  EXPECT_FALSE(lesson_->onProgress);
  EXPECT_TRUE(TutorialMain::IsCompleteTutorial(TutorialMarker::FirstUnlock));
  EXPECT_TRUE(Spotlight().lastSpotlights.empty()) << "the highlight goes with the lesson";
}

TEST_F(TutorialSequencerTest, TheGuideTypesAtItsPaceAndThePressThatSkipsDoesNotAlsoGoOn) {
  // Three lines are needed: the first is typed to its end, the second is cut short by a tap, and
  // the third gives the last tap somewhere to go.
  Script(TutorialMarker::FirstUnlock, std::string(R"({"phase":0,"value":")") + kLine + R"("},{"phase":0,"value":")" + kLine +
                                          R"("},{"phase":0,"value":"Sampai jumpa!"})");
  Build();
  lesson_->StartTutorial(TutorialMarker::FirstUnlock);
  // 0.015 s a character: the 40th shows 0.585 s after the first.
  player_.Wait(0.55);
  // At 0.55 s about 37 of the 40 characters show (0.55 / 0.015 is 36.7, plus the first at once).
  // Another 0.05 s makes 0.60 s, past the 0.585 s the full line takes.
  EXPECT_LT(Typed().size(), 40u);
  EXPECT_FALSE(lesson_->dialoguer->isWaitingForTap());
  player_.Wait(0.05);
  EXPECT_EQ(Typed(), kLine);
  EXPECT_TRUE(lesson_->dialoguer->isWaitingForTap());
  player_.TapScreen({540, 960});
  EXPECT_EQ(lesson_->step(), 1);

  // A tap while the second line types shows it whole and stays on it; the next tap goes on.
  player_.Wait(0.1);
  // Only about 7 characters can show after 0.1 s, so the coming tap surely lands while the line is
  // still being typed.
  ASSERT_LT(Typed().size(), 40u);
  player_.TapScreen({540, 960});
  EXPECT_EQ(Typed(), kLine);
  EXPECT_EQ(lesson_->step(), 1);
  // Waiting without a tap proves that the press which completed the line was used up and does not
  // move the lesson on later.
  player_.Wait(0.5);
  EXPECT_EQ(lesson_->step(), 1);
  player_.TapScreen({540, 960});
  EXPECT_EQ(lesson_->step(), 2);
}

TEST_F(TutorialSequencerTest, AStepThatCannotRunIsLoggedAndSkippedAndTheLessonEnds) {
  // "Rank" is one of the game's targets, but nothing registered it in this scene.
  Script(TutorialMarker::FirstUnlock,
         R"({"phase":1,"value":"Rank"},{"phase":3,"value":"1"},{"phase":7,"value":"0,0,0"},{"phase":0,"value":"Halo!"})");
  Build();
  // One missing target fails three steps in a row: without the highlight of step 0 there is
  // nothing for step 1 to tap or for step 2 to point at. They are passed over inside this call, so
  // the lesson already stands at step 3 when it returns.
  lesson_->StartTutorial(TutorialMarker::FirstUnlock);
  ASSERT_TRUE(lesson_->onProgress);
  EXPECT_EQ(lesson_->step(), 3) << "on to the dialogue";
  EXPECT_TRUE(log_.Contains("Tutorial FirstUnlock step 0: \"Rank\" is not registered; the step is skipped"));
  EXPECT_TRUE(log_.Contains("Tutorial FirstUnlock step 1: nothing is highlighted to tap; the step is skipped"));
  EXPECT_TRUE(log_.Contains("Tutorial FirstUnlock step 2: no highlight to point at; the step is skipped"));
  ASSERT_TRUE(player_.WaitUntil([this] { return lesson_->dialoguer->isWaitingForTap(); }, 2.0));
  player_.TapScreen({540, 960});
  EXPECT_FALSE(lesson_->onProgress);
  // Skipped steps do not stop the lesson from counting as completed; a script with a bad step must
  // not trap the player.
  EXPECT_TRUE(TutorialMain::IsCompleteTutorial(TutorialMarker::FirstUnlock));
}

// The two ways an element can go away: its object is gone, or it still exists but is inactive.
// Both have to end in the same state.
struct LostTargetCase {
  const char* name;
  bool destroy;  // else hidden and never shown again
};

class TutorialLostTargetTest : public TutorialSequencerTest, public ::testing::WithParamInterface<LostTargetCase> {};

TEST_P(TutorialLostTargetTest, IsGivenUpSoThatSavesResumeAndRunsAgainWhenTriggered) {
  Script(TutorialMarker::FirstUnlock, R"({"phase":1,"value":"Unlock"},{"phase":4,"value":"true"},{"phase":3,"value":"1"},)"
                                      R"({"phase":4,"value":"false"})");
  Build();
  lesson_->StartTutorial(TutorialMarker::FirstUnlock);
  ASSERT_TRUE(lesson_->onProgress);
  // The lesson now waits for the tap in its third step. Once the target is lost, the closing
  // "false" step is never reached, so giving up has to clear the pause itself.
  ASSERT_TRUE(TutorialMain::isPaused);
  // A recognisable amount to search for in the saved text: it must be lacking while the lesson
  // runs and present after it is given up.
  UserDataManager::data.money = 777;
  UserDataManager::Save(false);
  EXPECT_EQ(Stored().find("\"money\":777"), std::string::npos) << "saves wait while the lesson runs";

  if (GetParam().destroy) {
    Engine::Object::Destroy(target_->gameObject());
  } else {
    target_->gameObject().SetActive(false);
  }
  // Half a second beyond the limit, so that the lesson has surely noticed the loss and given up.
  player_.Wait(TutorialMain::LOST_TARGET_SECONDS + 0.5);
  EXPECT_FALSE(lesson_->onProgress);
  EXPECT_FALSE(TutorialMain::isPaused) << "the economy runs again";
  // The key is removed rather than left at false: a false entry would mean the lesson is still
  // pending, and true that it is done.
  EXPECT_FALSE(UserDataManager::data.tutorial.contains(0)) << "the lesson is not completed, and triggers afresh";
  EXPECT_FALSE(lesson_->overlay->activeInHierarchy());
  EXPECT_TRUE(Spotlight().lastSpotlights.empty());
  UserDataManager::Save(false);
  EXPECT_NE(Stored().find("\"money\":777"), std::string::npos) << "saves resume: " << Stored().substr(0, 200);

  // Triggered again with its element back in place, it runs from its first step.
  Engine::Button& again = Button("Unlock Again", other_->gameObject(), {0, 0});
  again.gameObject().AddComponent<TutorialSpotlightable>().Register(TutorialSpotlightable::UNLOCK, [this] { ++clicks_; });
  lesson_->StartTutorial(TutorialMarker::FirstUnlock);
  ASSERT_TRUE(lesson_->onProgress);
  // One tap is enough for the whole script: the steps before it ran on start, and the closing step
  // runs right after it, which completes the lesson.
  player_.TapScreen(CentreOf(*Spotlight().LastCopy()));
  EXPECT_EQ(clicks_, 1);
  EXPECT_TRUE(TutorialMain::IsCompleteTutorial(TutorialMarker::FirstUnlock));
}

INSTANTIATE_TEST_SUITE_P(Cases, TutorialLostTargetTest,
                         ::testing::Values(LostTargetCase{"Destroyed", true}, LostTargetCase{"HiddenForGood", false}),
                         [](const ::testing::TestParamInfo<LostTargetCase>& info) { return std::string(info.param.name); });

// No room exists in this scene, so the lesson cannot be prepared. It must cancel within the start
// call and drop its marker, leaving a later trigger free to start it afresh.
TEST_F(TutorialSequencerTest, AStaffLessonWithoutARoomToStaffIsCancelledAndLeftToBeTriggeredAgain) {
  // Scripts are found by their place in the folder, so every lesson up to the staff one has one.
  for (int marker = 0; marker <= static_cast<int>(TutorialMarker::FirstStaff); ++marker) {
    Script(static_cast<TutorialMarker>(marker), R"({"phase":0,"value":"Halo!"})");
  }
  Build();
  lesson_->StartTutorial(TutorialMarker::FirstStaff);
  EXPECT_FALSE(lesson_->onProgress);
  EXPECT_FALSE(UserDataManager::data.tutorial.contains(static_cast<int>(TutorialMarker::FirstStaff)));
  EXPECT_FALSE(lesson_->overlay->activeInHierarchy());
}

TEST_F(TutorialSequencerTest, ASecondTargetOfAnIdReplacesTheFirstAndOnlyTheLastCopyTakesTaps) {
  Build();
  Engine::GameObject& second = Button("Second Unlock", other_->gameObject(), {0, 0}).gameObject();
  // Registered without an action, since this case checks only which element is copied and where
  // taps count.
  second.AddComponent<TutorialSpotlightable>().Register(TutorialSpotlightable::UNLOCK);
  // Lies 300 units below the second button, more than their height of 120, so the centre of one
  // copy is never inside the other.
  Engine::GameObject& bar = Button("Bar", other_->gameObject(), {0, -300}).gameObject();
  bar.AddComponent<TutorialSpotlightable>().Register(TutorialSpotlightable::ROOM_BAR);

  ASSERT_TRUE(Spotlight().AddSpotlight(TutorialSpotlightable::UNLOCK));
  // The name shows which element was copied: the later registration won over the button Build had
  // registered under the same id.
  EXPECT_EQ(Spotlight().LastCopy()->Name(), "Second Unlock(Clone)");
  const Engine::Vector2 first = CentreOf(*Spotlight().LastCopy());
  EXPECT_EQ(first, CentreOf(second)) << "the copy stands where its element does";
  ASSERT_TRUE(Spotlight().AddSpotlight(TutorialSpotlightable::ROOM_BAR));
  EXPECT_FALSE(Spotlight().IsRaycasted(first)) << "an earlier copy still shows but takes no tap";
  EXPECT_TRUE(Spotlight().IsRaycasted(CentreOf(bar)));
  // An unknown id is reported by the return value, which is what lets a lesson skip the step.
  EXPECT_FALSE(Spotlight().AddSpotlight("Nothing"));
}

TEST_F(TutorialSequencerTest, TheCopyFollowsItsElementAndTheActionButtonsCopyTakesItsNewSize) {
  Build();
  Engine::GameObject& action = Button("Action", other_->gameObject(), {0, 0}).gameObject();
  action.AddComponent<TutorialSpotlightable>().Register(TutorialSpotlightable::ACTION);
  ASSERT_TRUE(Spotlight().AddSpotlight(TutorialSpotlightable::UNLOCK));
  // Taken before the next highlight is added, because LastCopy then moves on to the newer copy
  // while this one stays alive.
  Engine::GameObject& unlockCopy = *Spotlight().LastCopy();
  ASSERT_TRUE(Spotlight().AddSpotlight(TutorialSpotlightable::ACTION));
  Engine::GameObject& actionCopy = *Spotlight().LastCopy();

  Engine::RectTransform::Of(action).SetSizeDelta({500, 160});
  // Moves only the parent. The action button's own anchored position stays {0, 0}, so its copy
  // must follow the place on screen and not just the local offset.
  Engine::RectTransform::Of(other_->gameObject()).SetAnchoredPosition({100, 400});
  // The same kind of change on the other element, as a contrast: its copy must stay at 300 by 120
  // although the element is now 400 by 200.
  Engine::RectTransform::Of(target_->gameObject()).SetSizeDelta({400, 200});
  // The copies catch up with their elements during a frame, so the checks have to come after one.
  StepFrame();
  EXPECT_EQ(Engine::RectTransform::Of(actionCopy).sizeDelta(), (Engine::Vector2{500, 160}));
  EXPECT_EQ(CentreOf(actionCopy), CentreOf(action)) << "moved with its element";
  EXPECT_EQ(Engine::RectTransform::Of(unlockCopy).sizeDelta(), (Engine::Vector2{300, 120})) << "keeps the size it was copied at";
}

}  // namespace
