// The back key on the stack of interface objects, pressed through the input path.
#include "Framework/Package/UI/UIObjectHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Backend/Headless/ScriptedPlayer.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Framework/Package/UI/UIManager.h"
#include "Framework/Package/UI/UIStack.h"
#include "tests/support/EngineFixture.h"

namespace {

using Halvex::Framework::UI::UIManager;
using Halvex::Framework::UI::UIObjectHandler;
using Halvex::Framework::UI::UIStack;

// Handlers here join the shared UIStack simply by being active, and back presses come from the
// scripted player instead of direct calls.
class UIObjectHandlerTest : public Testing::EngineFixture {
 protected:
  // The stack is reached through a shared instance, so it is reset and a frame is run before a
  // test opens its own handlers.
  UIObjectHandlerTest() {
    UIManager::Instance().ResetStack();
    StepFrame();
  }
  // Adding the component is enough to put the object on top of the stack; no separate push is
  // needed.
  UIObjectHandler& Open(const std::string& name) {
    return Engine::GameObject::Create(name).AddComponent<UIObjectHandler>();
  }
  static bool Shown(const UIObjectHandler& h) { return h.gameObject().activeSelf(); }
  // Bottom to top, so the last name is the next one the back key reaches.
  std::vector<std::string> Stack() const {
    std::vector<std::string> names;
    for (const auto& h : UIStack::Instance().Handlers()) names.push_back(h->gameObject().Name());
    return names;
  }
  Engine::ScriptedPlayer player_{runtime(), backend_, clock_};
};

// One press closes exactly one handler. With A and B open, the first press hides B, the second
// hides A, and only the third finds the stack empty and quits.
TEST_F(UIObjectHandlerTest, TheBackKeyClosesTheTopFirstAndQuitsOnAnEmptyStack) {
  UIObjectHandler& a = Open("A");
  UIObjectHandler& b = Open("B");
  EXPECT_EQ(Stack(), (std::vector<std::string>{"A", "B"}));

  player_.Back();
  EXPECT_TRUE(Shown(a));
  EXPECT_FALSE(Shown(b));
  EXPECT_FALSE(Engine::Application::QuitRequested());
  player_.Back();
  EXPECT_FALSE(Shown(a));
  EXPECT_FALSE(Engine::Application::QuitRequested());
  player_.Back();
  EXPECT_TRUE(Engine::Application::QuitRequested());
}

TEST_F(UIObjectHandlerTest, AHandlerThatSaysNoStaysOnTopAndIsAskedAgain) {
  UIObjectHandler& below = Open("Below");
  UIObjectHandler& keeps = Open("Keeps");
  int asked = 0;
  // Returning false refuses to close. The count makes presses one and two give false and press
  // three true, since 3 > 2.
  keeps.SetOnBackButtonPressedCallback([&] { return ++asked > 2; });
  player_.Back();
  player_.Back();
  EXPECT_EQ(asked, 2);
  EXPECT_TRUE(Shown(keeps));
  player_.Back();
  EXPECT_FALSE(Shown(keeps));
  EXPECT_TRUE(Shown(below));
}

// A locked top handler swallows the press: it is neither closed nor skipped, so "Below" stays open
// and the application does not quit.
TEST_F(UIObjectHandlerTest, ADisabledBackButtonBlocksEverythingBelow) {
  UIObjectHandler& below = Open("Below");
  UIObjectHandler& locked = Open("Locked");
  locked.EnableBackButton(false);
  player_.Back();
  player_.Back();
  EXPECT_TRUE(Shown(locked));
  EXPECT_TRUE(Shown(below));
  EXPECT_FALSE(Engine::Application::QuitRequested());
}

TEST_F(UIObjectHandlerTest, LeavingAndRejoiningKeepsTheOthersInOrder) {
  Open("A");
  UIObjectHandler& b = Open("B");
  Open("C");
  b.gameObject().SetActive(false);
  EXPECT_EQ(Stack(), (std::vector<std::string>{"A", "C"}));
  // Reactivation counts as opening anew: B goes to the top instead of back between A and C.
  b.gameObject().SetActive(true);
  EXPECT_EQ(Stack(), (std::vector<std::string>{"A", "C", "B"}));
  Engine::Object::Destroy(b.gameObject());
  // The frame lets the destruction take effect before the stack is read.
  StepFrame();
  EXPECT_EQ(Stack(), (std::vector<std::string>{"A", "C"}));
}

// The switch on the stack itself also holds back the quit that an empty stack would otherwise
// cause, and turning it on again restores that.
TEST_F(UIObjectHandlerTest, AStackWithTheBackKeyOffIgnoresItEvenWhenEmpty) {
  UIStack::Instance().EnableBackButton(false);
  player_.Back();
  EXPECT_FALSE(Engine::Application::QuitRequested());
  UIStack::Instance().EnableBackButton(true);
  player_.Back();
  EXPECT_TRUE(Engine::Application::QuitRequested());
}

}  // namespace
