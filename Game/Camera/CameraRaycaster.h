#pragma once
// Taps on the game world that are not swipes and do not start on the interface. A tap is
// offered to the tappable world objects first; when none takes it, it is a screen tap that
// speeds every income bar and calls the owner figure over. This form keeps the tap counts, the
// world-object offer, the owner and the screen tap's economy; the voice chain comes with the shell.
#include "Engine/Core/Event.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Input/Physics.h"
#include "Engine/Render/Camera.h"
#include "Game/Template/Singleton.h"

namespace Halvex::Vadozu::Pyrel::Character {
class CharacterOwner;
}

namespace Halvex::Vadozu::Pyrel::Camera {

class CameraRaycaster : public Template::Singleton<CameraRaycaster> {
 public:
  /// Layer mask of tappable world objects.
  static constexpr int RAYCAST_LAYER = 256;
  static constexpr float PERSPECTIVE_OFFSET = 0.09f;
  /// Seconds after the last screen tap at which the tenants calm down.
  static constexpr float PANIC_DURATION = 2.0f;

  /// Raised on every screen tap.
  Engine::Event<> OnTapEvent;
  /// The owner figure, which walks toward screen taps.
  Engine::Ref<Character::CharacterOwner> owner;

  /// 1 plus the screen taps since the last economy tick.
  int tapCount = 1;
  /// Screen taps since the scene started.
  int totalTap = 0;

  /// The camera on this object, else the scene's main camera.
  Engine::Camera* mainCamera() const;

  /// A tap at a screen position (z is 0).
  void CheckRaycast(Engine::Vector3 position);
  /// The effects every screen tap has.
  void InvokeOnTapEvent();
  /// Once per frame: the tenants calm down two seconds after the last screen tap.
  void ReduceMultiTapDelay();
  /// Where an interface effect for a world position is placed.
  Engine::Vector3 WorldToRectPosition(Engine::Vector3 world) const;

  /// The T on the first object of `layerMask` under the screen position, or null.
  template <class T>
  T* RaycastToPointer(Engine::Vector3 position, int layerMask) const {
    const Engine::Camera* camera = mainCamera();
    if (camera == nullptr) return nullptr;
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(camera->ScreenPointToRay(position), hit,
                                  std::numeric_limits<float>::infinity(), layerMask)) {
      return nullptr;
    }
    Engine::BoxCollider* collider = hit.collider.Get();
    return collider != nullptr ? collider->gameObject().GetComponent<T>() : nullptr;
  }

 protected:
  void Awake() override;

 private:
  Engine::Ref<Engine::Camera> _mainCamera;
};

}  // namespace Halvex::Vadozu::Pyrel::Camera
