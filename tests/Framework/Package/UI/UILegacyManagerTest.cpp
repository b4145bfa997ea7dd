// The legacy screen manager driven by the back key, with screens built from object templates.
#include "Framework/Package/UI/UILegacyManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Backend/Headless/ScriptedPlayer.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/UI/Image.h"
#include "Framework/Package/UI/Legacy/UIBaseHud.h"
#include "Framework/Package/UI/Legacy/UIBasePanel.h"
#include "Framework/Package/UI/Legacy/UIBasePopup.h"
#include "Framework/Package/UI/Legacy/UIBaseScreen.h"
#include "tests/Framework/Package/Tween/TweenFixture.h"

namespace {

using Halvex::Framework::UI::UILegacyManager;
using namespace Halvex::Framework::UI::Legacy;

// The empty popup, screen and hud types give CreateUI and GetUI a concrete type to name for each
// kind, while the behaviour under test stays that of the base classes.
class TestPopup : public UIBasePopup {};
class TestScreen : public UIBaseScreen {};
class TestHud : public UIBaseHud {};
// The override counts calls without calling the base, so a test can tell whether closing went
// through HideAnimate.
class TestPanel : public UIBasePanel {
 public:
  int fancyHides = 0;
  void HideAnimate() override { ++fancyHides; }
};

// The destructor unregisters from this list, so a path registered in the constructor must also
// stand here, or its template stays registered after the test.
const std::vector<std::string> kTemplates = {"UI/Popup", "UI/Screen", "UI/Hud", "UI/Panel"};

class UILegacyManagerTest : public Testing::TweenFixture {
 protected:
  // Templates are registered before Init, whose loader looks paths up with ObjectTemplate::Find.
  // One frame then runs before the test body starts.
  UILegacyManagerTest() {
    Engine::ObjectTemplate::Register("UI/Popup", [](Engine::GameObject& g) { g.AddComponent<TestPopup>(); });
    Engine::ObjectTemplate::Register("UI/Screen", [](Engine::GameObject& g) { g.AddComponent<TestScreen>(); });
    Engine::ObjectTemplate::Register("UI/Hud", [](Engine::GameObject& g) { g.AddComponent<TestHud>(); });
    Engine::ObjectTemplate::Register("UI/Panel", [](Engine::GameObject& g) { g.AddComponent<TestPanel>(); });
    manager().Init([](const std::string& path) { return Engine::ObjectTemplate::Find(path); }, UIConfig(720, 1280, 1),
                   "00000080", true);
    StepFrame();
  }
  // Template registration is global state, so each path is taken out again when the test ends.
  ~UILegacyManagerTest() override {
    for (const std::string& path : kTemplates) Engine::ObjectTemplate::Unregister(path);
  }
  static UILegacyManager& manager() { return UILegacyManager::Instance(); }
  bool Blocked() const { return manager().InputBlocker()->activeSelf(); }
  static bool Shown(const BaseUI* ui) { return ui->gameObject().activeSelf(); }
  // Names run from bottom to top: the last entry is the one the back key closes next.
  std::vector<std::string> Stack() const {
    std::vector<std::string> names;
    for (const auto& ui : manager().Stack()->Screens()) names.push_back(ui->gameObject().Name());
    return names;
  }

