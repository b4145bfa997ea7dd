// The back key over the popup manager: it closes the current popup when it may be closed and
// offers to quit when no popup is up, and does nothing while the offline earnings, a lesson or a
// popup's own animation hold the screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Animation.h"
#include "Engine/Render/AnimationClip.h"
#include "Engine/Storage/Resources.h"
#include "Game/Shell/BackButtonHandler.h"
#include "Game/Times/TimesMain.h"
#include "Game/Tutorial/TutorialMain.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempFolder.h"

namespace {

using Halvex::Vadozu::Pyrel::Shell::BackButtonHandler;
using Halvex::Vadozu::Pyrel::Times::TimesMain;
using Halvex::Vadozu::Pyrel::Tutorial::TutorialMain;
using Halvex::Vadozu::Pyrel::UI::Popop::UIPopupMain;

// Length of every stub clip. The tests step twice this, 0.5 s, to let a show or hide animation run
// out before they go on.
constexpr float kClipSeconds = 0.25f;

// One row feeds both a registered template and a JSON record. The id is pasted into the JSON
// unescaped, so it must hold no quote or backslash.
struct PopupRecord {
  std::string id;
  bool hasCloseButton;
};
const std::vector<PopupRecord> kPopups = {
    {"Plain", false}, {"With Close", true}, {"Offline Earning", true}, {"Quit Game", false}};

class BackButtonHandlerTest : public Testing::EngineFixture {
 protected:
  // Puts the resource root, the templates and the record file in place before the popup manager is
  // created, so that it finds them whenever it loads them.
  BackButtonHandlerTest() {
    Engine::Resources::SetRoots({resources_.Path()});
    std::string records;
    for (const PopupRecord& popup : kPopups) {
      const std::string path = "Popups/" + popup.id;
      // The lambda captures nothing, so the registered builder does not depend on the loop's
      // variables, which are gone by the time a popup is built.
      Engine::ObjectTemplate::Register(path, [](Engine::GameObject& root) {
        auto& animation = root.AddComponent<Engine::Animation>();
        for (const char* clip : {"pop_show", "pop_show_s", "pop_hide", "pop_quick_hide"}) {
          animation.AddClip(std::make_shared<Engine::AnimationClip>(clip, kClipSeconds));
        }
      });
      // The comma goes before every record but the first, when the string is still empty. "Plain"
      // gives the prefab "Popups/Plain" and the flag false.
      records += std::string(records.empty() ? "" : ",") + R"({"Id":")" + popup.id + R"(","Prefab":")" + path +
                 R"(","HasCloseButton":)" + (popup.hasCloseButton ? "true" : "false") + R"(,"closePosition":{"x":0,"y":0}})";
    }
    const std::filesystem::path file = resources_.File("Data/UIPopup/PopupDatas.json");
    // An output stream creates no missing folders; without this the write would fail silently.
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the components below exist.
    std::ofstream(file) << R"({"_popupDatas":[)" + records + "]}";
    tutorial_ = &Engine::GameObject::Create("Tutorial").AddComponent<TutorialMain>();
    popup_ = &Engine::GameObject::Create("Popups").AddComponent<UIPopupMain>();
    back_ = &Engine::GameObject::Create("Back").AddComponent<BackButtonHandler>();
    TimesMain::hasCollectOffline = true;
    StepFrame();
  }
  // The template registry outlives the fixture, so each path registered by the constructor is
  // taken out again for the next test.
  ~BackButtonHandlerTest() override {
    for (const PopupRecord& popup : kPopups) Engine::ObjectTemplate::Unregister("Popups/" + popup.id);
  }

  // Press and release go into separate frames, so the key is up again before the next case presses
  // it.
  void PressBack() {
    Engine::Input::Post(Engine::InputEvent::KeyDown(Engine::KeyCode::Escape));
    StepFrame();
    Engine::Input::Post(Engine::InputEvent::KeyUp(Engine::KeyCode::Escape));
    StepFrame();
  }

  Testing::TempFolder resources_{"back-popups"};
  TutorialMain* tutorial_ = nullptr;
  UIPopupMain* popup_ = nullptr;
  BackButtonHandler* back_ = nullptr;
};

TEST_F(BackButtonHandlerTest, TheKeyClosesWhatMayBeClosedAndOffersToQuitOtherwise) {
  // The defaults describe a screen on which nothing holds the key back. `after` is the popup
  // expected to be current once the key was pressed, empty for none.
  struct Case {
    const char* name;
    std::optional<std::string> shown;
    bool closeable = true;
    bool settled = true;
    bool lesson = false;
    bool offlineHandled = true;
    bool availableToQuit = true;
    std::optional<std::string> after;
  };
  const std::vector<Case> cases = {
      {"a closeable popup closes", "Plain", true, true, false, true, true, std::nullopt},
      {"a popup still showing stays", "Plain", true, false, false, true, true, "Plain"},
      {"a forced popup without its own close button stays", "Plain", false, true, false, true, true, "Plain"},
      {"a forced popup with a close button closes", "With Close", false, true, false, true, true, std::nullopt},
      {"the offline earnings stay", "Offline Earning", true, true, false, true, true, "Offline Earning"},
      {"during a lesson nothing happens", "Plain", true, true, true, true, true, "Plain"},
      {"before the offline earnings nothing happens", "Plain", true, true, false, false, true, "Plain"},
      {"no popup: the quit dialog", std::nullopt, true, true, false, true, true, "Quit Game"},
      {"no popup while one still fades out: nothing", std::nullopt, true, true, false, true, false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the previous case left: the third, for one, ends with "Plain" still up and
    // closing forbidden.
    popup_->isCloseable = true;
    popup_->ShowPopUp(false, false, false, std::nullopt);
    StepSeconds(kClipSeconds * 2);
    if (c.shown) {
      popup_->ShowPopUp(true, true, false, *c.shown);
      // An unsettled case skips this wait, so the key arrives while the 0.25 s show clip is still
      // running.
      if (c.settled) StepSeconds(kClipSeconds * 2);
    }
    // The case's flags are set only now, so that showing the popup and waiting for it run under
    // the permissive values.
    popup_->isCloseable = c.closeable;
    tutorial_->onProgress = c.lesson;
    TimesMain::hasCollectOffline = c.offlineHandled;
    back_->availableToQuit = c.availableToQuit;
    PressBack();
    EXPECT_EQ(popup_->lastPopop, c.after);
    // Back to the permissive values for the next case's setup; the offline flag is static and
    // would even carry over into other tests.
    tutorial_->onProgress = false;
    TimesMain::hasCollectOffline = true;
  }
}

TEST_F(BackButtonHandlerTest, ClosingAPopupHoldsTheQuitOfferUntilThePopupHasGone) {
  popup_->ShowPopUp(true, true, false, std::string("Plain"));
  StepSeconds(kClipSeconds * 2);
  // No frame runs between this call and the check, so the flag has to drop within the call itself
  // and not in a later update.
  popup_->ShowPopUp(false, false, false, std::nullopt);
  EXPECT_FALSE(back_->availableToQuit);
}

}  // namespace
