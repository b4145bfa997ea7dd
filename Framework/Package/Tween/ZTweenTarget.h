#pragma once
// Writes a tween value to its kind of target, as the action says. Shared by the tween's step
// and by the factories, which apply the end value at once when the pool has no tween.
#include "Engine/Core/Math.h"
#include "Framework/Package/Tween/ZTweenActionType.h"

namespace Engine {
class AudioSource;
class Transform;
class SpriteRenderer;
class RectTransform;
class Graphic;
}  // namespace Engine

namespace Halvex::Framework::Tween {

struct ZTweenTarget {
  static void Apply(Engine::AudioSource& target, ZTweenActionType action, Engine::Vector3 value);
  static void Apply(Engine::Transform& target, ZTweenActionType action, Engine::Vector3 value);
  static void Apply(Engine::SpriteRenderer& target, ZTweenActionType action, Engine::Vector3 value);
  static void Apply(Engine::RectTransform& target, ZTweenActionType action, Engine::Vector3 value);
  static void Apply(Engine::Graphic& target, ZTweenActionType action, Engine::Vector3 value);
};

}  // namespace Halvex::Framework::Tween
