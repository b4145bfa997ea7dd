/*
 * Creates the object that outlives scene loads and calls a given function every frame, once Init
 * has stored that function.
 */
#include "Framework/Package/Tween/ZTweenUpdater.h"

#include <utility>

namespace Halvex::Framework::Tween {

Engine::GameObject& ZTweenUpdater::CreateUpdater(std::function<void()> updateMethod) {
  Engine::GameObject& go = Engine::GameObject::Create("ZTween Updater");
  go.AddComponent<ZTweenUpdater>().Init(std::move(updateMethod));
  Engine::Object::DontDestroyOnLoad(go);
  return go;
}

void ZTweenUpdater::Init(std::function<void()> updateMethod) {
  updater = std::move(updateMethod);
  initialized = true;
}

void ZTweenUpdater::Update() {
  // Calling an empty std::function would throw, hence the second test.
  if (initialized && updater) updater();
}

}  // namespace Halvex::Framework::Tween
