// The objects that register with the sky: tinted scenery and periodic lights.
#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Render/Material.h"
#include "Game/Background/BackgroundBaseRealtime.h"
#include "Game/Background/BackgroundPeriodicLight.h"
#include "Game/Background/BackgroundRealtimeTinted.h"

namespace Halvex::Vadozu::Pyrel::Background {

namespace {

template <class T>
void Forget(std::vector<Engine::Ref<T>>& list, const T* item) {
  std::erase_if(list, [item](const Engine::Ref<T>& entry) { return !entry || entry.Get() == item; });
}

template <class T>
void Remember(std::vector<Engine::Ref<T>>& list, T* item) {
  if (std::ranges::none_of(list, [item](const Engine::Ref<T>& entry) { return entry.Get() == item; })) list.emplace_back(item);
}

}  // namespace

void BackgroundRealtimeTinted::Start() {
  _spriteRenderer = GetComponent<Engine::SpriteRenderer>();
  _renderer = GetComponent<Engine::MeshRenderer>();
  // A sky that gathered the scene's scenery itself already lists this one.
  if (BackgroundBaseRealtime* sky = BackgroundBaseRealtime::instance()) Remember(sky->monochromes, this);
}

void BackgroundRealtimeTinted::OnDestroy() {
  if (BackgroundBaseRealtime* sky = BackgroundBaseRealtime::instance()) Forget(sky->monochromes, this);
}

void BackgroundRealtimeTinted::SetTint(Engine::Color tint) {
  float alpha = tint.a;
  if (Engine::SpriteRenderer* sprite = _spriteRenderer.Get()) {
    alpha = sprite->color().a;
    sprite->SetColor({tint.r, tint.g, tint.b, alpha});
  } else {
    // Looked up again for the next frame; this frame's sprite is not tinted.
    _spriteRenderer = GetComponent<Engine::SpriteRenderer>();
  }
  if (Engine::MeshRenderer* mesh = _renderer.Get()) {
    if (const auto& material = mesh->sharedMaterial()) material->SetColor({tint.r, tint.g, tint.b, alpha});
  } else {
    _renderer = GetComponent<Engine::MeshRenderer>();
  }
}

void BackgroundPeriodicLight::Start() {
  if (BackgroundBaseRealtime* sky = BackgroundBaseRealtime::instance()) Remember(sky->lights, this);
}

void BackgroundPeriodicLight::OnDestroy() {
  if (BackgroundBaseRealtime* sky = BackgroundBaseRealtime::instance()) Forget(sky->lights, this);
}

}  // namespace Halvex::Vadozu::Pyrel::Background
