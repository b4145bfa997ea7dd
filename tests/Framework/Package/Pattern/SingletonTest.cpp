/*
 * Checks which object Instance returns for three kinds of singleton, and whether that object
 * outlives a scene load.
 */
#include <gtest/gtest.h>

#include "Engine/Core/SceneManager.h"
#include "Framework/Package/Pattern/PersistentSingletonBehaviour.h"
#include "Framework/Package/Pattern/Singleton.h"
#include "Framework/Package/Pattern/SingletonBehaviour.h"
#include "support/EngineFixture.h"

namespace {

class Keeper : public Halvex::Framework::Pattern::PersistentSingletonBehaviour<Keeper> {};
class Local : public Halvex::Framework::Pattern::SingletonBehaviour<Local> {};
class Plain : public Halvex::Framework::Pattern::Singleton<Plain> {};

class Singletons : public Testing::EngineFixture {};

TEST_F(Singletons, AnExistingSceneInstanceIsUsedAndNotKeptAcrossLoads) {
  Keeper& placed = Engine::GameObject::Create("placed").AddComponent<Keeper>();
  EXPECT_EQ(&Keeper::Instance(), &placed);
  EXPECT_EQ(runtime().activeScene().rootCount(), 1u) << "no new object";
  EXPECT_EQ(runtime().persistentScene().rootCount(), 0u);
}

TEST_F(Singletons, ACreatedInstanceSurvivesSceneLoadsAndALocalOneDoesNot) {
  Engine::SceneManager::ClearRegistry();
  // The empty callback puts no Local into the new scene, so the one found there later must have
  // been created by Instance.
  Engine::SceneManager::RegisterScene(0, "Scenes/Next", [](Engine::Scene&) {});
  Keeper& kept = Keeper::Instance();
  Local& local = Local::Instance();
  EXPECT_EQ(&Local::Instance(), &local);
  // The plain reference must not be used once the load has destroyed its object, so this handle is
  // what gets tested.
  Engine::Ref<Local> localRef = &local;
  Engine::SceneManager::LoadScene(0);
  EXPECT_FALSE(localRef);
  EXPECT_EQ(&Keeper::Instance(), &kept);
  Local& again = Local::Instance();
  // Compares scenes and not the addresses of the two Locals, since a new object may reuse the
  // memory of the old one.
  EXPECT_EQ(&again.gameObject().scene(), &runtime().activeScene()) << "a new local one in the new scene";
  Engine::SceneManager::ClearRegistry();
}

TEST(PlainSingleton, IsCreatedOnceForTheProcess) { EXPECT_EQ(&Plain::Instance(), &Plain::Instance()); }

}  // namespace
