// The factory family of ZTweenManager: one per kind of target and form (from-to, "To" from the
// target's current value, or a list of values that becomes a path).
#include <type_traits>
#include <utility>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Framework/Package/Tween/ZTweenManager.h"
#include "Framework/Package/Tween/ZTweenTarget.h"

namespace Halvex::Framework::Tween {

namespace {

using Vector2 = Engine::Vector2;
using Vector3 = Engine::Vector3;
using A = ZTweenActionType;

// These overloads pack each kind of value into one Vector3, so a single tween type can carry them.
// A scalar travels in x with y and z at 0, and the same layout must be used by whatever reads the
// tween's value.
Vector3 V(float x) { return {x, 0.0f, 0.0f}; }
Vector3 V(Vector2 v) { return {v.x, v.y, 0.0f}; }
// Alpha is dropped here: a colour tween carries r, g and b, and alpha has its own actions, which
// put it in x.
Vector3 V(Engine::Color c) { return {c.r, c.g, c.b}; }
// Rotations are carried as Euler angles, so a quaternion tween uses the same rotation actions as
// an angle tween.
Vector3 V(Engine::Quaternion q) { return ZTweenManager::GetEulerAnglesFromQuaternion(q); }

// Converts a list in order, one Vector3 per entry; an empty list stays empty.
template <class T>
std::vector<Vector3> Vs(const std::vector<T>& values) {
  std::vector<Vector3> out;
  out.reserve(values.size());
  for (const T& v : values) out.push_back(V(v));
  return out;
}

}  // namespace

// Common end of the from-to and "To" factories. The template body sits in this .cpp, so a call
// from another source file would need an explicit instantiation here.
template <class Target>
ZTween* ZTweenManager::ActivateNewZTween(Target* target, Vector3 from, Vector3 to, float timeLength, bool isAutoPlay,
                                         bool isUseVector2, bool isUseVector3, ZTween* zTween,
                                         ZTweenActionType actionType) {
  // Without a tween object the target jumps straight to its end value, so the final state is still
  // reached. The caller gets nullptr and must test for it before chaining calls on the result.
  if (zTween == nullptr) {
    // A void pointer cannot be dereferenced, so this branch must be removed at compile time for
    // bare values; an ordinary if would not compile.
    if constexpr (!std::is_void_v<Target>) {
      if (target != nullptr) ZTweenTarget::Apply(*target, actionType, to);
    }
    return nullptr;
  }
  // Bare values use the Initialize overload that takes no target.
  if constexpr (std::is_void_v<Target>) {
    zTween->Initialize(from, to, timeLength, isUseVector2, isUseVector3, actionType);
  } else {
    zTween->Initialize(target, from, to, timeLength, isUseVector2, isUseVector3, actionType);
  }
  // Play comes after Initialize, so the tween already has its values and action. With isAutoPlay
  // false the tween is returned set up, and starting it is left to the caller.
  if (isAutoPlay) zTween->Play();
  return zTween;
}

// List form of the function above. The list is taken by value, so a temporary or moved list can be
// handed in without a second copy at the call.
template <class Target>
ZTween* ZTweenManager::ActivateNewZTween(Target* target, std::vector<Vector3> values, float timeLength,
                                         bool isAutoPlay, bool isUseVector2, bool isUseVector3, ZTween* zTween,
                                         ZTweenActionType actionType) {
  if (zTween == nullptr) {
    if constexpr (!std::is_void_v<Target>) {
      // The jump goes to the last entry, where the path ends. The empty test must come first,
      // because back() on an empty vector is undefined.
      if (target != nullptr && !values.empty()) ZTweenTarget::Apply(*target, actionType, values.back());
    }
    return nullptr;
  }
  if constexpr (std::is_void_v<Target>) {
    zTween->Initialize(values, timeLength, isUseVector2, isUseVector3, actionType);
  } else {
    zTween->Initialize(target, values, timeLength, isUseVector2, isUseVector3, actionType);
  }
  if (isAutoPlay) zTween->Play();
  return zTween;
}

// Each form in one line: target, values, vector flags (x only / x, y / x, y, z), action.
#define PYREL_PAIR(target, from, to, v2, v3, action) \
  ActivateNewZTween(target, from, to, timeLength, isAutoPlay, v2, v3, GetZTween(), action)
// Both macros pick up timeLength and isAutoPlay by name from the enclosing factory, so its
// parameters must keep those names. Each expansion calls GetZTween() once and therefore must
// appear once per factory.
#define PYREL_LIST(target, values, v2, v3, action) \
  ActivateNewZTween(target, values, timeLength, isAutoPlay, v2, v3, GetZTween(), action)

// --- audio ------------------------------------------------------------------------------------
ZTween* ZTweenManager::AudioVolume(Engine::AudioSource* t, float from, float to, float timeLength, bool isAutoPlay) {
  return PYREL_PAIR(t, V(from), V(to), false, false, A::AUDIO_VOLUME);
}
ZTween* ZTweenManager::AudioVolumeTo(Engine::AudioSource* t, float to, float timeLength, bool isAutoPlay) {
  // The "To" factories read the start value when they are called, not when the tween is played, so
  // a later change to the target does not move the start. The read goes through t, which must not
  // be null.
  const float from = t->volume();
  return PYREL_PAIR(t, V(from), V(to), false, false, A::AUDIO_VOLUME);
}
ZTween* ZTweenManager::AudioVolumeInValues(Engine::AudioSource* t, const Values<float>& values, float timeLength,
                                           bool isAutoPlay) {
  // Vs builds a fresh vector, so the factory does not hand on the caller's list itself.
  return PYREL_LIST(t, Vs(values), false, false, A::AUDIO_VOLUME);
}

// --- position ---------------------------------------------------------------------------------
ZTween* ZTweenManager::MovePosition(Engine::Transform* t, Vector3 from, Vector3 to, float timeLength, bool isAutoPlay) {
  // A Vector3 already has the tween's layout and goes in without V; the third-component flag is
  // set so that x, y and z count.
  return PYREL_PAIR(t, from, to, false, true, A::TRANSFORM_POSITION);
}
ZTween* ZTweenManager::MovePositionTo(Engine::Transform* t, Vector3 to, float timeLength, bool isAutoPlay) {
  const Vector3 from = t->position();
  return PYREL_PAIR(t, from, to, false, true, A::TRANSFORM_POSITION);
}
ZTween* ZTweenManager::MovePositionInPaths(Engine::Transform* t, const Values<Vector3>& paths, float timeLength,
                                           bool isAutoPlay) {
  // The caller's list is copied into the by-value parameter and stays unchanged.
  return PYREL_LIST(t, paths, false, true, A::TRANSFORM_POSITION);
}
// Uses other transforms as waypoints instead of fixed points.
ZTween* ZTweenManager::MovePositionInPaths(Engine::Transform* t, const Values<Engine::Transform*>& transformPaths,
                                           float timeLength, bool isAutoPlay) {
  std::vector<Vector3> paths;
  paths.reserve(transformPaths.size());
  // Each waypoint is read once, here. Moving a node afterwards does not bend the path, and an
  // entry must not be null because it is dereferenced.
  for (const Engine::Transform* node : transformPaths) paths.push_back(node->position());
  // The local list is no longer needed, so it is moved rather than copied.
  return PYREL_LIST(t, std::move(paths), false, true, A::TRANSFORM_POSITION);
}
ZTween* ZTweenManager::MoveLocalPosition(Engine::Transform* t, Vector3 from, Vector3 to, float timeLength,
                                         bool isAutoPlay) {
  return PYREL_PAIR(t, from, to, false, true, A::TRANSFORM_POSITION_LOCAL);
}
ZTween* ZTweenManager::MoveLocalPositionTo(Engine::Transform* t, Vector3 to, float timeLength, bool isAutoPlay) {
  // The getter and the action must belong to the same space: a local start with the world action
  // would make the target jump at the first step.
  const Vector3 from = t->localPosition();
  return PYREL_PAIR(t, from, to, false, true, A::TRANSFORM_POSITION_LOCAL);
}
ZTween* ZTweenManager::MoveLocalPositionInPaths(Engine::Transform* t, const Values<Vector3>& paths, float timeLength,
                                                bool isAutoPlay) {
  return PYREL_LIST(t, paths, false, true, A::TRANSFORM_POSITION_LOCAL);
}

// --- rotation ---------------------------------------------------------------------------------
ZTween* ZTweenManager::RotateEulerAngles(Engine::Transform* t, Vector3 from, Vector3 to, float timeLength,
                                         bool isAutoPlay) {
  // Angles are handed on as given; this call neither wraps them nor picks the short way.
  return PYREL_PAIR(t, from, to, false, true, A::TRANSFORM_ROTATION);
}
ZTween* ZTweenManager::RotateEulerAnglesTo(Engine::Transform* t, Vector3 to, float timeLength, bool isAutoPlay) {
  const Vector3 from = t->eulerAngles();
  return PYREL_PAIR(t, from, to, false, true, A::TRANSFORM_ROTATION);
}
ZTween* ZTweenManager::RotateEulerAnglesInValues(Engine::Transform* t, const Values<Vector3>& values,
                                                 float timeLength, bool isAutoPlay) {
  // Each entry is a full triple of angles, and the order of the list is the order of the path.
  return PYREL_LIST(t, values, false, true, A::TRANSFORM_ROTATION);
}
ZTween* ZTweenManager::RotateLocalEulerAngles(Engine::Transform* t, Vector3 from, Vector3 to, float timeLength,
                                              bool isAutoPlay) {
  return PYREL_PAIR(t, from, to, false, true, A::TRANSFORM_ROTATION_LOCAL);
}
ZTween* ZTweenManager::RotateLocalEulerAnglesTo(Engine::Transform* t, Vector3 to, float timeLength,
                                                bool isAutoPlay) {
  // Local angles pair with the local action, as with positions.
  const Vector3 from = t->localEulerAngles();
  return PYREL_PAIR(t, from, to, false, true, A::TRANSFORM_ROTATION_LOCAL);
}
ZTween* ZTweenManager::RotateLocalEulerAnglesInValues(Engine::Transform* t, const Values<Vector3>& values,
                                                      float timeLength, bool isAutoPlay) {
  return PYREL_LIST(t, values, false, true, A::TRANSFORM_ROTATION_LOCAL);
}
ZTween* ZTweenManager::RotateQuaternion(Engine::Transform* t, Quaternion from, Quaternion to, float timeLength,
                                        bool isAutoPlay) {
  // The two ends are converted separately and the tween then works on angles, so this is not a
  // spherical interpolation. A quaternion holds an orientation, not a number of turns: one built
  // from 720 degrees is the same rotation as one from 0.
  return PYREL_PAIR(t, V(from), V(to), false, true, A::TRANSFORM_ROTATION);
}
ZTween* ZTweenManager::RotateQuaternionTo(Engine::Transform* t, Quaternion to, float timeLength, bool isAutoPlay) {
  // One orientation can be written as several angle triples. Sending the current angles through a
  // quaternion and back makes both ends come from the same converter, so a target already at `to`
  // is not given a start written in another form.
  const Vector3 from = V(Quaternion::Euler(t->eulerAngles()));
  return PYREL_PAIR(t, from, V(to), false, true, A::TRANSFORM_ROTATION);
}
ZTween* ZTweenManager::RotateQuaternionInValues(Engine::Transform* t, const Values<Quaternion>& values,
                                                float timeLength, bool isAutoPlay) {
  // Each quaternion is converted by itself, with no regard to the entry before it, so neighbouring
  // angles may differ by nearly a full turn even when the orientations are close.
  return PYREL_LIST(t, Vs(values), false, true, A::TRANSFORM_ROTATION);
}
ZTween* ZTweenManager::RotateLocalQuaternion(Engine::Transform* t, Quaternion from, Quaternion to, float timeLength,
                                             bool isAutoPlay) {
  return PYREL_PAIR(t, V(from), V(to), false, true, A::TRANSFORM_ROTATION_LOCAL);
}
ZTween* ZTweenManager::RotateLocalQuaternionTo(Engine::Transform* t, Quaternion to, float timeLength,
                                               bool isAutoPlay) {
  // Same round trip as in the world form, starting from the local angles.
  const Vector3 from = V(Quaternion::Euler(t->localEulerAngles()));
  return PYREL_PAIR(t, from, V(to), false, true, A::TRANSFORM_ROTATION_LOCAL);
}
ZTween* ZTweenManager::RotateLocalQuaternionInValues(Engine::Transform* t, const Values<Quaternion>& values,
                                                     float timeLength, bool isAutoPlay) {
  // Shares the local action with the angle form; the quaternions are gone once Vs has run.
  return PYREL_LIST(t, Vs(values), false, true, A::TRANSFORM_ROTATION_LOCAL);
}

// --- scale ------------------------------------------------------------------------------------
ZTween* ZTweenManager::ScaleLocalScale(Engine::Transform* t, Vector3 from, Vector3 to, float timeLength,
                                       bool isAutoPlay) {
  return PYREL_PAIR(t, from, to, false, true, A::TRANSFORM_SCALE_LOCAL);
}
ZTween* ZTweenManager::ScaleLocalScaleTo(Engine::Transform* t, Vector3 to, float timeLength, bool isAutoPlay) {
  // The start is the scale at this moment, so calling this during another scale tween begins from
  // the intermediate size.
  const Vector3 from = t->localScale();
  return PYREL_PAIR(t, from, to, false, true, A::TRANSFORM_SCALE_LOCAL);
}
ZTween* ZTweenManager::ScaleLocalScaleInValues(Engine::Transform* t, const Values<Vector3>& values, float timeLength,
                                               bool isAutoPlay) {
  return PYREL_LIST(t, values, false, true, A::TRANSFORM_SCALE_LOCAL);
}

// --- bare values ------------------------------------------------------------------------------
ZTween* ZTweenManager::ValueFromTo(float from, float to, float timeLength, bool isAutoPlay) {
  // The cast selects the void form of ActivateNewZTween; a plain nullptr has no pointee type to
  // deduce Target from. With no target there is nothing to set when no tween is available, so the
  // caller gets nullptr and no end value.
  return PYREL_PAIR(static_cast<void*>(nullptr), V(from), V(to), false, false, A::NONE);
}
ZTween* ZTweenManager::ValueFromTo(Vector2 from, Vector2 to, float timeLength, bool isAutoPlay) {
  // The first flag marks x and y as the live components; V leaves z at 0.
  return PYREL_PAIR(static_cast<void*>(nullptr), V(from), V(to), true, false, A::NONE);
}
ZTween* ZTweenManager::ValueFromTo(Vector3 from, Vector3 to, float timeLength, bool isAutoPlay) {
  // Both flags differ from the Vector2 form, as they tell how many components count: neither for x
  // alone, the first for two, the second for three.
  return PYREL_PAIR(static_cast<void*>(nullptr), from, to, false, true, A::NONE);
}
ZTween* ZTweenManager::ValuesFromTo(const Values<float>& values, float timeLength, bool isAutoPlay) {
  return PYREL_LIST(static_cast<void*>(nullptr), Vs(values), false, false, A::NONE);
}
ZTween* ZTweenManager::ValuesFromTo(const Values<Vector2>& values, float timeLength, bool isAutoPlay) {
  return PYREL_LIST(static_cast<void*>(nullptr), Vs(values), true, false, A::NONE);
}
ZTween* ZTweenManager::ValuesFromTo(const Values<Vector3>& values, float timeLength, bool isAutoPlay) {
  // The entries are already Vector3, so Vs is not needed and the list is copied as it is.
  return PYREL_LIST(static_cast<void*>(nullptr), values, false, true, A::NONE);
}

// --- sprites ----------------------------------------------------------------------------------
ZTween* ZTweenManager::SpriteRendererAlphaCrossFade(Engine::SpriteRenderer* t, float from, float to, float timeLength,
                                                    bool isAutoPlay) {
  return PYREL_PAIR(t, V(from), V(to), false, false, A::ALPHA_SPRITE);
}
ZTween* ZTweenManager::SpriteRendererAlphaCrossFadeTo(Engine::SpriteRenderer* t, float to, float timeLength,
                                                      bool isAutoPlay) {
  // The colour's alpha is the start, packed into x by V; r, g and b are not read into the tween.
  const float from = t->color().a;
  return PYREL_PAIR(t, V(from), V(to), false, false, A::ALPHA_SPRITE);
}
ZTween* ZTweenManager::SpriteRendererAlphaCrossFadeInValues(Engine::SpriteRenderer* t, const Values<float>& values,
                                                            float timeLength, bool isAutoPlay) {
  return PYREL_LIST(t, Vs(values), false, false, A::ALPHA_SPRITE);
}
ZTween* ZTweenManager::SpriteRendererColorCrossFade(Engine::SpriteRenderer* t, Color from, Color to, float timeLength,
                                                    bool isAutoPlay) {
  // The alphas of both colours are ignored. Going from (1, 0, 0, 0) to (1, 0, 0, 1) gives two
  // equal ends of (1, 0, 0), so a fade needs the alpha factories above.
  return PYREL_PAIR(t, V(from), V(to), false, true, A::COLOR_SPRITE);
}
ZTween* ZTweenManager::SpriteRendererColorCrossFadeTo(Engine::SpriteRenderer* t, Color to, float timeLength,
                                                      bool isAutoPlay) {
  // Takes r, g and b of the current colour, which keeps the start in the same layout as `to`.
  const Vector3 from = V(t->color());
  return PYREL_PAIR(t, from, V(to), false, true, A::COLOR_SPRITE);
}
ZTween* ZTweenManager::SpriteRendererColorCrossFadeInValues(Engine::SpriteRenderer* t, const Values<Color>& values,
                                                            float timeLength, bool isAutoPlay) {
  return PYREL_LIST(t, Vs(values), false, true, A::COLOR_SPRITE);
}

// --- interface rectangles ---------------------------------------------------------------------
ZTween* ZTweenManager::MoveAnchoredPosition(Engine::RectTransform* t, Vector2 from, Vector2 to, float timeLength,
                                            bool isAutoPlay) {
  return PYREL_PAIR(t, V(from), V(to), true, false, A::TRANSFORM_ANCHORED_POSITION);
}
ZTween* ZTweenManager::MoveAnchoredPositionTo(Engine::RectTransform* t, Vector2 to, float timeLength,
                                              bool isAutoPlay) {
  // The two-component getter goes with the two-component action; z is filled with 0 and the flags
  // mark it as unused.
  const Vector3 from = V(t->anchoredPosition());
  return PYREL_PAIR(t, from, V(to), true, false, A::TRANSFORM_ANCHORED_POSITION);
}
ZTween* ZTweenManager::MoveAnchoredPositionInPaths(Engine::RectTransform* t, const Values<Vector2>& paths,
                                                   float timeLength, bool isAutoPlay) {
  // Each Vector2 gets z = 0 on the way into the path.
  return PYREL_LIST(t, Vs(paths), true, false, A::TRANSFORM_ANCHORED_POSITION);
}
ZTween* ZTweenManager::MoveAnchoredPosition3D(Engine::RectTransform* t, Vector3 from, Vector3 to, float timeLength,
                                              bool isAutoPlay) {
  return PYREL_PAIR(t, from, to, false, true, A::TRANSFORM_ANCHORED_POSITION_3D);
}
ZTween* ZTweenManager::MoveAnchoredPosition3DTo(Engine::RectTransform* t, Vector3 to, float timeLength,
                                                bool isAutoPlay) {
  // Unlike the two-component form, this reads and drives z as well, so `to` must carry the wanted
  // depth: a z of 0 moves the rectangle to 0 rather than leaving it alone.
  const Vector3 from = t->anchoredPosition3D();
  return PYREL_PAIR(t, from, to, false, true, A::TRANSFORM_ANCHORED_POSITION_3D);
}
ZTween* ZTweenManager::MoveAnchoredPosition3DInPaths(Engine::RectTransform* t, const Values<Vector3>& paths,
                                                     float timeLength, bool isAutoPlay) {
  return PYREL_LIST(t, paths, false, true, A::TRANSFORM_ANCHORED_POSITION_3D);
}

// --- interface graphics -----------------------------------------------------------------------
ZTween* ZTweenManager::UIAlphaCrossFade(Engine::Graphic* t, float from, float to, float timeLength, bool isAutoPlay) {
  return PYREL_PAIR(t, V(from), V(to), false, false, A::ALPHA_UI);
}
ZTween* ZTweenManager::UIAlphaCrossFadeTo(Engine::Graphic* t, float to, float timeLength, bool isAutoPlay) {
  // Same layout as the sprite fade, but with the action for interface graphics; the action has to
  // match the type of t.
  const float from = t->color().a;
  return PYREL_PAIR(t, V(from), V(to), false, false, A::ALPHA_UI);
}
ZTween* ZTweenManager::UIAlphaCrossFadeInValues(Engine::Graphic* t, const Values<float>& values, float timeLength,
                                                bool isAutoPlay) {
  return PYREL_LIST(t, Vs(values), false, false, A::ALPHA_UI);
}
ZTween* ZTweenManager::UIColorCrossFade(Engine::Graphic* t, Color from, Color to, float timeLength, bool isAutoPlay) {
  // As with sprites, V drops both alphas, so a transparent `to` does not hide the graphic.
  return PYREL_PAIR(t, V(from), V(to), false, true, A::COLOR_UI);
}
ZTween* ZTweenManager::UIColorCrossFadeTo(Engine::Graphic* t, Color to, float timeLength, bool isAutoPlay) {
  const Vector3 from = V(t->color());
  return PYREL_PAIR(t, from, V(to), false, true, A::COLOR_UI);
}
ZTween* ZTweenManager::UIColorCrossFadeInValues(Engine::Graphic* t, const Values<Color>& values, float timeLength,
                                                bool isAutoPlay) {
  // If no tween is available, the graphic takes the r, g and b of the last colour at once; an
  // empty list then changes nothing.
  return PYREL_LIST(t, Vs(values), false, true, A::COLOR_UI);
}

#undef PYREL_PAIR
#undef PYREL_LIST

}  // namespace Halvex::Framework::Tween
