/*
 * Checks that the gameplay loader creates its two canvases from registered templates, places them
 * correctly and does so only once. The fixture registers a minimal template under each path the
 * loader uses, and the test then calls Init and inspects the objects in the runtime.
 */
#include "Game/Loading/GameplayLoader.h"

#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Runtime.h"
#include "Game/Shell/PyrelConstant.h"
#include "Game/Times/TimesMain.h"
#include "Game/UI/UIMain.h"
#include "tests/support/EngineFixture.h"

namespace {

using Halvex::Vadozu::Pyrel::Loading::GameplayLoader;
using Halvex::Vadozu::Pyrel::Shell::PyrelConstant;
using Halvex::Vadozu::Pyrel::Times::TimesMain;
using Halvex::Vadozu::Pyrel::UI::UIMain;

class GameplayLoaderTest : public Testing::EngineFixture {
 protected:
  GameplayLoaderTest() {
    // Each template adds just the component the loader hands out, so the test needs no real
    // canvas. Both must be registered before Init clones them.
    Engine::ObjectTemplate::Register(std::string(PyrelConstant::UI_MAIN_PATH),
                                     [](Engine::GameObject& root) { root.AddComponent<UIMain>(); });
    Engine::ObjectTemplate::Register(std::string(PyrelConstant::UI_SYNC_PATH),
                                     [](Engine::GameObject& root) { root.AddComponent<TimesMain>(); });
  }
};

TEST_F(GameplayLoaderTest, InitClonesTheMainCanvasUnderItselfAndTheSyncCanvasAtTheRootOnce) {
  Engine::GameObject& host = Engine::GameObject::Create("Gameplay Loader");
  GameplayLoader& loader = host.AddComponent<GameplayLoader>();
  loader.Init();
  // The repeated call must change nothing: a second pair of clones would make the counts below 2.
  loader.Init();
  StepFrame();

  ASSERT_NE(loader.mainUI(), nullptr);
  ASSERT_NE(loader.timer(), nullptr);
  EXPECT_EQ(loader.mainUI()->transform().parent(), &host.transform());
  EXPECT_EQ(loader.mainUI()->gameObject().Name(), "UIMain");
  // A null parent means the timer sits at the scene root, not under the loader's object.
  EXPECT_EQ(loader.timer()->transform().parent(), nullptr);
  EXPECT_EQ(loader.timer()->gameObject().Name(), "TimesMain");
  EXPECT_EQ(runtime().FindObjectsOfType<UIMain>().size(), 1u);
  EXPECT_EQ(runtime().FindObjectsOfType<TimesMain>().size(), 1u);
}

}  // namespace
