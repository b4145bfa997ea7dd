#pragma once
// The sky behind the complex: a six-point plane whose three colour rows follow the device's
// time of day, the night tint of registered scenery, and the street and window lights that are on
// from the evening until before dawn.
#include <array>
#include <memory>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshFilter.h"
#include "Game/Background/GradientColors.h"
#include "Game/Template/Singleton.h"

namespace Halvex::Vadozu::Pyrel::Background {

class BackgroundRealtimeTinted;
class BackgroundPeriodicLight;

class BackgroundBaseRealtime : public Template::Singleton<BackgroundBaseRealtime> {
 public:
  static constexpr int POINT_COUNT = 6;
  /// Lights are on up to this hour and from EVENING_HOUR on.
  static constexpr float DAWN_HOUR = 3.5f;
  static constexpr float EVENING_HOUR = 18.0f;

  /// Width and height of the sky plane in world units.
  Engine::Vector2 SIZE{40.0f, 21.0f};
  GradientColors gradients;
  /// Follow the device clock; off, `worldTime` stays as set.
  bool isRealtime = true;
  /// Hour of the day, 0 to 24.
  float worldTime = 0.0f;

  std::vector<Engine::Ref<BackgroundRealtimeTinted>> monochromes;
  std::vector<Engine::Ref<BackgroundPeriodicLight>> lights;

  std::shared_ptr<Engine::Mesh> CreateSixPointPlane() const;
  void UpdateGradientsValue(float timePercentage);
  void UpdateMonochromeObject(float timePercentage);
  void UpdatePeriodicLight();

  const std::shared_ptr<Engine::Mesh>& mesh() const { return _mesh; }

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;

  Engine::Ref<Engine::MeshFilter> _meshFilter;
  std::shared_ptr<Engine::Mesh> _mesh;
  std::array<Engine::Color, POINT_COUNT> _colorOfPoints{};
};

}  // namespace Halvex::Vadozu::Pyrel::Background
