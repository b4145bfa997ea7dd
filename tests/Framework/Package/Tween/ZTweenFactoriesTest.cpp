// The factories and presets on real targets, stepped by the pool.
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Framework/Package/Tween/TweenManager.h"
#include "Framework/Package/Tween/ZTweenManager.h"
#include "tests/Framework/Package/Tween/TweenFixture.h"

namespace {

using Engine::Vector3;
using Halvex::Framework::Tween::TweenManager;
using Halvex::Framework::Tween::ZTween;
using Halvex::Framework::Tween::ZTweenActionType;
using Halvex::Framework::Tween::ZTweenEaseType;
using Halvex::Framework::Tween::ZTweenManager;

// Each test builds its targets as game objects, calls a factory or preset, advances the pool
// through the inherited frame stepping, and then reads the result back from the target instead of
// from the tween.
class ZTweenFactoriesTest : public Testing::TweenFixture {
 protected:
  // Compares the three axes separately with an absolute tolerance of 1e-4. Because these are
  // EXPECT checks, a miss on one axis still reports the other two, and the label tells which call
  // failed.
  void ExpectNear(Vector3 got, Vector3 expected, const char* what) {
    EXPECT_NEAR(got.x, expected.x, 1e-4) << what;
    EXPECT_NEAR(got.y, expected.y, 1e-4) << what;
    EXPECT_NEAR(got.z, expected.z, 1e-4) << what;
  }
};

// The "To" forms take no start value, so they must read it from the node in the same space they
// write. Easing in slowly and looking after one short frame exposes a start taken from the wrong
// space, because the reading would be far from the expected one.
TEST_F(ZTweenFactoriesTest, ToFormsStartWhereTheNodeIsSoNothingJumps) {
  Engine::GameObject& parent = Engine::GameObject::Create("Parent");
  parent.transform().SetLocalPosition({10, 0, 0});
  parent.transform().SetLocalEulerAngles({0, 0, 90});
  parent.transform().SetLocalScale({2, 2, 2});
  // The turned, scaled and shifted parent makes local and world values differ: local x of 1 lies
  // at world (10, 2), and a local z angle of 10 is 90 + 10 = 100 in the world. With an identity
  // parent, a mix-up of the two spaces would go unnoticed.
  Engine::GameObject& child = Engine::GameObject::Create("Child", &parent.transform());
  Engine::Transform& t = child.transform();
  t.SetLocalPosition({1, 0, 0});
  t.SetLocalEulerAngles({0, 0, 10});
  // World position: 10 + rotate90(2 * (1, 0)) = (10, 2).
  struct Case {
    const char* name;
    // The lambdas capture nothing, so they convert to plain function pointers. The node is
    // therefore passed in as an argument.
    ZTween* (*make)(Engine::Transform&);
    Vector3 (*read)(const Engine::Transform&);
    Vector3 start;
  };
  // The cases share one child and run in order, so a case starts where the one before left it. The
  // drift stays small: the local rotation adds 40/4096, about 0.01 degrees, before the world
  // rotation adds its own 50/4096.
  const std::vector<Case> cases = {
      {"MoveLocalPositionTo", [](Engine::Transform& n) { return ZTweenManager::MoveLocalPositionTo(&n, {5, 5, 0}, 1, true); },
       [](const Engine::Transform& n) { return n.localPosition(); }, {1, 0, 0}},
      {"MovePositionTo", [](Engine::Transform& n) { return ZTweenManager::MovePositionTo(&n, {20, 20, 0}, 1, true); },
       [](const Engine::Transform& n) { return n.position(); }, {10, 2, 0}},
      {"ScaleLocalScaleTo", [](Engine::Transform& n) { return ZTweenManager::ScaleLocalScaleTo(&n, {3, 3, 3}, 1, true); },
       [](const Engine::Transform& n) { return n.localScale(); }, {1, 1, 1}},
      {"RotateLocalEulerAnglesTo",
       [](Engine::Transform& n) { return ZTweenManager::RotateLocalEulerAnglesTo(&n, {0, 0, 50}, 1, true); },
       [](const Engine::Transform& n) { return n.localEulerAngles(); }, {0, 0, 10}},
      {"RotateEulerAnglesTo",
       [](Engine::Transform& n) { return ZTweenManager::RotateEulerAnglesTo(&n, {0, 0, 150}, 1, true); },
       [](const Engine::Transform& n) { return n.eulerAngles(); }, {0, 0, 100}},
  };
  for (const Case& c : cases) {
    ZTween* tween = c.make(t);
    // A null tween must stop the test here, because the next line dereferences it.
    ASSERT_NE(tween, nullptr) << c.name;
    // The tween is already playing, but no frame has passed yet, so the ease applies from its
    // first step.
    tween->SetEaseType(ZTweenEaseType::EASE_IN_CUBIC);
    StepFrame(0.0625);  // eased progress 1/4096: the node has barely moved
    const Vector3 now = c.read(t);
    // The tolerance of 0.05 covers the first eased step plus the drift left by earlier cases, yet
    // is far below the gap between a local and a world reading.
    EXPECT_NEAR(now.x, c.start.x, 0.05) << c.name;
    EXPECT_NEAR(now.y, c.start.y, 0.05) << c.name;
    EXPECT_NEAR(now.z, c.start.z, 0.05) << c.name;
    // Disposing before the next case keeps two tweens from writing the same node. The zero-length
    // frame lets the pool unlink this one without moving time on.
    tween->Dispose();
    StepFrame(0.0);
  }
}

TEST_F(ZTweenFactoriesTest, ColourCrossFadePassesThroughTheMiddleAndKeepsTheAlpha) {
  auto& sprite = Engine::GameObject::Create("Sprite").AddComponent<Engine::SpriteRenderer>();
  // An alpha of 0.25 is set on the sprite itself, so the check below can tell that the fade writes
  // the colour channels and leaves alpha alone.
  sprite.SetColor({1, 0, 0, 0.25f});
  ZTweenManager::SpriteRendererColorCrossFade(&sprite, Engine::Color::Red(), Engine::Color::Blue(), 1.0f, true)
      ->SetEaseType(ZTweenEaseType::EASE_IN_OUT_SINE);
  // The in-out sine ease gives exactly one half at half time, so red and blue meet at 0.5 while
  // green stays at 0.
  StepFrame(0.5);
  EXPECT_NEAR(sprite.color().r, 0.5, 1e-6);
  EXPECT_NEAR(sprite.color().g, 0.0, 1e-6);
  EXPECT_NEAR(sprite.color().b, 0.5, 1e-6);
  EXPECT_FLOAT_EQ(sprite.color().a, 0.25f);

  auto& image = Engine::GameObject::Create("Image").AddComponent<Engine::Image>();
  image.SetColor({1, 1, 1, 1});
  ZTweenManager::UIAlphaCrossFadeTo(&image, 0.0f, 1.0f, true);
  // No ease is set, so progress is linear: from the image's own alpha of 1 towards 0, a quarter of
  // the way gives 0.75. Red must stay at 1.
  StepFrame(0.25);
  EXPECT_FLOAT_EQ(image.color().a, 0.75f);
  EXPECT_FLOAT_EQ(image.color().r, 1.0f);
}

TEST_F(ZTweenFactoriesTest, ABareValueReachesOnlyItsCallback) {
  std::vector<float> values;
  ZTweenManager::ValueFromTo(0.0f, 10.0f, 1.0f, true)->SetOnUpdateFloat([&](float x) { values.push_back(x); });
  // Five frames last 1.25 seconds, one frame longer than the tween. The four expected values show
  // that the callback stays silent after the end value of 10.
  StepFrames(5, 0.25);
  EXPECT_EQ(values, (std::vector<float>{2.5f, 5.0f, 7.5f, 10.0f}));
}

TEST_F(ZTweenFactoriesTest, WithoutAutoplayTheTweenWaitsForPlay) {
  Engine::GameObject& box = Engine::GameObject::Create("Box");
  ZTween* tween = ZTweenManager::MoveLocalPosition(&box.transform(), {0, 0, 0}, {4, 0, 0}, 1.0f, false);
  // Half a second passes while the tween waits. It must not count towards the run, or the first
  // step after Play would land further than a quarter of the way.
  StepFrames(2, 0.25);
  EXPECT_FLOAT_EQ(box.transform().localPosition().x, 0.0f);
  EXPECT_TRUE(tween->isPause());
  tween->Play();
  StepFrame(0.25);
  // One frame of 0.25 seconds after Play gives 4 * 0.25 = 1, so the run begins at Play and not at
  // creation.
  EXPECT_FLOAT_EQ(box.transform().localPosition().x, 1.0f);
}

TEST_F(ZTweenFactoriesTest, NodePathsAreTakenAtTheCall) {
  Engine::GameObject& mover = Engine::GameObject::Create("Mover");
  Engine::GameObject& a = Engine::GameObject::Create("A");
  Engine::GameObject& b = Engine::GameObject::Create("B");
  b.transform().SetLocalPosition({10, 4, 0});
  ZTweenManager::MovePositionInPaths(&mover.transform(), std::vector<Engine::Transform*>{&a.transform(), &b.transform()},
                                     1.0f, true);
  // Moving the second node after the call proves that its position was copied. A path that read
  // the nodes live would now head for (-50, -50).
  b.transform().SetLocalPosition({-50, -50, 0});
  StepFrame(0.25);
  // Two points make a straight line, so a quarter of the way from the origin to (10, 4) is (2.5,
  // 1).
  ExpectNear(mover.transform().position(), {2.5f, 1.0f, 0}, "a quarter along the straight segment");
  StepFrame(0.75);
  ExpectNear(mover.transform().position(), {10, 4, 0}, "the end as it was at the call");
}

TEST_F(ZTweenFactoriesTest, PathsBendThroughEveryPointAndUndershootStaysOnTheFirstSection) {
  std::vector<Vector3> seen;
  // The tween is left unplayed, since its curve is queried directly and the pool never needs to
  // step it.
  ZTween* tween = ZTweenManager::ValuesFromTo(std::vector<Vector3>{{0, 0, 0}, {10, 0, 0}, {20, 10, 0}}, 1.0f, false);
  ASSERT_NE(tween, nullptr);
  // Padded open path: P0 = (-10, 0); the first section is then (10u, 5u^3 - 5u^2).
  struct Probe {
    float fraction;
    Vector3 expected;
  };
  // Two sections share the range, so u is twice the fraction. At 0.25, u is 0.5 and y is 0.625 -
  // 1.25 = -0.625. At -0.05, u is -0.1 and y is -0.005 - 0.05 = -0.055, so a fraction below zero
  // extends the first section instead of being clamped, as an ease that undershoots needs.
  for (const Probe& p : std::vector<Probe>{{0.0f, {0, 0, 0}},
                                           {0.25f, {5, -0.625f, 0}},
                                           {0.5f, {10, 0, 0}},
                                           {1.0f, {20, 10, 0}},
                                           {-0.05f, {-1, -0.055f, 0}}}) {
    ExpectNear(tween->Interpolate(p.fraction), p.expected, "path point");
  }
  ExpectNear(tween->GetPoint(2.0f), {20, 10, 0}, "past the end holds at the last value");

  // A rotation path turns the short way between keys: (10, 350, 20) -> (10, -10, 20).
  std::vector<Vector3> keys{{10, 0, 0}, {350, 0, 0}, {20, 0, 0}};
  Engine::GameObject& wheel = Engine::GameObject::Create("Wheel");
  // The key list is adjusted in place, and a key is compared with the already adjusted one before
  // it: 350 becomes -10 to lie near 10, and 20 stays because it is 30 degrees from -10.
  ZTweenManager::GetZTween()->Initialize(&wheel.transform(), keys, 1.0f, false, false,
                                         ZTweenActionType::TRANSFORM_ROTATION_LOCAL);
  EXPECT_FLOAT_EQ(keys[1].x, -10.0f);
  EXPECT_FLOAT_EQ(keys[2].x, 20.0f);
}

TEST_F(ZTweenFactoriesTest, AClosedPathMeetsItselfSmoothly) {
  ZTween* tween = ZTweenManager::ValuesFromTo(
      std::vector<Vector3>{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}}, 1.0f, false);
  // Both one-sided slopes approach the tangent (P[2] - P[0]) / 2 per section, (20, -20) here.
  const float h = 2.5e-4f;
  // The first and last points coincide, so the neighbours of the seam are (0, 10) and (10, 0).
  // Half their difference is (5, -5) per section, and four sections give (20, -20) per unit of
  // progress. Padding it like an open path would give (40, 0) here and a visible corner.
  const Vector3 outgoing = (tween->Interpolate(h) - tween->Interpolate(0)) * (1 / h);
  const Vector3 incoming = (tween->Interpolate(1) - tween->Interpolate(1 - h)) * (1 / h);
  EXPECT_NEAR(outgoing.x, 20.0, 0.15);
  EXPECT_NEAR(outgoing.y, -20.0, 0.15);
  EXPECT_NEAR(incoming.x, 20.0, 0.15);
  EXPECT_NEAR(incoming.y, -20.0, 0.15);
  ExpectNear(tween->Interpolate(1), {0, 0, 0}, "closed");
}

