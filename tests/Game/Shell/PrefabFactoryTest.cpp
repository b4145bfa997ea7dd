/*
 * Checks PrefabFactory against two templates that the fixture registers by path, one with a child
 * object and one with a component. Loading a path stores its template in the static CACHE, and a
 * clone is made by running the stored builder again. The cache outlives a test while the fixture's
 * registrations do not, so a path keeps the builder it was first loaded with. The tests also cover
 * naming, parenting and failed lookups.
 */
#include "Game/Shell/PrefabFactory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/ObjectTemplate.h"
#include "support/EngineFixture.h"

namespace PrefabSample {
/// Stands for a manager that a template carries on its root.
class UIMain final : public Engine::Behaviour {
 public:
  std::string builtBy;
};
}  // namespace PrefabSample

namespace {

using Engine::GameObject;
using Engine::Vector3;
using Halvex::Vadozu::Pyrel::Shell::PrefabFactory;
using PrefabSample::UIMain;

constexpr const char* kHeader = "Prefabs/UI/Main/Header";
constexpr const char* kCanvas = "Prefabs/UI/Main Canvas";
const Vector3 kTemplatePosition{1, 2, 0};

class PrefabFactoryTest : public Testing::EngineFixture {
 protected:
  PrefabFactoryTest() {
    // The counter is static because the builder cannot capture the fixture; it is reset here so
    // that a test does not inherit earlier builds.
    builds = 0;
    // Captures nothing: the cache keeps the builder for the rest of the process.
    Engine::ObjectTemplate::Register(kHeader, [](GameObject& root) {
      ++builds;
      root.transform().SetLocalPosition(kTemplatePosition);
      GameObject::Create("Money", &root.transform());
    });
    Engine::ObjectTemplate::Register(kCanvas, [](GameObject& root) { root.AddComponent<UIMain>().builtBy = "first"; });
  }
  ~PrefabFactoryTest() override {
    Engine::ObjectTemplate::Unregister(kHeader);
    // One test has already unregistered this path by now, so a second removal must do no harm.
    Engine::ObjectTemplate::Unregister(kCanvas);
  }

  inline static int builds = 0;
};

TEST_F(PrefabFactoryTest, CloneUnderAParentKeepsTheTemplatesLocalPlacement) {
  GameObject& parent = GameObject::Create("UIMain");
  parent.transform().SetLocalPosition({10, 20, 0});
  parent.transform().SetLocalScale({2, 2, 2});

  GameObject* clone = PrefabFactory::GetClone(kHeader, &parent.transform());
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->transform().parent(), &parent.transform());
  EXPECT_EQ(clone->transform().localPosition(), kTemplatePosition);
  // The parent's offset and scale both apply to the unchanged local position: 10 + 2 * 1 = 12 and
  // 20 + 2 * 2 = 24.
  EXPECT_EQ(clone->transform().position(), (Vector3{12, 24, 0}));
  EXPECT_EQ(clone->Name(), "Header");
  EXPECT_NE(clone->transform().Find("Money"), nullptr);

  GameObject* loose = PrefabFactory::GetClone(kHeader, nullptr);
  ASSERT_NE(loose, nullptr);
  EXPECT_EQ(loose->transform().parent(), nullptr);
  EXPECT_EQ(loose->transform().position(), kTemplatePosition);
  // Two clones, two builds: the cache saves the lookup, not the construction.
  EXPECT_EQ(builds, 2);
}

TEST_F(PrefabFactoryTest, TemplateIsLoadedOncePerPath) {
  ASSERT_NE(PrefabFactory::GetClone<UIMain>(kCanvas), nullptr);
  EXPECT_EQ(PrefabFactory::CACHE.count(kCanvas), 1u);

  // Later changes to the registry reach no path that is already loaded.
  Engine::ObjectTemplate::Register(kCanvas, [](GameObject& root) { root.AddComponent<UIMain>().builtBy = "second"; });
  UIMain* again = PrefabFactory::GetClone<UIMain>(kCanvas);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->builtBy, "first");

  Engine::ObjectTemplate::Unregister(kCanvas);
  UIMain* afterUnregister = PrefabFactory::GetClone<UIMain>(kCanvas);
  ASSERT_NE(afterUnregister, nullptr);
  EXPECT_EQ(afterUnregister->builtBy, "first");
  // The clone can itself be cloned: its template is the cached one.
  EXPECT_EQ(Engine::Instantiate(afterUnregister->gameObject()).GetComponent<UIMain>()->builtBy, "first");
}

TEST_F(PrefabFactoryTest, GenericFormRenamesTheCloneAndReturnsItsComponent) {
  GameObject& parent = GameObject::Create("Root");
  UIMain* main = PrefabFactory::GetClone<UIMain>(kCanvas, &parent.transform());
  ASSERT_NE(main, nullptr);
  // The generic form names the clone after the component type without its namespace, not after the
  // last part of the path, which would be Main Canvas.
  EXPECT_EQ(main->gameObject().Name(), "UIMain");
  EXPECT_EQ(main->transform().parent(), &parent.transform());
  EXPECT_EQ(parent.transform().Find("UIMain"), &main->transform());
}

TEST_F(PrefabFactoryTest, FailuresAreReportedAndYieldNothing) {
  struct Case {
    std::string name;
    std::string path;
    bool generic;
    std::string logged;
  };
  const std::vector<Case> cases = {
      {"unknown path, plain form", "Prefabs/RoomBlockade/Nowhere", false, "Prefabs/RoomBlockade/Nowhere"},
      {"unknown path, generic form", "Prefabs/UI/Missing", true, "Prefabs/UI/Missing"},
      {"template without the component", kHeader, true, "has no UIMain"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared per case, because the check below wants exactly one error from this call alone.
    log_.Clear();
    if (c.generic) {
      EXPECT_EQ(PrefabFactory::GetClone<UIMain>(c.path), nullptr);
    } else {
      EXPECT_EQ(PrefabFactory::GetClone(c.path, nullptr), nullptr);
    }
    const auto errors = log_.OfType(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].message.find(c.logged), std::string::npos) << errors[0].message;
  }
}

TEST_F(PrefabFactoryTest, UnknownPathIsNotRememberedAsMissing) {
  const std::string path = "Prefabs/Components/Analytics";
  EXPECT_EQ(PrefabFactory::GetClone(path, nullptr), nullptr);
  // A null builder is accepted and gives a bare object, named after the last part of its path. The
  // clone succeeds although the same path failed just before, so a miss leaves no entry behind.
  Engine::ObjectTemplate::Register(path, nullptr);
  GameObject* clone = PrefabFactory::GetClone(path, nullptr);
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->Name(), "Analytics");
  // This path is not among those the destructor removes.
  Engine::ObjectTemplate::Unregister(path);
}

}  // namespace
