#pragma once
// One pooled tween: drives one value of one target over a time length, eased, with an optional
// delay, ping-pong and loops, and reports through optional callbacks. Tweens are handed out by
// ZTweenManager and reset, never reallocated; only path tweens own growing storage.
//
// Sections: set-up (Initialize, setters) · run control · the step · easing (static, in
// ZTweenEasing.cpp) · paths (ZTweenPath.cpp).
#include <any>
#include <cstdint>
#include <functional>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/AnimationCurve.h"
#include "Framework/Package/Tween/ZTweenActionType.h"
#include "Framework/Package/Tween/ZTweenEaseType.h"

namespace Engine {
class AudioSource;
class SpriteRenderer;
class RectTransform;
class Graphic;
}  // namespace Engine

namespace Halvex::Framework::Tween {

class ZTween {
 public:
  using Vector3 = Engine::Vector3;
  using OnFinishWithObject = std::function<void(const std::any&)>;
  using OnFinish = std::function<void()>;
  using OnStartPingPongCallback = std::function<void(int)>;
  using OnStartLoopCallback = std::function<void(std::uint32_t)>;
  using OnUpdateFloat = std::function<void(float)>;
  using OnUpdateVector2 = std::function<void(float, float)>;
  using OnUpdateVector3 = std::function<void(Vector3)>;

  static const Engine::AnimationCurve& punchAnimationCurve();
  static const Engine::AnimationCurve& shakeAnimationCurve();

  ZTween() = default;

  // --- set-up -------------------------------------------------------------------------------
  ZTween& Initialize(Vector3 valueFrom, Vector3 valueTo, float timeLength, bool isUseVector2, bool isUseVector3,
                     ZTweenActionType actionType);
  ZTween& Initialize(std::vector<Vector3>& values, float timeLength, bool isUseVector2, bool isUseVector3,
                     ZTweenActionType actionType);
  ZTween& Initialize(Engine::AudioSource* audioSource, Vector3 valueFrom, Vector3 valueTo, float timeLength,
                     bool isUseVector2, bool isUseVector3, ZTweenActionType actionType);
  ZTween& Initialize(Engine::AudioSource* audioSource, std::vector<Vector3>& values, float timeLength,
                     bool isUseVector2, bool isUseVector3, ZTweenActionType actionType);
  ZTween& Initialize(Engine::Transform* transform, Vector3 valueFrom, Vector3 valueTo, float timeLength,
                     bool isUseVector2, bool isUseVector3, ZTweenActionType actionType);
  ZTween& Initialize(Engine::Transform* transform, std::vector<Vector3>& values, float timeLength,
                     bool isUseVector2, bool isUseVector3, ZTweenActionType actionType);
  ZTween& Initialize(Engine::SpriteRenderer* spriteRenderer, Vector3 valueFrom, Vector3 valueTo, float timeLength,
                     bool isUseVector2, bool isUseVector3, ZTweenActionType actionType);
  ZTween& Initialize(Engine::SpriteRenderer* spriteRenderer, std::vector<Vector3>& values, float timeLength,
                     bool isUseVector2, bool isUseVector3, ZTweenActionType actionType);
  ZTween& Initialize(Engine::RectTransform* rectTransform, Vector3 valueFrom, Vector3 valueTo, float timeLength,
                     bool isUseVector2, bool isUseVector3, ZTweenActionType actionType);
  ZTween& Initialize(Engine::RectTransform* rectTransform, std::vector<Vector3>& values, float timeLength,
                     bool isUseVector2, bool isUseVector3, ZTweenActionType actionType);
  ZTween& Initialize(Engine::Graphic* graphic, Vector3 valueFrom, Vector3 valueTo, float timeLength,
                     bool isUseVector2, bool isUseVector3, ZTweenActionType actionType);
  ZTween& Initialize(Engine::Graphic* graphic, std::vector<Vector3>& values, float timeLength, bool isUseVector2,
                     bool isUseVector3, ZTweenActionType actionType);

  /// Monitors `go`: the tween stays in the pool after finishing and is disposed once `go` is gone.
  ZTween& SetAutoDispose(Engine::GameObject* go);
  ZTween& SetAutoDispose(bool value);
  /// 0 means endless.
  ZTween& SetLoopCount(std::uint32_t loopTimes);
  ZTween& SetDelay(float delay);
  ZTween& SetUseDelayOnLoop(bool value);
  ZTween& SetUseDelayOnPingPong(bool value);
  /// Only path tweens turn along their path.
  ZTween& SetOrientToPath(bool value);
  ZTween& SetIgnoreTimeScale(bool value);
  ZTween& SetPingPong(bool value);
  ZTween& SetEaseType(ZTweenEaseType value);

