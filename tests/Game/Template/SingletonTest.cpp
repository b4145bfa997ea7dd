/*
 * Checks when Singleton's instance() finds a component in the scene, when it keeps it and when it
 * looks again. The fixture registers three scenes but loads none, so each test chooses its start
 * and its changes of scene. Search() does an uncached lookup to compare with. Together the tests
 * show that a miss is not remembered, while a hit is kept until its object is destroyed.
 */
#include "Game/Template/Singleton.h"

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "support/EngineFixture.h"

namespace {

using Engine::GameObject;
using Engine::SceneManager;

// Passes itself as the template argument, so instance() returns a PopupManager pointer without a
// cast.
class PopupManager final : public Halvex::Vadozu::Pyrel::Template::Singleton<PopupManager> {};

constexpr int kLoadingScene = 0;
constexpr int kGameScene = 1;
constexpr int kEmptyScene = 2;

// A loading scene without the manager, a game scene with one, and a scene with nothing.
class SceneSingleton : public Testing::EngineFixture {
 protected:
  SceneSingleton() {
    SceneManager::ClearRegistry();
    SceneManager::RegisterScene(kLoadingScene, "Scenes/Loading.scene",
                                [](Engine::Scene&) { GameObject::Create("Loader"); });
    SceneManager::RegisterScene(kGameScene, "Scenes/Game.scene", [](Engine::Scene&) {
      GameObject& canvas = GameObject::Create("Main Canvas");
      // The manager sits on a child of the canvas, so it can be made inactive through its own
      // object or through the one above it.
      GameObject::Create("Popups", &canvas.transform()).AddComponent<PopupManager>();
    });
    SceneManager::RegisterScene(kEmptyScene, "Scenes/Empty.scene", [](Engine::Scene&) {});
  }
  void TearDown() override {
    EngineFixture::TearDown();
    SceneManager::ClearRegistry();
  }
  /// What a fresh search finds.
  static PopupManager* Search() { return Engine::FindObjectOfType<PopupManager>(); }
};

// A plain TEST without the fixture, so no engine has been started when instance() is called.
TEST(SceneSingletonWithoutEngine, IsNoneWhenNoEngineRuns) { EXPECT_EQ(PopupManager::instance(), nullptr); }

TEST_F(SceneSingleton, IsNoneInASceneWithoutItAndFoundOnceASceneWithItLoads) {
  SceneManager::LoadScene(kLoadingScene);
  EXPECT_EQ(PopupManager::instance(), nullptr);

  SceneManager::LoadScene(kGameScene);
  PopupManager* found = PopupManager::instance();
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found, Search());
  EXPECT_EQ(found->gameObject().Name(), "Popups");
}

TEST_F(SceneSingleton, AnInactiveManagerIsNoneUntilItOrAnObjectAboveItIsActivated) {
  SceneManager::LoadScene(kGameScene);
  // Found by Search() and not by instance(), which would cache the manager before it is switched
  // off.
  PopupManager* manager = Search();
  ASSERT_NE(manager, nullptr);
  GameObject& canvas = manager->transform().root().gameObject();
  canvas.SetActive(false);
  EXPECT_EQ(PopupManager::instance(), nullptr);
  // Asked twice, to show that a miss leaves nothing behind that changes the next answer.
  EXPECT_EQ(PopupManager::instance(), nullptr);

  // The two switches trade places: the canvas is active again, but the manager's own object is
  // not, and both are needed.
  manager->gameObject().SetActive(false);
  canvas.SetActive(true);
  EXPECT_EQ(PopupManager::instance(), nullptr) << "its own object is still inactive";
  manager->gameObject().SetActive(true);
  EXPECT_EQ(PopupManager::instance(), manager);
}

TEST_F(SceneSingleton, AManagerAddedAfterAMissIsFound) {
  SceneManager::LoadScene(kEmptyScene);
  EXPECT_EQ(PopupManager::instance(), nullptr);
  GameObject& holder = GameObject::Create("Holder");
  // An object without the component does not count, so the hit below comes from AddComponent.
  EXPECT_EQ(PopupManager::instance(), nullptr);
  PopupManager& added = holder.AddComponent<PopupManager>();
  EXPECT_EQ(PopupManager::instance(), &added);
}

TEST_F(SceneSingleton, FoundInstanceIsCachedWithoutSearchingAgain) {
  SceneManager::LoadScene(kGameScene);
  PopupManager* first = PopupManager::instance();
  ASSERT_NE(first, nullptr);

  // A search would now find only the newcomer.
  GameObject::Create("Newcomer").AddComponent<PopupManager>();
  // Switching off the canvas hides the first manager from searches without destroying it.
  // instance() still returns it, so being active matters for finding a manager, not for keeping
  // it.
  first->gameObject().transform().root().gameObject().SetActive(false);
  EXPECT_NE(Search(), first);
  EXPECT_EQ(PopupManager::instance(), first);
}

TEST_F(SceneSingleton, IsSearchedAgainAfterItsObjectIsDestroyedWithItsScene) {
  SceneManager::LoadScene(kGameScene);
  PopupManager* first = PopupManager::instance();
  ASSERT_NE(first, nullptr);
  // The id is read while the manager is alive, because the pointer must not be followed after the
  // scene change. Ids are compared instead of addresses, since a new object may get the old one's
  // memory.
  const auto firstId = first->InstanceId();

  SceneManager::LoadScene(kEmptyScene);
  // The destroyed manager must not be returned from the cache, even though this scene has no
  // replacement.
  EXPECT_EQ(PopupManager::instance(), nullptr);

  SceneManager::LoadScene(kGameScene);
  PopupManager* second = PopupManager::instance();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second->InstanceId(), firstId);
  EXPECT_EQ(second, Search());
}

TEST_F(SceneSingleton, OnlyActiveObjectsAreFound) {
  SceneManager::LoadScene(kLoadingScene);
  GameObject& sleeping = GameObject::Create("Sleeping");
  sleeping.AddComponent<PopupManager>();
  // Switched off before the first call to instance(), so nothing is cached yet.
  sleeping.SetActive(false);
  EXPECT_EQ(PopupManager::instance(), nullptr);

  sleeping.SetActive(true);
  EXPECT_EQ(PopupManager::instance(), sleeping.GetComponent<PopupManager>());
}

}  // namespace