TEST_F(ZTweenFactoriesTest, QuaternionFormsRunAsEulerTweensOfTheConvertedAngles) {
  // The components lie between 0 and 360, so 330 must come back as 330 and not as -30.
  for (const Vector3 angles : {Vector3{30, 45, 60}, Vector3{0, 0, 90}, Vector3{330, 10, 200}}) {
    ExpectNear(ZTweenManager::GetEulerAnglesFromQuaternion(Engine::Quaternion::Euler(angles)), angles, "round trip");
  }
  Engine::GameObject& wheel = Engine::GameObject::Create("Wheel");
  // The angles 350 and 10 become a run from 350 to 370, which passes 360 halfway. Plain
  // interpolation between the two numbers would pass 180 instead.
  ZTweenManager::RotateLocalQuaternion(&wheel.transform(), Engine::Quaternion::Euler({0, 0, 350}),
                                       Engine::Quaternion::Euler({0, 0, 10}), 1.0f, true);
  StepFrame(0.5);
  ExpectNear(wheel.transform().localEulerAngles(), {0, 0, 360}, "halfway the short way round");
}

TEST_F(ZTweenFactoriesTest, AnExhaustedPoolPutsTheTargetOnItsEndAndPresetsStillFinish) {
  // The size has to be set before the first tween is taken. With one slot, the ten-second tween
  // below holds the whole pool, as no frame is stepped in this test.
  ZTweenManager::Initialize(1);
  ASSERT_NE(ZTweenManager::ValueFromTo(0.0f, 1.0f, 10.0f, true), nullptr);

  Engine::GameObject& box = Engine::GameObject::Create("Box");
  // With no free slot the factory returns null, so callers that chain on the result need a check.
  // The target still gets its end value, so nothing is left half placed.
  EXPECT_EQ(ZTweenManager::MoveLocalPosition(&box.transform(), {0, 0, 0}, {3, 4, 5}, 1.0f, true), nullptr);
  ExpectNear(box.transform().localPosition(), {3, 4, 5}, "end value at once");
  EXPECT_TRUE(log_.Contains("All ZTween are active!"));

  int finished = 0;
  // The preset calls the finish callback during this call, so code waiting for it does not hang.
  // It must run exactly once.
  TweenManager::Instance().ScaleUpBounce(&box.transform(), {0, 0, 0}, {2, 2, 2}, 0.5f, [&] { ++finished; });
  EXPECT_EQ(finished, 1);
  ExpectNear(box.transform().localScale(), {2, 2, 2}, "scaled at once");
}

