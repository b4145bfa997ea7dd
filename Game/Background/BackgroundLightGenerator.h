#pragma once
// Places the lights of a street strip: one every 3.08 units along the strip's drawn width.
#include <string>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/SpriteRenderer.h"

namespace Halvex::Vadozu::Pyrel::Background {

class BackgroundLightGenerator : public Engine::Behaviour {
 public:
  static constexpr float LIGHT_HEIGHT = 1.06f;
  static constexpr float START_PADDING = 0.76f;
  static constexpr float SPACE_PADDING = 3.08f;

  /// The strip along which lights are placed.
  Engine::Ref<Engine::SpriteRenderer> lightSprites;
  /// Template path of one light.
  std::string lightPrefab;

 protected:
  void Awake() override;
};

}  // namespace Halvex::Vadozu::Pyrel::Background
