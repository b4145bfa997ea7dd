/*
 * Checks that the interface stack is a single object, named after its full type, that outlives a
 * scene change.
 */
#include "Framework/Package/UI/UIStack.h"

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using Halvex::Framework::UI::UIStack;

class UIStackTest : public Testing::EngineFixture {};

TEST_F(UIStackTest, OneStackNamedAfterItsTypeSurvivesSceneLoads) {
  Engine::SceneManager::ClearRegistry();
  Engine::SceneManager::RegisterScene(0, "Scenes/Next", [](Engine::Scene&) {});
  UIStack& stack = UIStack::Instance();
  EXPECT_EQ(stack.gameObject().Name(), "Halvex.Framework.UI.UIStack");
  // The Ref shows whether the object is still alive after the load; comparing addresses then rules
  // out a replacement instance.
  Engine::Ref<UIStack> held = &stack;
  Engine::SceneManager::LoadScene(0);
  StepFrame();
  EXPECT_TRUE(held);
  EXPECT_EQ(&UIStack::Instance(), &stack);
  Engine::SceneManager::ClearRegistry();
}

}  // namespace
