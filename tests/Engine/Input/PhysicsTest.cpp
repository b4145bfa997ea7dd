/*
 * Places box colliders in a scene and checks which one a ray or a point query finds. Most tests
 * build boxes through the fixture's Box helper, shoot a ray along +z and compare the name of the
 * object hit, with "none" standing for a miss. The cases cover filtering by layer and active
 * state, the choice between several hits, transforms inherited from parents, and slanted or
 * degenerate rays. Smaller z is nearer to the viewer throughout, as the usual ray starts at z =
 * -10.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Input/BoxCollider.h"
#include "Engine/Input/Physics.h"
#include "support/EngineFixture.h"

namespace {

using Engine::BoxCollider;
using Engine::GameObject;
using Engine::Physics;
using Engine::Ray;
using Engine::RaycastHit;
using Engine::Vector2;
using Engine::Vector3;

constexpr int kTapLayer = 8;
constexpr int kTapMask = 1 << kTapLayer;  // 256

class RaycastTest : public Testing::EngineFixture {
 protected:
  // Creates an object with a collider and returns the collider, from which tests reach the object
  // and its transform. The position is local, so it is relative to the parent if there is one. The
  // default box reaches 0.5 to each side of its centre.
  BoxCollider& Box(const std::string& name, Vector3 position, Vector2 size = {1, 1}, int layer = kTapLayer,
                   Engine::Transform* parent = nullptr) {
    GameObject& go = GameObject::Create(name, parent);
    go.SetLayer(layer);
    go.transform().SetLocalPosition(position);
    BoxCollider& box = go.AddComponent<BoxCollider>();
    box.SetSize(size);
    return box;
  }

  // A camera at z = -10 looking along +z through (x, y).
  static Ray Through(float x, float y) { return {{x, y, -10.0f}, {0.0f, 0.0f, 1.0f}}; }

  // Reduces a raycast to a name, so that an expectation fits on one line and a failure says which
  // box was hit instead. By default all layers count and the distance is unlimited.
  static std::string HitName(const Ray& ray, int mask = Physics::AllLayers,
                             float maxDistance = std::numeric_limits<float>::infinity()) {
    RaycastHit hit;
    if (!Physics::Raycast(ray, hit, maxDistance, mask)) return "none";
    return hit.collider->gameObject().Name();
  }
};

// Each row differs from a hit in at most one condition, so a wrong result points to its cause.
// Layer 31 uses the highest bit of the mask.
TEST_F(RaycastTest, OnlyEnabledCollidersOfActiveObjectsOnTheMaskedLayersAreHit) {
  struct MaskCase {
    const char* name;
    int layer;
    int mask;
    bool colliderEnabled;
    bool objectActive;
    bool parentActive;
    bool hit;
  };
  const std::vector<MaskCase> cases = {
      {"on the tap layer", kTapLayer, kTapMask, true, true, true, true},
      {"every layer", kTapLayer, Physics::AllLayers, true, true, true, true},
      {"mask of two layers", kTapLayer, kTapMask | 1, true, true, true, true},
      {"another layer", 0, kTapMask, true, true, true, false},
      {"mask without the layer", kTapLayer, ~kTapMask, true, true, true, false},
      {"layer 31", 31, 1 << 31, true, true, true, true},
      {"collider disabled", kTapLayer, kTapMask, false, true, true, false},
      {"object inactive", kTapLayer, kTapMask, true, false, true, false},
      {"parent inactive", kTapLayer, kTapMask, true, true, false, false},
  };
  for (const MaskCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& parent = GameObject::Create("parent");
    BoxCollider& box = Box("box", {}, {1, 1}, c.layer, &parent.transform());
    box.SetEnabled(c.colliderEnabled);
    box.gameObject().SetActive(c.objectActive);
    parent.SetActive(c.parentActive);
    // The point (0.2, -0.3) lies off centre but inside the unit box, so only the filters decide.
    EXPECT_EQ(HitName(Through(0.2f, -0.3f), c.mask), c.hit ? "box" : "none");
    // The box goes with its parent. The step after it lets the destruction take effect, since a
    // box left over from one case would be hit in the next.
    Engine::Object::Destroy(parent);
    StepFrame();
  }
  EXPECT_EQ(HitName(Through(0, 0)), "none");  // destroyed colliders are gone
}

// Seen from z = -10 the boxes lie at distances 8 (other layer), 9 (near) and 15 (far), and one is
// behind the origin of the ray. The order of creation differs from the order of distance, so the
// first box created cannot win by chance.
TEST_F(RaycastTest, NearestHitWinsAndMaskedOutCollidersDoNotHideOthers) {
  Box("far", {0, 0, 5});
  Box("near", {0, 0, -1});
  Box("other layer, nearest", {0, 0, -2}, {1, 1}, 3);
  Box("behind the camera", {0, 0, -20});

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Through(0.1f, 0.2f), hit, std::numeric_limits<float>::infinity(), kTapMask));
  EXPECT_EQ(hit.collider->gameObject().Name(), "near");
  // From z = -10 to z = -1 makes 9.
  EXPECT_FLOAT_EQ(hit.distance, 9.0f);
  EXPECT_EQ(hit.point, (Vector3{0.1f, 0.2f, -1.0f}));

  // With every layer allowed, the box at distance 8 wins over "near".
  EXPECT_EQ(HitName(Through(0, 0)), "other layer, nearest");
  EXPECT_EQ(HitName(Through(0, 0), kTapMask, 8.5f), "none");  // too short to reach
  // The maximum distance is inclusive: a box at exactly 9 is still hit.
  EXPECT_EQ(HitName(Through(0, 0), kTapMask, 9.0f), "near");
  EXPECT_EQ(HitName(Through(3, 0), kTapMask), "none");
}

// All boxes share one place, so only the hierarchy order can decide.
TEST_F(RaycastTest, AtEqualDistanceTheColliderLaterInTheHierarchyWins) {
  BoxCollider& first = Box("first", {});
  BoxCollider& second = Box("second", {});
  EXPECT_EQ(HitName(Through(0, 0)), "second");
  // The order is now second, first, which shows that the sibling position counts and not the time
  // of creation.
  second.transform().SetAsFirstSibling();
  EXPECT_EQ(HitName(Through(0, 0)), "first");

  // A child comes after its parent in the hierarchy, so it wins over it at equal distance.
  Box("child of first", {}, {1, 1}, kTapLayer, &first.transform());
  EXPECT_EQ(HitName(Through(0, 0)), "child of first");
}

TEST_F(RaycastTest, TheBoxFollowsOffsetScaleRotationAndParents) {
  GameObject& parent = GameObject::Create("parent");
  parent.transform().SetLocalPosition({10, 0, 0});
  parent.transform().SetLocalScale({2, 2, 1});
  BoxCollider& box = Box("site", {1, 0, 0}, {2, 1}, kTapLayer, &parent.transform());
  // The offset is in local units and is scaled as well: x is 10 + 2 * 1 = 12 and y is 2 * 3.15 =
  // 6.3. The size (2, 1) doubles to (4, 2).
  box.SetOffset({0, 3.15f});
  // World: centre (12, 6.3), 4 wide and 2 high.
  struct PointCase {
    Vector2 point;
    bool inside;
  };
  // The box spans 10 to 14 in x and 5.3 to 7.3 in y, and several points sit just inside or outside
  // those edges. (12, 0) is the object's own origin, which the offset moves the box away from, and
  // (1, 3.15) is where the box would be if the parent were ignored.
  const std::vector<PointCase> unrotated = {
      {{12, 6.3f}, true}, {{10.05f, 5.35f}, true}, {{13.95f, 7.25f}, true}, {{14.1f, 6.3f}, false},
      {{12, 5.2f}, false}, {{12, 0}, false},        {{1, 3.15f}, false},
  };
  for (const PointCase& c : unrotated) {
    SCOPED_TRACE(std::to_string(c.point.x) + "," + std::to_string(c.point.y));
    EXPECT_EQ(HitName(Through(c.point.x, c.point.y)), c.inside ? "site" : "none");
  }

  // Turned a quarter about its own origin: the box now stands 2 wide and 4 high around
  // (12, 0) + rotate((0, 6.3)) = (5.7, 0).
  box.transform().SetLocalEulerAngles({0, 0, 90});
  // The box now spans 4.7 to 6.7 in x and -2 to 2 in y. (5.7, 1.9) is inside only because the long
  // side stands upright, and (12, 6.3) is the centre before the turn.
  const std::vector<PointCase> rotated = {
      {{5.7f, 0}, true}, {{5.7f, 1.9f}, true}, {{6.6f, 0}, true}, {{7.9f, 0}, false}, {{12, 6.3f}, false},
  };
  for (const PointCase& c : rotated) {
    SCOPED_TRACE(std::to_string(c.point.x) + "," + std::to_string(c.point.y));
    EXPECT_EQ(HitName(Through(c.point.x, c.point.y)), c.inside ? "site" : "none");
  }

  // A zero scale leaves no area to hit, and the query has to report a miss instead of failing on a
  // transform that cannot be inverted.
  box.transform().SetLocalScale({0, 1, 1});
  EXPECT_EQ(HitName(Through(5.7f, 0)), "none");  // squashed flat
}

// The ray climbs one unit in x for each unit in z, so it reaches the plane z = 0 at x = 10, the
// centre of the box.
TEST_F(RaycastTest, SlantedRaysMeetEachBoxInItsOwnPlane) {
  Box("a", {10, 0, 0});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({{0, 0, -10}, {1, 0, 1}}, hit));
  EXPECT_EQ(hit.collider->gameObject().Name(), "a");
  // The distance is the true length along the ray, about 14.14, and not the 10 steps of the
  // unnormalised direction (1, 0, 1).
  EXPECT_NEAR(hit.distance, 10.0f * std::sqrt(2.0f), 1e-4);
  EXPECT_NEAR(hit.point.x, 10.0f, 1e-5);

  // The length of the direction does not matter; a ray along the plane or away from it misses.
  EXPECT_EQ(HitName({{0, 0, -10}, {5, 0, 5}}), "a");
  EXPECT_EQ(HitName({{10, 0, -10}, {1, 0, 0}}), "none");
  EXPECT_EQ(HitName({{10, 0, -10}, {0, 0, -1}}), "none");
  // A zero direction is a miss, not an error.
  EXPECT_EQ(HitName({{10, 0, -10}, {0, 0, 0}}), "none");
}

// The query takes a point in x and y and picks the smallest z among the boxes covering it. "front"
// covers x from 0.5 to 1.5 and "back" from -2 to 2, so at x = 1 both match and at x = -1 only
// "back" does.
TEST_F(RaycastTest, OverlapPointPicksTheBoxNearestTheViewer) {
  Box("back", {0, 0, 2}, {4, 4});
  Box("front", {1, 0, -1}, {1, 1});
  Box("masked", {0, 0, -5}, {4, 4}, 2);
  EXPECT_EQ(Physics::OverlapPoint({1, 0}, kTapMask)->gameObject().Name(), "front");
  EXPECT_EQ(Physics::OverlapPoint({-1, 0}, kTapMask)->gameObject().Name(), "back");
  // Without a mask the box at z = -5 takes part and is the nearest.
  EXPECT_EQ(Physics::OverlapPoint({1, 0})->gameObject().Name(), "masked");
  // No box at the point gives a null pointer, so callers must check before using the result.
  EXPECT_EQ(Physics::OverlapPoint({9, 9}, kTapMask), nullptr);
}

}  // namespace