  // It borrows the base fixture's runtime, backend and clock, which exist by now because base
  // classes are constructed before derived members.
  Engine::ScriptedPlayer player_{runtime(), backend_, clock_};
};

// Sibling order under the canvas decides drawing order, later children on top, so the exact list
// matters: "Block Cover" must come last to lie over the other layers.
TEST_F(UILegacyManagerTest, LayersDrawInTypeOrderUnderTheBlocker) {
  Engine::Transform& canvas = manager().RootCanvas()->transform();
  std::vector<std::string> children;
  for (std::size_t i = 0; i < canvas.childCount(); ++i) children.push_back(canvas.GetChild(i).gameObject().Name());
  EXPECT_EQ(children, (std::vector<std::string>{"UI Stack", "Root Panel", "Root Hud", "Root Popup", "Root Screen",
                                                 "Root Cover", "Block Cover"}));
  EXPECT_FALSE(Blocked());
  // Alpha 0 keeps the blocker invisible, while raycastTarget lets it still catch touches whenever
  // its object is active.
  const auto* blocker = manager().InputBlocker()->GetComponent<Engine::Image>();
  EXPECT_EQ(blocker->color(), (Engine::Color{1, 1, 1, 0}));
  EXPECT_TRUE(blocker->raycastTarget());
}

// Follows two entries through the whole cycle: created hidden, shown, closed from the top one
// press at a time. Quitting takes a further press after the last screen has gone.
TEST_F(UILegacyManagerTest, TheBackKeyClosesTheTopScreenFirstAndQuitsOnAnEmptyStack) {
  auto* screen = manager().CreateUI<TestScreen>("Shop", "UI/Screen");
  auto* popup = manager().CreateUI<TestPopup>("Ask", "UI/Popup");
  ASSERT_NE(screen, nullptr);
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(Shown(screen));
  // Only the popup is animated, so the block on input that follows comes from its grow-in.
  manager().ShowUI("Shop");
  manager().ShowAnimateUI("Ask");
  EXPECT_TRUE(Blocked());
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Shop", "Ask"}));
  EXPECT_TRUE(manager().Cover(*popup)->activeSelf());

  // While the popup grows in, the back key does nothing.
  player_.Back();
  EXPECT_TRUE(Shown(popup));
  // Half a second outlasts the grow-in: the blocker goes off and the scale has landed on exactly
  // 1.
  player_.Wait(0.5);
  EXPECT_FALSE(Blocked());
  EXPECT_FLOAT_EQ(popup->transform().localScale().x, 1.0f);

  player_.Back();  // shrinks the popup out
  EXPECT_TRUE(Blocked());
  player_.Wait(0.5);
  EXPECT_FALSE(Shown(popup));
  EXPECT_FALSE(manager().Cover(*popup)->activeSelf());
  EXPECT_FALSE(Blocked());
  EXPECT_TRUE(Shown(screen));

  // The screen closes without a wait, unlike the popup, which had to shrink first.
  player_.Back();
  EXPECT_FALSE(Shown(screen));
  EXPECT_FALSE(Engine::Application::QuitRequested());
  player_.Back();
  EXPECT_TRUE(Engine::Application::QuitRequested());
}

// The animation's normal end never comes for a destroyed popup, so the block and the disabled back
// key must be released some other way. If they were not, the interface would stay locked for good.
TEST_F(UILegacyManagerTest, APopupDestroyedWhileItAnimatesReleasesTheInput) {
  auto* popup = manager().CreateUI<TestPopup>("Ask", "UI/Popup");
  manager().ShowAnimateUI("Ask");
  // Three frames leave the popup partly grown, so the destruction lands in the middle of the
  // animation.
  player_.Frames(3);
  EXPECT_TRUE(Blocked());
  Engine::Object::Destroy(popup->gameObject());
  player_.Wait(1.0);
  EXPECT_FALSE(Blocked());
  EXPECT_TRUE(manager().Stack()->BackEnabled());
}

// A hud gets neither a cover nor a place on the stack, a panel gets a place but no cover, and a
// screen gets both. Hence "Hud" is shown first yet is missing from the stack.
TEST_F(UILegacyManagerTest, StackAndCoverRulesPerKindOfScreen) {
  auto* hud = manager().CreateUI<TestHud>("Hud", "UI/Hud");
  auto* panel = manager().CreateUI<TestPanel>("Menu", "UI/Panel");
  auto* screen = manager().CreateUI<TestScreen>("Shop", "UI/Screen");
  EXPECT_EQ(manager().Cover(*hud), nullptr);
  EXPECT_EQ(manager().Cover(*panel), nullptr);
  ASSERT_NE(manager().Cover(*screen), nullptr);
  manager().ShowUI("Hud");
  manager().ShowUI("Menu");
  manager().ShowUI("Shop");
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Menu", "Shop"}));
  manager().ShowUI("Menu");  // already on the stack: moves to the top
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Shop", "Menu"}));
  // The cover sits directly beneath its screen.
  EXPECT_EQ(manager().Cover(*screen)->transform().GetSiblingIndex() + 1, screen->transform().GetSiblingIndex());

  // Closing a panel runs the plain hide sequence, not its own HideAnimate.
  panel->Close();
  EXPECT_EQ(panel->fancyHides, 0);
  EXPECT_FALSE(Shown(panel));
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Shop"}));
}

// A name stays taken while the manager knows it: a second CreateUI returns null, and GetUI with
// the wrong type also gives null instead of a miscast pointer.
TEST_F(UILegacyManagerTest, NamesAreUniqueUntilASceneChangeForgetsThem) {
  // The scene registry is global, so it is cleared here and again at the end to keep scene 0 out
  // of other tests.
  Engine::SceneManager::ClearRegistry();
  Engine::SceneManager::RegisterScene(0, "Scenes/Next", [](Engine::Scene&) {});
  auto* first = manager().CreateUI<TestScreen>("Shop", "UI/Screen");
  EXPECT_EQ(manager().CreateUI<TestScreen>("Shop", "UI/Screen"), nullptr);
  EXPECT_EQ(manager().GetUI<TestPopup>("Shop"), nullptr);  // not a popup
  EXPECT_EQ(manager().GetUI<TestScreen>("Shop"), first);
  manager().ShowUI("Nobody");  // unknown names do nothing

  // The load is followed by a frame before the result is checked.
  Engine::SceneManager::LoadScene(0);
  StepFrame();
  EXPECT_FALSE(manager().IsExist("Shop"));
  EXPECT_NE(manager().CreateUI<TestScreen>("Shop", "UI/Screen"), nullptr);
  // Only the name was forgotten: the first screen's object is still alive under the Screen root,
  // next to the new "Shop".
  EXPECT_EQ(&first->transform().parent()->gameObject(), &manager().Root(UIType::Screen)->gameObject());
  Engine::SceneManager::ClearRegistry();
}

}  // namespace
