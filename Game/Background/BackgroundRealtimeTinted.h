#pragma once
// Scenery that darkens at night: the sky tints its sprite and its material each frame.
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/SpriteRenderer.h"

namespace Halvex::Vadozu::Pyrel::Background {

class BackgroundRealtimeTinted : public Engine::Behaviour {
 public:
  /// The tint's colour with the sprite's own alpha, on the sprite and on the material's "_Color".
  void SetTint(Engine::Color tint);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
  Engine::Ref<Engine::MeshRenderer> _renderer;
};

}  // namespace Halvex::Vadozu::Pyrel::Background
