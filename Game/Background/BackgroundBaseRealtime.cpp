/*
 * Turns the hour of the day into the look of the sky. Awake finds the mesh filter and empties the
 * registration lists, Start builds the plane, and LateUpdate then refreshes worldTime and passes
 * it on to the plane's vertex colours, the tinted scenery and the lights. The gradients are read
 * at worldTime / 24, while the lights compare the hour itself.
 */
#include "Game/Background/BackgroundBaseRealtime.h"

#include <ctime>

#include "Engine/Core/Clock.h"
#include "Engine/Core/GameObject.h"
#include "Game/Background/BackgroundPeriodicLight.h"
#include "Game/Background/BackgroundRealtimeTinted.h"

namespace Halvex::Vadozu::Pyrel::Background {

void BackgroundBaseRealtime::Awake() {
  _meshFilter = GetComponent<Engine::MeshFilter>();
  monochromes.clear();
  lights.clear();
}

void BackgroundBaseRealtime::Start() {
  _colorOfPoints = {};
  _mesh = CreateSixPointPlane();
  if (Engine::MeshFilter* filter = _meshFilter.Get()) filter->SetMesh(_mesh);
}

std::shared_ptr<Engine::Mesh> BackgroundBaseRealtime::CreateSixPointPlane() const {
  const float w = SIZE.x;
  const float h = SIZE.y;
  auto plane = std::make_shared<Engine::Mesh>("Sky");
  // Rows run bottom, middle, top, left vertex before right; UpdateGradientsValue fills its colours
  // in the same order, so the two have to change together.
  const Engine::Vector3 vertices[POINT_COUNT] = {{0, 0, 0}, {w, 0, 0}, {0, h / 2, 0}, {w, h / 2, 0}, {0, h, 0}, {w, h, 0}};
  const Engine::Vector2 uv[POINT_COUNT] = {{0, 0}, {1, 0}, {0, 0.5f}, {1, 0.5f}, {0, 1}, {1, 1}};
  const int triangles[] = {2, 1, 0, 1, 2, 3, 4, 3, 2, 3, 4, 5};
  plane->SetVertices(vertices);
  plane->SetUV(uv);
  plane->SetTriangles(triangles);
  plane->RecalculateBounds();
  return plane;
}

void BackgroundBaseRealtime::LateUpdate() {
  if (isRealtime) {
    const std::time_t seconds = static_cast<std::time_t>(Engine::DeviceClock::UtcNowMilliseconds() / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Seconds are dropped: 18:30 local time becomes 18.5.
    worldTime = static_cast<float>(local.tm_hour) + static_cast<float>(local.tm_min) / 60.0f;
  }
  const float t = worldTime / 24.0f;
  UpdateGradientsValue(t);
  UpdateMonochromeObject(t);
  UpdatePeriodicLight();
}

void BackgroundBaseRealtime::UpdateGradientsValue(float timePercentage) {
  const Engine::Color top = gradients.top.Evaluate(timePercentage);
  const Engine::Color middle = gradients.middle.Evaluate(timePercentage);
  const Engine::Color bottom = gradients.bottom.Evaluate(timePercentage);
  _colorOfPoints = {bottom, bottom, middle, middle, top, top};
  if (_mesh) _mesh->SetColors(_colorOfPoints);
}

void BackgroundBaseRealtime::UpdateMonochromeObject(float timePercentage) {
  const Engine::Color tint = gradients.monochrome.Evaluate(timePercentage);
  for (const Engine::Ref<BackgroundRealtimeTinted>& scenery : monochromes) {
    if (scenery) scenery->SetTint(tint);
  }
}

void BackgroundBaseRealtime::UpdatePeriodicLight() {
  // The lit span crosses midnight, hence the or: 2.0 and 18.0 are lit, 12.0 is not.
  const bool on = worldTime <= DAWN_HOUR || worldTime >= EVENING_HOUR;
  for (const Engine::Ref<BackgroundPeriodicLight>& light : lights) {
    // Entries can be dead references, and SetActive is called only when the state changes.
    if (light && light->gameObject().activeSelf() != on) light->gameObject().SetActive(on);
  }
}

}  // namespace Halvex::Vadozu::Pyrel::Background
