// Street scenery that needs no registration: the light strip and the drifting clouds.
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Object.h"
#include "Game/Background/BackgroundCloud.h"
#include "Game/Background/BackgroundLightGenerator.h"
#include "Game/Shell/PrefabFactory.h"

namespace Halvex::Vadozu::Pyrel::Background {

// Reads both fields once, so they have to be set before Awake runs; changing them later moves no
// light.
void BackgroundLightGenerator::Awake() {
  const Engine::SpriteRenderer* strip = lightSprites.Get();
  if (strip == nullptr || lightPrefab.empty()) return;
  const float width = strip->bounds().size().x;
  // The bound is exclusive: a strip 8 units wide gets lights at 0.76, 3.84 and 6.92.
  for (float x = START_PADDING; x < width; x += SPACE_PADDING) {
    if (Engine::GameObject* light = Shell::PrefabFactory::GetClone(lightPrefab, &transform())) {
      light->transform().SetLocalPosition({x, LIGHT_HEIGHT, 0.0f});
    }
  }
}

void BackgroundCloud::Awake() { _animation = GetComponent<Engine::Animation>(); }

void BackgroundCloud::Update() {
  const Engine::Animation* animation = _animation.Get();
  // A missing animation also ends the cloud, so its clip has to be playing by the first Update.
  if (animation == nullptr || !animation->isPlaying()) Engine::Object::Destroy(gameObject());
}

}  // namespace Halvex::Vadozu::Pyrel::Background
