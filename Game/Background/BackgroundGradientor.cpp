/*
 * Fills the sky's two lists from the scene in Awake and retries the mesh lookup each late frame
 * until it succeeds, after which the base class does the colouring.
 */
#include "Game/Background/BackgroundGradientor.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Render/MeshFilter.h"
#include "Game/Background/BackgroundPeriodicLight.h"
#include "Game/Background/BackgroundRealtimeTinted.h"

namespace Halvex::Vadozu::Pyrel::Background {

void BackgroundGradientor::Awake() {
  // Has to come first: the base empties both lists.
  BackgroundBaseRealtime::Awake();
  for (BackgroundRealtimeTinted* scenery : Engine::FindObjectsOfType<BackgroundRealtimeTinted>()) monochromes.emplace_back(scenery);
  for (BackgroundPeriodicLight* light : Engine::FindObjectsOfType<BackgroundPeriodicLight>()) lights.emplace_back(light);
}

void BackgroundGradientor::LateUpdate() {
  if (!_meshFilter) {
    _colorOfPoints = {};
    _meshFilter = GetComponent<Engine::MeshFilter>();
    if (Engine::MeshFilter* filter = _meshFilter.Get()) {
      _mesh = CreateSixPointPlane();
      filter->SetMesh(_mesh);
    }
    // No colours are computed before the next late frame.
    return;
  }
  BackgroundBaseRealtime::LateUpdate();
}

}  // namespace Halvex::Vadozu::Pyrel::Background