  // A callback given with a checked object disposes the tween instead of running once that
  // object is gone.
  ZTween& SetOnFinish(OnFinish callback);
  ZTween& SetOnFinish(OnFinish callback, Engine::GameObject* checkedObject);
  ZTween& SetOnFinishWithObject(OnFinishWithObject callback);
  ZTween& SetOnFinishWithObject(OnFinishWithObject callback, std::any checkedObject);
  ZTween& OnStartPingPong(OnStartPingPongCallback callback);
  ZTween& OnStartPingPong(OnStartPingPongCallback callback, Engine::GameObject* checkedObject);
  ZTween& OnStartLoop(OnStartLoopCallback callback);
  ZTween& OnStartLoop(OnStartLoopCallback callback, Engine::GameObject* checkedObject);
  ZTween& SetOnUpdateFloat(OnUpdateFloat callback);
  ZTween& SetOnUpdateFloat(OnUpdateFloat callback, Engine::GameObject* checkedObject);
  ZTween& SetOnUpdateVector2(OnUpdateVector2 callback);
  ZTween& SetOnUpdateVector2(OnUpdateVector2 callback, Engine::GameObject* checkedObject);
  ZTween& SetOnUpdateVector3(OnUpdateVector3 callback);
  ZTween& SetOnUpdateVector3(OnUpdateVector3 callback, Engine::GameObject* checkedObject);

  // --- run control --------------------------------------------------------------------------
  ZTween& Pause();
  ZTween& Resume();
  ZTween& Play();
  /// Rewinds and pauses; the target keeps its value and the tween keeps its pool slot.
  ZTween& Stop();
  ZTween& Restart(bool isDelayIncluded);
  /// One step; called by the pool once per frame.
  void Update(float deltaTime, float unscaledDeltaTime);
  /// Frees the pool slot and drops the targets and callbacks.
  void Dispose();

  bool isAutoDispose() const { return _isAutoDispose || isAutoDisposeUseMonitoredGO; }
  bool isZTweenActive() const { return _isZTweenActive; }
  bool isZTweenFinished() const { return _isZTweenFinished; }
  bool isPingPong() const { return _isPingPong; }
  bool isPause() const { return _isPause; }
  /// Whether the pool must step this tween (a finished, unmonitored, kept tween rests).
  bool NeedsStep() const { return !_isZTweenFinished || _isAutoDispose || isAutoDisposeUseMonitoredGO; }

  // --- easing -------------------------------------------------------------------------------
  static float GetClosestRotation(float from, float to);
  static float CalculateEaseInQuad(float start, float diff, float ratioZTween);
  static float CalculateEaseOutQuad(float start, float diff, float ratioZTween);
  static float CalculateEaseInOutQuad(float start, float diff, float ratioZTween);
  static float CalculateEaseInCubic(float start, float end, float ratioZTween);
  static float CalculateEaseOutCubic(float start, float end, float ratioZTween);
  static float CalculateEaseInOutCubic(float start, float end, float ratioZTween);
  static float CalculateEaseInQuart(float start, float end, float ratioZTween);
  static float CalculateEaseOutQuart(float start, float end, float ratioZTween);
  static float CalculateEaseInOutQuart(float start, float end, float ratioZTween);
  static float CalculateEaseInQuint(float start, float end, float ratioZTween);
  static float CalculateEaseOutQuint(float start, float end, float ratioZTween);
  static float CalculateEaseInOutQuint(float start, float end, float ratioZTween);
  static float CalculateEaseInSine(float start, float end, float ratioZTween);
  static float CalculateEaseOutSine(float start, float end, float ratioZTween);
  static float CalculateEaseInOutSine(float start, float end, float ratioZTween);
  static float CalculateEaseInExpo(float start, float end, float ratioZTween);
  static float CalculateEaseOutExpo(float start, float end, float ratioZTween);
  static float CalculateEaseInOutExpo(float start, float end, float ratioZTween);
  static float CalculateEaseInCirc(float start, float end, float ratioZTween);
  static float CalculateEaseOutCirc(float start, float end, float ratioZTween);
  static float CalculateEaseInOutCirc(float start, float end, float ratioZTween);
  static float CalculateEaseInBounce(float start, float end, float ratioZTween);
  static float CalculateEaseOutBounce(float start, float end, float ratioZTween);
  static float CalculateEaseInOutBounce(float start, float end, float ratioZTween);
  static float CalculateEaseInBack(float start, float end, float ratioZTween);
  static float CalculateEaseOutBack(float start, float end, float ratioZTween);
  static float CalculateEaseInOutBack(float start, float end, float ratioZTween);
  static float CalculateEaseInElastic(float start, float end, float ratioZTween);
  static float CalculateEaseOutElastic(float start, float end, float ratioZTween);
  static float CalculateEaseInOutElastic(float start, float end, float ratioZTween);
  static float CalculateEaseSpring(float start, float end, float ratioZTween);
  static float CalculateTweenOnAnimationCurve(float start, float diff, float ratioZTween,
                                              const Engine::AnimationCurve& animationCurve);
  /// One component eased: s start, e end, d the difference fixed at initialisation.
  static float Ease(ZTweenEaseType easeType, float s, float e, float d, float r);

