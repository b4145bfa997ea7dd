#pragma once
// The side arrows of the heads-up display: each blinks toward the nearest page in its direction
// that has something to do, and a tap on it pages the camera there.
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"

namespace Halvex::Vadozu::Pyrel::Camera {

class CameraSideNotification : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Image> leftIcon;
  Engine::Ref<Engine::Image> rightIcon;
  /// Half-period of the blink in seconds.
  float delay = 0.25f;

  /// Both arrows hidden; the next frame blinks at once.
  void ResetNotification();
  void BlinkIcon();
  /// The nearest page from `index` in `direction` that has something to do, within the pages.
  bool HasNotification(int index, int direction, int& notifIndex) const;
  /// Pages the camera to the arrow's target (-1 left, 1 right).
  void MoveToNotification(int direction);

  bool isBlink() const { return _isBlink; }

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;

 private:
  Engine::Ref<Engine::Image> _leftRaycast;
  Engine::Ref<Engine::Image> _rightRaycast;
  int _leftNotifPos = 0;
  int _rightNotifPos = 0;
  float _delay = 0;
  bool _isBlink = false;
  Engine::Subscription _leftClick;
  Engine::Subscription _rightClick;
};

}  // namespace Halvex::Vadozu::Pyrel::Camera