TEST_F(ZTweenFactoriesTest, PresetsPlayAtOnceWithTheirEaseAndFinishCallback) {
  struct Case {
    const char* name;
    // The four presets share this signature, which lets one table drive them through a member
    // pointer.
    void (TweenManager::*preset)(Engine::Transform*, Vector3, Vector3, float, TweenManager::OnFinish);
    bool scales;
    float atHalf;  // eased progress at r = 0.5
  };
  // The back eases leave the 0 to 1 range: at half time outBack is about 1.0877 and inBack about
  // -0.0877. With an end value of 4 the target stands near 4.351 or -0.351, which a plain ease
  // would not reach.
  const float outBack = 1.0f + 0.25f * (2.70158f * -0.5f + 1.70158f);
  const float inBack = 0.125f * 2.70158f - 0.25f * 1.70158f;
  const std::vector<Case> cases = {
      {"ScaleUpBounce", &TweenManager::ScaleUpBounce, true, outBack},
      {"ScaleDownBounce", &TweenManager::ScaleDownBounce, true, inBack},
      {"MoveWithBounce", &TweenManager::MoveWithBounce, false, outBack},
      {"MoveSmooth", &TweenManager::MoveSmooth, false, inBack},
  };
  for (const Case& c : cases) {
    Engine::GameObject& box = Engine::GameObject::Create(c.name);
    int finished = 0;
    (TweenManager::Instance().*c.preset)(&box.transform(), {0, 0, 0}, {4, 4, 4}, 1.0f, [&] { ++finished; });
    // Nothing calls Play here, so movement after this frame shows that the preset started itself.
    StepFrame(0.5);
    const Vector3 v = c.scales ? box.transform().localScale() : box.transform().localPosition();
    EXPECT_NEAR(v.x, 4 * c.atHalf, 1e-4) << c.name;
    // This frame reaches exactly one second, where the callback must have fired once.
    StepFrame(0.5);
    EXPECT_EQ(finished, 1) << c.name;
  }
}

}  // namespace
