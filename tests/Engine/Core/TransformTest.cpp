/*
 * Checks how transforms combine with their parents, how they move between parents and how children
 * are ordered and looked up. Each test builds a small hierarchy of game objects, changes it
 * through the transforms and compares world values, local values or sibling positions.
 */
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using Engine::Vector3;

class Transforms : public Testing::EngineFixture {};

// Compares with a tolerance because rotation through floats leaves small errors.
void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(Transforms, WorldPositionComposesParentScaleRotationAndOffset) {
  auto& parent = Engine::GameObject::Create("parent").transform();
  parent.SetLocalPosition({10, 0, 0});
  parent.SetLocalScale({2, 2, 1});
  parent.SetLocalEulerAngles({0, 0, 90});
  auto& child = Engine::GameObject::Create("child", &parent).transform();
  child.SetLocalPosition({1, 0, 0});
  // The offset (1, 0, 0) is scaled to (2, 0, 0), turned 90 degrees about z to (0, 2, 0), then
  // moved by the parent's (10, 0, 0).
  ExpectNear(child.position(), {10, 2, 0});
  child.SetPosition({0, 0, 0});
  ExpectNear(child.position(), {0, 0, 0});
  ExpectNear(parent.InverseTransformPoint(parent.TransformPoint({3, 4, 0})), {3, 4, 0});
}

TEST_F(Transforms, ReparentingKeepsWorldPositionWhenAskedAndRefusesCycles) {
  auto& a = Engine::GameObject::Create("a").transform();
  a.SetLocalPosition({5, 5, 0});
  auto& b = Engine::GameObject::Create("b").transform();
  b.SetLocalPosition({1, 1, 0});
  b.SetParent(&a, true);
  ExpectNear(b.position(), {1, 1, 0});
  // Keeping the world position means a new local one: (1, 1, 0) - (5, 5, 0) = (-4, -4, 0).
  ExpectNear(b.localPosition(), {-4, -4, 0});
  b.SetParent(nullptr, false);
  // With false the local value is kept instead, so it becomes the world position once there is no
  // parent.
  ExpectNear(b.position(), {-4, -4, 0});

  b.SetParent(&a);
  // Here b is already a child of a, so this would close a loop; it is refused with one error and a
  // stays a root.
  a.SetParent(&b);
  EXPECT_EQ(a.parent(), nullptr);
  EXPECT_EQ(log_.OfType(Engine::LogType::Error).size(), 1u);
}

TEST_F(Transforms, ChildrenKeepSiblingOrderAndAreFoundByPath) {
  auto& root = Engine::GameObject::Create("root").transform();
  for (const char* name : {"x", "y", "z"}) Engine::GameObject::Create(name, &root);
  // Index 1 is still y here, so the leaf must be added before the reordering below, which turns x,
  // y, z into z, x, y.
  Engine::GameObject::Create("leaf", &root.GetChild(1));
  root.GetChild(2).SetAsFirstSibling();
  EXPECT_EQ(root.GetChild(0).gameObject().Name(), "z");
  EXPECT_EQ(root.GetChild(2).gameObject().Name(), "y");
  EXPECT_EQ(root.GetChild(2).GetSiblingIndex(), 2u);
  ASSERT_NE(root.Find("y/leaf"), nullptr);
  EXPECT_EQ(root.Find("y/leaf")->root().gameObject().Name(), "root");
  EXPECT_EQ(root.Find("x/leaf"), nullptr);
}

TEST_F(Transforms, MovingUnderAnInactiveParentDeactivatesInHierarchy) {
  auto& off = Engine::GameObject::Create("off");
  off.SetActive(false);
  auto& child = Engine::GameObject::Create("child");
  child.transform().SetParent(&off.transform());
  // The object's own flag is untouched; only the state derived from its parents changes.
  EXPECT_TRUE(child.activeSelf());
  EXPECT_FALSE(child.activeInHierarchy());
}

}  // namespace
