/*
 * Checks the conversions between screen pixels and world units of an orthographic camera, and
 * which camera counts as the main one. The camera sits at (1.925, 2, -10) with a half height of 4
 * units; the half width follows from the current screen size, which each round sets before
 * converting. The z of a screen point is the distance in front of the camera.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Render/Camera.h"
#include "support/EngineFixture.h"

namespace {

using Engine::Vector3;

// Compares with an absolute tolerance, since converting there and back through pixels adds
// rounding errors.
void ExpectNear(Vector3 got, Vector3 expected) {
  EXPECT_NEAR(got.x, expected.x, 1e-3f);
  EXPECT_NEAR(got.y, expected.y, 1e-3f);
  EXPECT_NEAR(got.z, expected.z, 1e-3f);
}

class CameraConversions : public Testing::EngineFixture {
 protected:
  CameraConversions() : camera(Engine::GameObject::Create("Main Camera").AddComponent<Engine::Camera>()) {
    camera.transform().SetPosition({1.925f, 2.0f, -10.0f});
    camera.SetOrthographicSize(4.0f);
  }
  Engine::Camera& camera;
};

TEST_F(CameraConversions, ScreenAndWorldPointsRoundTripOnEachScreenSize) {
  struct Case {
    int width;
    int height;
    float halfWidth;  // world units from the centre to the side edge
  };
  // Half width is half height times aspect: 4 * 720 / 1280 = 2.25.
  const std::vector<Case> screens = {{720, 1280, 2.25f}, {1920, 1080, 4.0f * 1920.0f / 1080.0f}};
  for (const Case& screen : screens) {
    SCOPED_TRACE(screen.width);
    Engine::Screen::SetSize(screen.width, screen.height);
    const float w = static_cast<float>(screen.width);
    const float h = static_cast<float>(screen.height);
    EXPECT_FLOAT_EQ(camera.aspect(), w / h);

    // The camera's centre is the screen's centre; its view edges are the screen's edges.
    ExpectNear(camera.WorldToScreenPoint({1.925f, 2.0f, 0.0f}), {w / 2, h / 2, 10.0f});
    // The top edge is at y = 2 + 4 = 6. A point at the camera's own z has depth 0.
    ExpectNear(camera.WorldToScreenPoint({1.925f + screen.halfWidth, 6.0f, -10.0f}), {w, h, 0.0f});
    // Screen (0, 0) is the bottom left corner: y = 2 - 4 = -2, and depth 10 from z = -10 gives
    // world z 0.
    ExpectNear(camera.ScreenToWorldPoint({0.0f, 0.0f, 10.0f}), {1.925f - screen.halfWidth, -2.0f, 0.0f});

    // Some of these points lie outside the view, so the conversions must not clamp to the screen.
    for (const Vector3 world : {Vector3{0.0f, 0.0f, 0.0f}, Vector3{9.035f, -1.5f, 3.0f}, Vector3{-20.0f, 7.25f, -9.0f}}) {
      ExpectNear(camera.ScreenToWorldPoint(camera.WorldToScreenPoint(world)), world);
    }
    const Vector3 tap{w * 0.25f, h * 0.75f, 0.0f};
    ExpectNear(camera.WorldToScreenPoint(camera.ScreenToWorldPoint(tap)), tap);

    const Engine::Ray ray = camera.ScreenPointToRay(tap);
    const Vector3 under = camera.ScreenToWorldPoint({tap.x, tap.y, 10.0f});
    // The ray starts on the near plane, not at the camera. It runs straight along z, so x and y
    // are the same at any depth.
    ExpectNear(ray.origin, {under.x, under.y, -10.0f + camera.nearPlane()});
    ExpectNear(ray.direction, {0.0f, 0.0f, 1.0f});

    const Engine::Rect view = camera.ViewRect();
    EXPECT_NEAR(view.width, 2.0f * screen.halfWidth, 1e-4f);
    EXPECT_NEAR(view.height, 8.0f, 1e-4f);
  }
}

TEST_F(CameraConversions, MainIsTheFirstEnabledCameraOnAnActiveObject) {
  auto& second = Engine::GameObject::Create("Second").AddComponent<Engine::Camera>();
  EXPECT_EQ(Engine::Camera::main(), &camera);
  camera.SetEnabled(false);
  EXPECT_EQ(Engine::Camera::main(), &second);
  // The second camera itself is still enabled; its inactive object is enough to rule it out.
  second.gameObject().SetActive(false);
  EXPECT_EQ(Engine::Camera::main(), nullptr);
  camera.SetEnabled(true);
  Engine::Object::Destroy(camera.gameObject());
  StepFrame();
  EXPECT_EQ(Engine::Camera::main(), nullptr);
  // All still counts the second camera although its object is inactive; only the destroyed one is
  // gone.
  EXPECT_EQ(Engine::Camera::All().size(), 1u);
}

}  // namespace