  // --- paths --------------------------------------------------------------------------------
  Vector3 Interpolate(float fract) const;
  float GetMap(float ratioZTween) const;
  Vector3 GetPoint(float ratioZTween) const;
  void InitializeZTweenValues(Vector3 valueFrom, Vector3 valueTo);
  void InitializeZTweenValues(std::vector<Vector3>& values);

  // Targets (not owned; they read empty once destroyed).
  Engine::Ref<Engine::Transform> transform;
  Engine::Ref<Engine::AudioSource> audioSource;
  Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
  Engine::Ref<Engine::RectTransform> rectTransform;
  Engine::Ref<Engine::Graphic> graphic;

  float timeLength = 1.0f;
  Vector3 valueZTweenFrom{};
  Vector3 valueZTweenTo{};
  std::vector<Vector3> valuesZTweenFromTo;  // the padded path
  int numSectionsValue = 0;
  Engine::Ref<Engine::GameObject> goAutoDispose;
  bool isAutoDisposeUseMonitoredGO = false;
  ZTweenEaseType easeType = ZTweenEaseType::LINEAR;
  ZTweenActionType actionType = ZTweenActionType::NONE;
  std::uint32_t loopTotal = 1;
  bool isUseDelayOnLoop = false;
  bool isUseDelayOnPingPong = false;
  bool isOrientToPath = false;
  bool isIgnoreTimeScale = false;
  float timeDelayLength = 0.0f;
  std::uint32_t loopCount = 1;
  bool isHasCallbackUpdate = false;
  bool isUseVector2 = false;
  bool isUseVector3 = false;
  bool isUseArrayValues = false;
  Vector3 valueDiff{};
  Vector3 valueZTweenCurrent{};
  int direction = 1;
  float tick = 0.0f;
  float tickDelay = 0.0f;
  float ratioZTween = 0.0f;
  bool isCheckOnFinish = false;
  bool isCheckOnFinishWithObject = false;
  bool isCheckOnStartPingPong = false;
  bool isCheckOnStartLoop = false;
  bool isCheckOnUpdateFloat = false;
  bool isCheckOnUpdateVector2 = false;
  bool isCheckOnUpdateVector3 = false;
  bool isOnFinishCalled = false;
  std::any objOnFinishWithObject;
  Engine::Ref<Engine::GameObject> goOnFinish;
  Engine::Ref<Engine::GameObject> goOnStartPingPong;
  Engine::Ref<Engine::GameObject> goOnStartLoop;
  Engine::Ref<Engine::GameObject> goOnUpdateFloat;
  Engine::Ref<Engine::GameObject> goOnUpdateVector2;
  Engine::Ref<Engine::GameObject> goOnUpdateVector3;
  OnFinishWithObject onFinishWithObject;
  OnFinish onFinish;
  OnStartPingPongCallback onStartPingPong;
  OnStartLoopCallback onStartLoop;
  OnUpdateFloat onUpdateFloat;
  OnUpdateVector2 onUpdateVector2;
  OnUpdateVector3 onUpdateVector3;

 private:
  void ResetProperties(bool useVector2, bool useVector3, ZTweenActionType action, float length);
  void ClearTargets();
  void Monitor(Engine::GameObject* go);
  Vector3 EasedValue(float r) const;
  /// Writes the current value to the target; false when the target is gone.
  bool ApplyToTarget();
  void OrientAlongPath();
  /// Runs the update callback; false when the tween disposed itself.
  bool CallUpdate();
  void OnEndOfLeg();
  /// False when the tween disposed itself instead, or the callback ended this run.
  bool CallStartPingPong(int newDirection);
  void Finish();
  /// Calls the callback in `slot`, safe against the callback disposing or re-initialising this
  /// tween; true while the tween is still in the same run afterwards.
  template <class F, class... Args>
  bool Invoke(F& slot, Args... args) {
    const std::uint32_t before = generation_;
    F callback = std::move(slot);  // moving a callable never allocates
    callback(args...);
    if (generation_ != before) return false;
    if (!slot) slot = std::move(callback);
    return true;
  }

  std::uint32_t generation_ = 0;  // counts initialisations and disposals
  bool _isAutoDispose = true;
  bool _isZTweenActive = false;
  bool _isZTweenFinished = true;
  bool _isPingPong = false;
  bool _isPause = false;
};

}  // namespace Halvex::Framework::Tween
