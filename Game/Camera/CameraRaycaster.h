#pragma once
// Taps on the game world that are not swipes and do not start on the interface. A tap is
// offered to the tappable world objects first; when none takes it, it is a screen tap that
// speeds every income bar and calls the owner figure over; a quick chain of screen taps makes the
// owner say one of its voice lines, with a cooldown after each.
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
  /// Voice line n of the owner is the sound VOICE_PREFIX + n.
  static constexpr const char* VOICE_PREFIX = "owner_";

  /// Raised on every screen tap.
  Engine::Event<> OnTapEvent;
  /// The owner figure, which walks toward screen taps.
  Engine::Ref<Character::CharacterOwner> owner;
  /// Taps in a chain that make the owner speak.
  int tapRequired = 10;
  /// Longest gap in seconds between two taps of a chain.
  float tapDelay = 0.25f;
  /// Cooldown in seconds after a voice line: x after the first and second of a cycle, y after the third.
  Engine::Vector2 tapCycleDelay{2.0f, 3.0f};

  /// The voice chain's running state.
  struct MultiTap {
    /// Voice lines said in the current cycle of three.
    int tapCycle = 0;
    /// Taps in the current chain.
    int tapCount = 0;
    /// Cooldown seconds left.
    float tapCycleDelay = 0;
    /// Seconds left to continue the chain.
    float tapDelay = 0;
  };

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
  /// A screen tap's step in the voice chain; the chain's last tap plays a voice line.
  void IncreaseMultiTap();
  /// Once per frame: the chain and cooldown run down, and the tenants calm down two seconds
  /// after the last screen tap.
  void ReduceMultiTapDelay();
  /// Where an interface effect for a world position is placed.
  Engine::Vector3 WorldToRectPosition(Engine::Vector3 world) const;

  const MultiTap& multiTap() const { return _multiTap; }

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
  MultiTap _multiTap;
};

}  // namespace Halvex::Vadozu::Pyrel::Camera
