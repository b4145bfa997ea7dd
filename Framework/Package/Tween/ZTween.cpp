/*
 * Runs a pooled tween from set-up to disposal. Initialize wipes what an earlier use left and
 * pauses the tween, so setters called before it are lost and nothing moves until Play, Restart or
 * Resume. Update counts down the delay, moves tick, derives the eased value, writes it to the
 * target, reports it, and at the end of a leg chooses between another leg, another loop and
 * finishing. Callbacks may dispose or re-initialise the tween, so generation_ identifies the run
 * and the step stops once it has changed.
 */
#include "Framework/Package/Tween/ZTween.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Framework/Package/Tween/ZTweenTarget.h"

namespace Halvex::Framework::Tween {

namespace {

constexpr float kRadToDeg = 57.29578f;

// Euler angles (degrees) that turn the node's forward axis (0, 0, 1) towards `direction` with
// world up kept up: yaw about y, then pitch about x.
Engine::Vector3 LookRotation(Engine::Vector3 direction) {
  // Pitch is measured against the horizontal length, so yaw doesn't affect it. (1, 0, 0) gives yaw
  // 90 and no pitch; (0, 1, 1) gives pitch -45 and no yaw.
  const float flat = std::sqrt(direction.x * direction.x + direction.z * direction.z);
  return {-std::atan2(direction.y, flat) * kRadToDeg, std::atan2(direction.x, direction.z) * kRadToDeg, 0.0f};
}

}  // namespace

// --- set-up ---------------------------------------------------------------------------------

void ZTween::ClearTargets() {
  transform.Reset();
  audioSource.Reset();
  spriteRenderer.Reset();
  rectTransform.Reset();
  graphic.Reset();
}

// The flag is kept apart from the Ref because an empty Ref can't tell a tween that was never
// monitored from one whose object has been destroyed; only the second must be disposed.
void ZTween::Monitor(Engine::GameObject* go) {
  goAutoDispose = go;
  isAutoDisposeUseMonitoredGO = go != nullptr;
}

// Puts a reused tween back on its defaults: linear, one forward run, no delay, no callbacks.
// Targets and the monitored object are left to the callers.
void ZTween::ResetProperties(bool useVector2, bool useVector3, ZTweenActionType action, float length) {
  isUseVector2 = useVector2;
  isUseVector3 = useVector3;
  actionType = action;
  timeLength = length;
  easeType = ZTweenEaseType::LINEAR;
  isIgnoreTimeScale = false;
  timeDelayLength = 0.0f;
  tickDelay = 0.0f;
  isUseDelayOnLoop = false;
  isUseDelayOnPingPong = false;
  isOrientToPath = false;
  loopCount = 1;
  loopTotal = 1;
  direction = 1;
  tick = 0.0f;
  ratioZTween = 0.0f;
  isHasCallbackUpdate = false;
  _isAutoDispose = true;
  _isZTweenActive = true;
  _isZTweenFinished = false;
  _isPingPong = false;
  isCheckOnFinish = isCheckOnFinishWithObject = isCheckOnStartPingPong = isCheckOnStartLoop = false;
  isCheckOnUpdateFloat = isCheckOnUpdateVector2 = isCheckOnUpdateVector3 = false;
  isOnFinishCalled = false;
  objOnFinishWithObject.reset();
  goOnFinish.Reset();
  goOnStartPingPong.Reset();
  goOnStartLoop.Reset();
  goOnUpdateFloat.Reset();
  goOnUpdateVector2.Reset();
  goOnUpdateVector3.Reset();
  onFinishWithObject = nullptr;
  onFinish = nullptr;
  onStartPingPong = nullptr;
  onStartLoop = nullptr;
  onUpdateFloat = nullptr;
  onUpdateVector2 = nullptr;
  onUpdateVector3 = nullptr;
  _isPause = true;  // waits until played
  ++generation_;
}

ZTween& ZTween::Initialize(Vector3 valueFrom, Vector3 valueTo, float length, bool useVector2, bool useVector3,
                           ZTweenActionType action) {
  ClearTargets();
  Monitor(nullptr);
  ResetProperties(useVector2, useVector3, action, length);
  InitializeZTweenValues(valueFrom, valueTo);
  return *this;
}

ZTween& ZTween::Initialize(std::vector<Vector3>& values, float length, bool useVector2, bool useVector3,
                           ZTweenActionType action) {
  ClearTargets();
  Monitor(nullptr);
  ResetProperties(useVector2, useVector3, action, length);
  InitializeZTweenValues(values);
  return *this;
}

// Builds the from/to and path overloads for one target type. The target's own game object is
// monitored, so the tween goes when that object does. A null target leaves nothing to monitor; the
// first step that applies a value then finds the field empty and disposes the tween, unless the
// action is NONE.
#define PYREL_ZTWEEN_TARGET_FORMS(Type, field)                                                                  \
  ZTween& ZTween::Initialize(Type* target, Vector3 valueFrom, Vector3 valueTo, float length, bool useVector2,  \
                             bool useVector3, ZTweenActionType action) {                                       \
    ClearTargets();                                                                                            \
    field = target;                                                                                            \
    Monitor(target != nullptr ? &target->gameObject() : nullptr);                                              \
    ResetProperties(useVector2, useVector3, action, length);                                                   \
    InitializeZTweenValues(valueFrom, valueTo);                                                                \
    return *this;                                                                                              \
  }                                                                                                            \
  ZTween& ZTween::Initialize(Type* target, std::vector<Vector3>& values, float length, bool useVector2,        \
                             bool useVector3, ZTweenActionType action) {                                       \
    ClearTargets();                                                                                            \
    field = target;                                                                                            \
    Monitor(target != nullptr ? &target->gameObject() : nullptr);                                              \
    ResetProperties(useVector2, useVector3, action, length);                                                   \
    InitializeZTweenValues(values);                                                                            \
    return *this;                                                                                              \
  }

PYREL_ZTWEEN_TARGET_FORMS(Engine::AudioSource, audioSource)
PYREL_ZTWEEN_TARGET_FORMS(Engine::Transform, transform)
PYREL_ZTWEEN_TARGET_FORMS(Engine::SpriteRenderer, spriteRenderer)
PYREL_ZTWEEN_TARGET_FORMS(Engine::RectTransform, rectTransform)
PYREL_ZTWEEN_TARGET_FORMS(Engine::Graphic, graphic)
#undef PYREL_ZTWEEN_TARGET_FORMS

ZTween& ZTween::SetAutoDispose(Engine::GameObject* go) {
  // Replaces the object that Initialize took from the target; null ends the monitoring.
  Monitor(go);
  _isAutoDispose = false;
  return *this;
}
// Monitoring is left on: with false, a tween set up with a target outlives its finish but is still
// disposed when the target's object goes.
ZTween& ZTween::SetAutoDispose(bool value) {
  _isAutoDispose = value;
  return *this;
}
// OnEndOfLeg counts loopCount down, while loopTotal keeps the full number for Stop and Restart to
// restore.
ZTween& ZTween::SetLoopCount(std::uint32_t loopTimes) {
  loopCount = loopTotal = loopTimes;
  return *this;
}
// tickDelay runs down in Update; timeDelayLength refills it on a restart, and between legs or
// loops where the delay flags ask for it.
ZTween& ZTween::SetDelay(float delay) {
  timeDelayLength = tickDelay = delay;
  return *this;
}
ZTween& ZTween::SetUseDelayOnLoop(bool value) {
  isUseDelayOnLoop = value;
  return *this;
}
ZTween& ZTween::SetUseDelayOnPingPong(bool value) {
  isUseDelayOnPingPong = value;
  return *this;
}
ZTween& ZTween::SetOrientToPath(bool value) {
  isOrientToPath = value;
  return *this;
}
ZTween& ZTween::SetIgnoreTimeScale(bool value) {
  isIgnoreTimeScale = value;
  return *this;
}
ZTween& ZTween::SetPingPong(bool value) {
  _isPingPong = value;
  return *this;
}
ZTween& ZTween::SetEaseType(ZTweenEaseType value) {
  easeType = value;
  return *this;
}

ZTween& ZTween::SetOnFinish(OnFinish callback) {
  onFinish = std::move(callback);
  return *this;
}
ZTween& ZTween::SetOnFinish(OnFinish callback, Engine::GameObject* checkedObject) {
  onFinish = std::move(callback);
  goOnFinish = checkedObject;
  isCheckOnFinish = true;
  return *this;
}
ZTween& ZTween::SetOnFinishWithObject(OnFinishWithObject callback) {
  onFinishWithObject = std::move(callback);
  return *this;
}
ZTween& ZTween::SetOnFinishWithObject(OnFinishWithObject callback, std::any checkedObject) {
  onFinishWithObject = std::move(callback);
  objOnFinishWithObject = std::move(checkedObject);
  isCheckOnFinishWithObject = true;
  return *this;
}
ZTween& ZTween::OnStartPingPong(OnStartPingPongCallback callback) {
  onStartPingPong = std::move(callback);
  return *this;
}
ZTween& ZTween::OnStartPingPong(OnStartPingPongCallback callback, Engine::GameObject* checkedObject) {
  onStartPingPong = std::move(callback);
  goOnStartPingPong = checkedObject;
  isCheckOnStartPingPong = true;
  return *this;
}
ZTween& ZTween::OnStartLoop(OnStartLoopCallback callback) {
  onStartLoop = std::move(callback);
  return *this;
}
ZTween& ZTween::OnStartLoop(OnStartLoopCallback callback, Engine::GameObject* checkedObject) {
  onStartLoop = std::move(callback);
  goOnStartLoop = checkedObject;
  isCheckOnStartLoop = true;
  return *this;
}
ZTween& ZTween::SetOnUpdateFloat(OnUpdateFloat callback) {
  onUpdateFloat = std::move(callback);
  isHasCallbackUpdate = true;
  return *this;
}
ZTween& ZTween::SetOnUpdateFloat(OnUpdateFloat callback, Engine::GameObject* checkedObject) {
  goOnUpdateFloat = checkedObject;
  isCheckOnUpdateFloat = true;
  return SetOnUpdateFloat(std::move(callback));
}
ZTween& ZTween::SetOnUpdateVector2(OnUpdateVector2 callback) {
  onUpdateVector2 = std::move(callback);
  isHasCallbackUpdate = true;
  return *this;
}
ZTween& ZTween::SetOnUpdateVector2(OnUpdateVector2 callback, Engine::GameObject* checkedObject) {
  goOnUpdateVector2 = checkedObject;
  isCheckOnUpdateVector2 = true;
  return SetOnUpdateVector2(std::move(callback));
}
ZTween& ZTween::SetOnUpdateVector3(OnUpdateVector3 callback) {
  onUpdateVector3 = std::move(callback);
  isHasCallbackUpdate = true;
  return *this;
}
ZTween& ZTween::SetOnUpdateVector3(OnUpdateVector3 callback, Engine::GameObject* checkedObject) {
  goOnUpdateVector3 = checkedObject;
  isCheckOnUpdateVector3 = true;
  return SetOnUpdateVector3(std::move(callback));
}

// --- run control ----------------------------------------------------------------------------

ZTween& ZTween::Pause() {
  _isPause = true;
  return *this;
}
ZTween& ZTween::Resume() {
  _isPause = false;
  return *this;
}
ZTween& ZTween::Play() { return Restart(true); }

// No finish callback runs. Marking the tween finished lets NeedsStep return false for a kept,
// unmonitored tween, so it can rest in the pool until Restart.
ZTween& ZTween::Stop() {
  isOnFinishCalled = false;
  direction = 1;
  tick = 0.0f;
  _isPause = true;
  loopCount = loopTotal;
  tickDelay = timeDelayLength;
  _isZTweenFinished = true;
  return *this;
}

// Only the counters are rewound; the target jumps back when a later Update writes a value. With
// false, a delay still running goes on and one that has run out isn't repeated.
ZTween& ZTween::Restart(bool isDelayIncluded) {
  isOnFinishCalled = false;
  _isPause = false;
  direction = 1;
  tick = 0.0f;
  loopCount = loopTotal;
  if (isDelayIncluded) tickDelay = timeDelayLength;
  _isZTweenFinished = false;
  return *this;
}

// The new generation tells an Invoke in progress that this run is over, so it won't put its
// callable back into a slot cleared here.
void ZTween::Dispose() {
  ++generation_;
  _isZTweenActive = false;
  _isZTweenFinished = false;
  ClearTargets();
  onFinishWithObject = nullptr;
  onFinish = nullptr;
  onStartPingPong = nullptr;
  onStartLoop = nullptr;
  onUpdateFloat = nullptr;
  onUpdateVector2 = nullptr;
  onUpdateVector3 = nullptr;
}

// --- the step -------------------------------------------------------------------------------

void ZTween::Update(float deltaTime, float unscaledDeltaTime) {
  // Checked before the pause, so a paused tween is released too once its object is gone.
  if (isAutoDisposeUseMonitoredGO && !goAutoDispose) {
    Dispose();
    return;
  }
  if (_isPause) return;
  const float step = isIgnoreTimeScale ? unscaledDeltaTime : deltaTime;

  if (tickDelay > 0.0f) {
    tickDelay -= step;
    if (tickDelay > 0.0f) return;
    if (timeLength == 0.0f) {
      timeLength = 1.0f;
      tick = 1.0f;
    } else {
      // What the step has left after the delay counts towards the leg: with 0.1 to go, a step of
      // 0.25 leaves 0.15, so tick becomes 0.15 forwards or timeLength - 0.15 backwards. No value
      // is written until the next step.
      const float overshoot = -tickDelay;
      tick = direction >= 1 ? overshoot : timeLength - overshoot;
    }
    return;
  }

  tick += step * static_cast<float>(direction);
  if (direction >= 1 && tick >= timeLength) {
    // Here the flag means that a leg has ended in this step. OnEndOfLeg clears it when another leg
    // or loop follows.
    _isZTweenFinished = true;
    if (_isPingPong) {
      // Time past the end is reflected into the way back: with length 1, a tick of 1.2 becomes
      // 0.8. With a delay at the turn, the tween waits on its end value instead.
      tick = isUseDelayOnPingPong ? timeLength : timeLength - (tick - timeLength);
    } else if (loopCount == 1 || isUseDelayOnLoop) {
      tick = timeLength;
    } else {
      // The excess goes into the next loop, 1.2 becoming 0.2 for length 1, so loops keep time
      // across uneven frames.
      tick -= timeLength;
    }
  } else if (direction < 0 && tick <= 0.0f) {
    _isZTweenFinished = true;
    if (!_isPingPong) {
      tick = 0.0f;
    } else if (loopCount == 1) {
      // Left as it is; the ratio below is clamped, so the tween still rests on its start.
    } else if (isUseDelayOnPingPong || isUseDelayOnLoop) {
      tick = 0.0f;
    } else {
      tick = -tick;
    }
  }

  // A zero length has no ratio of its own: it is at its end on the forward leg, at its start
  // on the backward one. A long frame may carry the tick past either end; the eases are only
  // defined on [0, 1], and a finished tween must rest exactly on its end value.
  float ratio = timeLength > 0.0f ? tick / timeLength : (direction >= 1 ? 1.0f : 0.0f);
  ratio = std::clamp(ratio, 0.0f, 1.0f);
  ratioZTween = ratio;
  valueZTweenCurrent = EasedValue(ratio);
  // On a path the eased value is not a position: its x is the ratio along the path, which GetPoint
  // turns into one.
  if (isUseArrayValues) {
    ratioZTween = valueZTweenCurrent.x;
    valueZTweenCurrent = GetPoint(ratioZTween);
  }

  // The order matters: the target comes first, so that orientation and the update callback see the
  // new value, and the end of the leg comes last, so that the end value is written and reported
  // before a finish callback runs.
  if (!ApplyToTarget()) {
    Dispose();
    return;
  }
  if (isOrientToPath && isUseArrayValues && ratioZTween < 0.999f) OrientAlongPath();
  // False means the tween was disposed or re-initialised meanwhile; going on would end a leg of
  // the wrong run.
  if (isHasCallbackUpdate && !CallUpdate()) return;
  if (_isZTweenFinished) OnEndOfLeg();
}

// Linear types blend all three components directly. For the other eases the flags decide: x is
// eased regardless, y for two or three components, z only for three, and a component left out is
// zero.
ZTween::Vector3 ZTween::EasedValue(float r) const {
  switch (easeType) {
    case ZTweenEaseType::NOT_USED:
    case ZTweenEaseType::LINEAR:
    case ZTweenEaseType::SIZE:
      return valueZTweenFrom + valueDiff * r;
    default:
      break;
  }
  const int type = static_cast<int>(easeType);
  if (type < 2 || type > 34) return valueZTweenFrom + valueDiff * r;
  Vector3 out{};
  out.x = Ease(easeType, valueZTweenFrom.x, valueZTweenTo.x, valueDiff.x, r);
  if (isUseVector2 || isUseVector3) out.y = Ease(easeType, valueZTweenFrom.y, valueZTweenTo.y, valueDiff.y, r);
  if (isUseVector3) out.z = Ease(easeType, valueZTweenFrom.z, valueZTweenTo.z, valueDiff.z, r);
  return out;
}

// The action type decides which target field must be set. Types not listed go to the transform, so
// a new action for another component needs its own case. NONE succeeds without a target, which
// lets a tween run for its callbacks alone.
bool ZTween::ApplyToTarget() {
  const Vector3 v = valueZTweenCurrent;
  switch (actionType) {
    case ZTweenActionType::NONE:
      return true;
    case ZTweenActionType::AUDIO_VOLUME:
      if (!audioSource) return false;
      ZTweenTarget::Apply(*audioSource, actionType, v);
      return true;
    case ZTweenActionType::ALPHA_SPRITE:
    case ZTweenActionType::COLOR_SPRITE:
      if (!spriteRenderer) return false;
      ZTweenTarget::Apply(*spriteRenderer, actionType, v);
      return true;
    case ZTweenActionType::TRANSFORM_ANCHORED_POSITION:
    case ZTweenActionType::TRANSFORM_ANCHORED_POSITION_3D:
      if (!rectTransform) return false;
      ZTweenTarget::Apply(*rectTransform, actionType, v);
      return true;
    case ZTweenActionType::COLOR_UI:
    case ZTweenActionType::ALPHA_UI:
      if (!graphic) return false;
      ZTweenTarget::Apply(*graphic, actionType, v);
      return true;
    default:
      if (!transform) return false;
      ZTweenTarget::Apply(*transform, actionType, v);
      return true;
  }
}

// Must follow a successful ApplyToTarget, which proves that the target used here exists and has
// put it on the current point. The direction is taken from there to a point 0.001 further along
// the path.
void ZTween::OrientAlongPath() {
  const Vector3 ahead = Interpolate(GetMap(ratioZTween + 0.001f));
  switch (actionType) {
    case ZTweenActionType::TRANSFORM_POSITION:
      transform->SetEulerAngles(LookRotation(ahead - transform->position()));
      break;
    case ZTweenActionType::TRANSFORM_POSITION_LOCAL: {
      // The path is in the parent's space while position() is in world space, so the point ahead
      // is converted before the two are subtracted.
      const Engine::Transform* parent = transform->parent();
      const Vector3 world = parent != nullptr ? parent->TransformPoint(ahead) : ahead;
      transform->SetEulerAngles(LookRotation(world - transform->position()));
      break;
    }
    case ZTweenActionType::TRANSFORM_ANCHORED_POSITION:
    case ZTweenActionType::TRANSFORM_ANCHORED_POSITION_3D: {
      const Engine::Vector2 at = rectTransform->anchoredPosition();
      const float angle = std::atan2(ahead.y - at.y, ahead.x - at.x) * kRadToDeg;
      rectTransform->transform().SetEulerAngles({0.0f, 0.0f, angle});
      break;
    }
    default:
      break;
  }
}

bool ZTween::CallUpdate() {
  const Vector3 v = valueZTweenCurrent;
  // The first callback that is set wins, in the order float, Vector2, Vector3; the others are not
  // called.
  if (onUpdateFloat) {
    if (isCheckOnUpdateFloat && !goOnUpdateFloat) {
      Dispose();
      return false;
    }
    return Invoke(onUpdateFloat, v.x);
  } else if (onUpdateVector2) {
    if (isCheckOnUpdateVector2 && !goOnUpdateVector2) {
      Dispose();
      return false;
    }
    return Invoke(onUpdateVector2, v.x, v.y);
  } else if (onUpdateVector3) {
    if (isCheckOnUpdateVector3 && !goOnUpdateVector3) {
      Dispose();
      return false;
    }
    return Invoke(onUpdateVector3, v);
  }
  return true;
}

bool ZTween::CallStartPingPong(int newDirection) {
  if (!onStartPingPong) return true;
  if (isCheckOnStartPingPong && !goOnStartPingPong) {
    Dispose();
    return false;
  }
  return Invoke(onStartPingPong, newDirection);
}

// A ping-pong loop is two legs, so loopCount drops only after the way back. With a count of 2 the
// legs run forward, back (count now 1), forward, back, finish. A count of 0 is not decremented,
// which makes the tween endless.
void ZTween::OnEndOfLeg() {
  if (_isPingPong) {
    direction = -direction;
    if (direction == -1) {
      _isZTweenFinished = false;
      if (isUseDelayOnPingPong) tickDelay = timeDelayLength;
      CallStartPingPong(-1);
      return;
    }
    if (loopCount == 1) {
      Finish();
      return;
    }
    _isZTweenFinished = false;
    if (loopCount != 0) --loopCount;
    if (isUseDelayOnLoop) tickDelay = timeDelayLength;
    // If the callback ended this run, onStartLoop may be empty or belong to the next one.
    if (!CallStartPingPong(1)) return;
  } else {
    if (loopCount == 1) {
      Finish();
      return;
    }
    _isZTweenFinished = false;
    if (loopCount != 0) --loopCount;
    if (isUseDelayOnLoop) tickDelay = timeDelayLength;
  }
  if (onStartLoop) {
    if (isCheckOnStartLoop && !goOnStartLoop) {
      Dispose();
      return;
    }
    // Reports the loops left, including the one starting: a count of 3 gives 2, then 1; an endless
    // tween gives 0.
    Invoke(onStartLoop, loopCount);
  }
}

// A monitored tween kept after its end is still stepped and can come here again, so
// isOnFinishCalled limits the callbacks to one call per run. Both callbacks share the flag: when
// both are set, onFinish is the one that runs.
void ZTween::Finish() {
  if (onFinish) {
    if (isCheckOnFinish && !goOnFinish) {
      Dispose();
      return;
    }
    if (!isOnFinishCalled) {
      // Set before the call, because a callback that restarts the tween clears it; set afterwards,
      // it would suppress the finish of the replay.
      isOnFinishCalled = true;
      // A callback that replays this tween keeps it.
      if (!Invoke(onFinish) || !_isZTweenFinished) return;
    }
  }
  if (onFinishWithObject) {
    if (isCheckOnFinishWithObject && !objOnFinishWithObject.has_value()) {
      Dispose();
      return;
    }
    if (!isOnFinishCalled) {
      isOnFinishCalled = true;
      // The explicit template arguments pass the std::any by reference; deduction would copy it.
      if (!Invoke<OnFinishWithObject, const std::any&>(onFinishWithObject, objOnFinishWithObject) ||
          !_isZTweenFinished) {
        return;
      }
    }
  }
  // A tween that isn't disposed here keeps its pool slot, settings and callbacks and can be played
  // again.
  if (_isAutoDispose) {
    _isPause = true;
    Dispose();
  }
}

}  // namespace Halvex::Framework::Tween
