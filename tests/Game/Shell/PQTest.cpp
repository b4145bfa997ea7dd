/*
 * Checks that PQ's static accessors return the managers present in the active scene, or null when
 * there is none. A table pairs a function that adds a manager with the accessor meant to find it,
 * both reduced to plain addresses so that unrelated types share one loop. A second test loads
 * scenes in turn to show that a cached manager is dropped with its scene and a new one is looked
 * up.
 */
#include "Game/Shell/PQ.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneManager.h"
#include "Game/Analytics/AnalyticsMain.h"
#include "Game/Camera/CameraPagination.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Mission/MissionManager.h"
#include "Game/Reward/RewardMain.h"
#include "Game/Tutorial/TutorialMain.h"
#include "Game/UI/Page/UIPageFacilityMain.h"
#include "Game/UI/Page/UIPageShopMain.h"
#include "Game/UI/Page/UIPageTenantMain.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UI/UIMain.h"
#include "Game/Vorn/VornMain.h"
#include "Game/Vorn/VornModifier.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace P = Halvex::Vadozu::Pyrel;
using P::Shell::PQ;

struct AccessorCase {
  const char* name;
  /// Adds the manager to the active scene and returns it.
  std::function<const void*()> add;
  std::function<const void*()> get;
};

// Defers the creation: nothing is added until the returned function runs, so the table can be
// built before the scene holds a manager. It keeps the name pointer, not a copy of the text, so
// the name must outlive it; the callers pass literals.
template <class T>
std::function<const void*()> Adder(const char* name) {
  return [name]() -> const void* { return &Engine::GameObject::Create(name).AddComponent<T>(); };
}

std::vector<AccessorCase> Accessors() {
  return {
      {"Analytics", Adder<P::Analytics::AnalyticsMain>("Analytics"), [] { return static_cast<const void*>(PQ::Analytics()); }},
      {"Database", Adder<P::Database::DatabaseMain>("Database"), [] { return static_cast<const void*>(PQ::Database()); }},
      {"MissionManager", Adder<P::Mission::MissionManager>("Missions"),
       [] { return static_cast<const void*>(PQ::MissionManager()); }},
      {"Rewards", Adder<P::Reward::RewardMain>("Rewards"), [] { return static_cast<const void*>(PQ::Rewards()); }},
      {"CameraPage", Adder<P::Camera::CameraPagination>("Camera"), [] { return static_cast<const void*>(PQ::Camera::Page()); }},
      {"VornMain", Adder<P::Vorn::VornMain>("Vorn"), [] { return static_cast<const void*>(PQ::Vorn::Main()); }},
      {"VornModifier", Adder<P::Vorn::VornModifier>("Modifier"), [] { return static_cast<const void*>(PQ::Vorn::Modifier()); }},
      {"Tutorial", Adder<P::Tutorial::TutorialMain>("Tutorial"), [] { return static_cast<const void*>(PQ::Tutorial::Main()); }},
      {"UIMain", Adder<P::UI::UIMain>("HUD"), [] { return static_cast<const void*>(PQ::UI::Main()); }},
      {"Popop", Adder<P::UI::Popop::UIPopupMain>("Popups"), [] { return static_cast<const void*>(PQ::UI::Popop()); }},
      {"TenantPage", Adder<P::UI::Page::UIPageTenantMain>("Tenants"),
       [] { return static_cast<const void*>(PQ::UI::Page::Tenant()); }},
      {"FacilityPage", Adder<P::UI::Page::UIPageFacilityMain>("Facilities"),
       [] { return static_cast<const void*>(PQ::UI::Page::Facility()); }},
      {"ShopPage", Adder<P::UI::Page::UIPageShopMain>("Shop"), [] { return static_cast<const void*>(PQ::UI::Page::Shop()); }},
  };
}

using PQTest = Testing::EngineFixture;

TEST_F(PQTest, EveryAccessorIsNullUntilItsManagerExistsAndThenFindsIt) {
  const std::vector<AccessorCase> cases = Accessors();
  // The null lookups come first on purpose: a miss must not be remembered, or the lookups after
  // the managers are added would fail.
  for (const AccessorCase& c : cases) EXPECT_EQ(c.get(), nullptr) << c.name;
  std::vector<const void*> added;
  for (const AccessorCase& c : cases) added.push_back(c.add());
  // Lookups wait until all managers exist, so an accessor that returns a neighbour's component is
  // caught by the address.
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(cases[i].get(), added[i]) << cases[i].name;
}

TEST_F(PQTest, ThePopupManagerOfALaterSceneIsFoundWithoutRegistration) {
  Engine::Ref<P::UI::Popop::UIPopupMain> created;
  Engine::SceneManager::RegisterScene(0, "Scenes/Loading.scene", [](Engine::Scene&) {
    Engine::GameObject::Create("Loader");
  });
  // The builder writes through a reference to the local Ref, so created names the popup manager of
  // the latest load of scene 1.
  Engine::SceneManager::RegisterScene(1, "Scenes/Game.scene", [&created](Engine::Scene&) {
    created = &Engine::GameObject::Create("Popups").AddComponent<P::UI::Popop::UIPopupMain>();
  });

  Engine::SceneManager::LoadScene(0);
  StepFrame();
  EXPECT_EQ(PQ::UI::Popop(), nullptr);

  Engine::SceneManager::LoadScene(1);
  StepFrame();
  ASSERT_TRUE(created);
  EXPECT_EQ(PQ::UI::Popop(), created.Get());

  // The cached manager goes with its scene; the next game scene's is found afresh.
  Engine::SceneManager::LoadScene(0);
  StepFrame();
  // The Ref turns false once its component is destroyed, which shows that the null below comes
  // from a manager that is gone, not from one still alive.
  EXPECT_FALSE(created);
  EXPECT_EQ(PQ::UI::Popop(), nullptr);
  Engine::SceneManager::LoadScene(1);
  StepFrame();
  ASSERT_TRUE(created);
  EXPECT_EQ(PQ::UI::Popop(), created.Get());
  // Scene builders are static state and one of them refers to created, so they are dropped before
  // that local goes out of scope.
  Engine::SceneManager::ClearRegistry();
}

}  // namespace
