/*
 * Hands out tweens by pointer from one shared vector and keeps the indices of those in use in an
 * active list, which the per-frame step walks. The factories accept many kinds of value, but the
 * private ActivateNewZTween templates take them all as Vector3, so one tween type serves every
 * target. The pool owns the tweens: callers must not delete them, and a pointer is no longer valid
 * after Shutdown. All state is static, so there is a single pool per program.
 */
#pragma once
// The static tween pool: a fixed number of tweens created at first use, handed out round-robin,
// and stepped once per frame by a hidden updater. The factories (ZTweenFactories.cpp) fill a
// pooled tween for each kind of target.
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Quaternion.h"
#include "Engine/Core/Ref.h"
#include "Framework/Package/Tween/ZTween.h"
#include "Framework/Package/Tween/ZTweenActiveList.h"

namespace Engine {
class AudioSource;
class SpriteRenderer;
class RectTransform;
class Graphic;
}  // namespace Engine

namespace Halvex::Framework::Tween {

class ZTweenManager {
 public:
  using Vector2 = Engine::Vector2;
  using Vector3 = Engine::Vector3;

  /// Sets the pool size; only before the pool exists.
  static void Initialize(int newMaxZTweens);
  /// A free tween, or null when all are active ("All ZTween are active!" is logged).
  static ZTween* GetZTween();
  /// The per-frame step of every active tween.
  static void UpdateTween();
  // Switches the updater object off and leaves the tweens and their progress alone. Without an
  // updater, as before the first GetZTween, the call does nothing and is not remembered.
  static void PauseAll();
  static void ResumeAll();
  // Disposes the linked tweens but keeps the pool, its size and its updater for reuse.
  static void DisposeAll();
  /// Drops the pool and its updater, as at the engine's end; the next GetZTween builds both anew.
  static void Shutdown();

  /// Active-list length (the tweens handed out and not yet unlinked).
  static std::size_t ActiveCount() { return zTweenActived.Count(); }
  // The configured size, which is 100 until Initialize changes it and can be read before the pool
  // exists.
  static int MaxZTweens() { return maxZTweens; }
  /// The pool index of a pooled tween, or -1.
  static int IndexOf(const ZTween* tween);

  static Vector3 GetEulerAnglesFromQuaternion(Engine::Quaternion quaternion);

  // --- factories (ZTweenFactories.cpp) ---------------------------------------------------------
  // Each takes a pooled tween, initialises it for its target and plays it when asked. Without a
  // free tween they return null and put the target on the end value at once, so that nothing
  // waits on an animation that never runs.
  using Color = Engine::Color;
  using Quaternion = Engine::Quaternion;
  template <class T>
  using Values = std::vector<T>;

  // The volume travels in the x part of a Vector3, and ZTweenTarget reads only that part back for
  // AUDIO_VOLUME.
  static ZTween* AudioVolume(Engine::AudioSource* audioSource, float from, float to, float timeLength, bool isAutoPlay);
  static ZTween* AudioVolumeTo(Engine::AudioSource* audioSource, float to, float timeLength, bool isAutoPlay);
  static ZTween* AudioVolumeInValues(Engine::AudioSource* audioSource, const Values<float>& values, float timeLength,
                                     bool isAutoPlay);

  static ZTween* MovePosition(Engine::Transform* transform, Vector3 from, Vector3 to, float timeLength, bool isAutoPlay);
  static ZTween* MovePositionTo(Engine::Transform* transform, Vector3 to, float timeLength, bool isAutoPlay);
  // The points become a Catmull-Rom spline that passes through them. Each section gets an equal
  // share of the progress whatever its length: 5 points make 4 sections of a quarter each, so
  // widely spaced points are passed faster.
  static ZTween* MovePositionInPaths(Engine::Transform* transform, const Values<Vector3>& paths, float timeLength,
                                     bool isAutoPlay);
  /// Follows the nodes' world positions as they are at the call.
  static ZTween* MovePositionInPaths(Engine::Transform* transform, const Values<Engine::Transform*>& transformPaths,
                                     float timeLength, bool isAutoPlay);
  static ZTween* MoveLocalPosition(Engine::Transform* transform, Vector3 from, Vector3 to, float timeLength,
                                   bool isAutoPlay);
  static ZTween* MoveLocalPositionTo(Engine::Transform* transform, Vector3 to, float timeLength, bool isAutoPlay);
  static ZTween* MoveLocalPositionInPaths(Engine::Transform* transform, const Values<Vector3>& paths, float timeLength,
                                          bool isAutoPlay);

  // For the rotation actions each end angle goes through GetClosestRotation against its start
  // angle, so the tween may run to a different number than the one passed in.
  static ZTween* RotateEulerAngles(Engine::Transform* transform, Vector3 from, Vector3 to, float timeLength,
                                   bool isAutoPlay);
  static ZTween* RotateEulerAnglesTo(Engine::Transform* transform, Vector3 to, float timeLength, bool isAutoPlay);
  static ZTween* RotateEulerAnglesInValues(Engine::Transform* transform, const Values<Vector3>& values,
                                           float timeLength, bool isAutoPlay);
  static ZTween* RotateLocalEulerAngles(Engine::Transform* transform, Vector3 from, Vector3 to, float timeLength,
                                        bool isAutoPlay);
  static ZTween* RotateLocalEulerAnglesTo(Engine::Transform* transform, Vector3 to, float timeLength,
                                          bool isAutoPlay);
  static ZTween* RotateLocalEulerAnglesInValues(Engine::Transform* transform, const Values<Vector3>& values,
                                                float timeLength, bool isAutoPlay);
  // ZTween holds its values as Vector3 and ZTweenTarget writes rotations as Euler angles, so
  // quaternions are interpolated per axis and not spherically.
  static ZTween* RotateQuaternion(Engine::Transform* transform, Quaternion from, Quaternion to, float timeLength,
                                  bool isAutoPlay);
  static ZTween* RotateQuaternionTo(Engine::Transform* transform, Quaternion to, float timeLength, bool isAutoPlay);
  static ZTween* RotateQuaternionInValues(Engine::Transform* transform, const Values<Quaternion>& values,
                                          float timeLength, bool isAutoPlay);
  static ZTween* RotateLocalQuaternion(Engine::Transform* transform, Quaternion from, Quaternion to,
                                       float timeLength, bool isAutoPlay);
  static ZTween* RotateLocalQuaternionTo(Engine::Transform* transform, Quaternion to, float timeLength,
                                         bool isAutoPlay);
  static ZTween* RotateLocalQuaternionInValues(Engine::Transform* transform, const Values<Quaternion>& values,
                                               float timeLength, bool isAutoPlay);

  static ZTween* ScaleLocalScale(Engine::Transform* transform, Vector3 from, Vector3 to, float timeLength,
                                 bool isAutoPlay);
  static ZTween* ScaleLocalScaleTo(Engine::Transform* transform, Vector3 to, float timeLength, bool isAutoPlay);
  static ZTween* ScaleLocalScaleInValues(Engine::Transform* transform, const Values<Vector3>& values,
                                         float timeLength, bool isAutoPlay);

  // No target is passed, so nothing is written to an engine object. When the pool is full and null
  // comes back, the caller has to use the end value itself.
  static ZTween* ValueFromTo(float valueFrom, float valueTo, float timeLength, bool isAutoPlay);
  static ZTween* ValueFromTo(Vector2 valueFrom, Vector2 valueTo, float timeLength, bool isAutoPlay);
  static ZTween* ValueFromTo(Vector3 valueFrom, Vector3 valueTo, float timeLength, bool isAutoPlay);
  static ZTween* ValuesFromTo(const Values<float>& values, float timeLength, bool isAutoPlay);
  static ZTween* ValuesFromTo(const Values<Vector2>& values, float timeLength, bool isAutoPlay);
  static ZTween* ValuesFromTo(const Values<Vector3>& values, float timeLength, bool isAutoPlay);

  // Only alpha is written; red, green and blue are read from the renderer at each write, so a
  // change made to them meanwhile is kept.
  static ZTween* SpriteRendererAlphaCrossFade(Engine::SpriteRenderer* spriteRenderer, float from, float to,
                                              float timeLength, bool isAutoPlay);
  static ZTween* SpriteRendererAlphaCrossFadeTo(Engine::SpriteRenderer* spriteRenderer, float to, float timeLength,
                                                bool isAutoPlay);
  static ZTween* SpriteRendererAlphaCrossFadeInValues(Engine::SpriteRenderer* spriteRenderer,
                                                      const Values<float>& values, float timeLength, bool isAutoPlay);
  // The alpha of the given colours has no effect on the sprite: each write takes the renderer's
  // current alpha. A colour fade and an alpha fade can therefore run on one sprite together
  // without undoing each other.
  static ZTween* SpriteRendererColorCrossFade(Engine::SpriteRenderer* spriteRenderer, Color from, Color to,
                                              float timeLength, bool isAutoPlay);
  static ZTween* SpriteRendererColorCrossFadeTo(Engine::SpriteRenderer* spriteRenderer, Color to, float timeLength,
                                                bool isAutoPlay);
  static ZTween* SpriteRendererColorCrossFadeInValues(Engine::SpriteRenderer* spriteRenderer,
                                                      const Values<Color>& values, float timeLength, bool isAutoPlay);

  // Writes x and y with SetAnchoredPosition, while the 3D variants pass all three parts to
  // SetAnchoredPosition3D.
  static ZTween* MoveAnchoredPosition(Engine::RectTransform* rectTransform, Vector2 from, Vector2 to, float timeLength,
                                      bool isAutoPlay);
  static ZTween* MoveAnchoredPositionTo(Engine::RectTransform* rectTransform, Vector2 to, float timeLength,
                                        bool isAutoPlay);
  static ZTween* MoveAnchoredPositionInPaths(Engine::RectTransform* rectTransform, const Values<Vector2>& paths,
                                             float timeLength, bool isAutoPlay);
  static ZTween* MoveAnchoredPosition3D(Engine::RectTransform* rectTransform, Vector3 from, Vector3 to,
                                        float timeLength, bool isAutoPlay);
  static ZTween* MoveAnchoredPosition3DTo(Engine::RectTransform* rectTransform, Vector3 to, float timeLength,
                                          bool isAutoPlay);
  static ZTween* MoveAnchoredPosition3DInPaths(Engine::RectTransform* rectTransform, const Values<Vector3>& paths,
                                               float timeLength, bool isAutoPlay);

  static ZTween* UIAlphaCrossFade(Engine::Graphic* graphic, float from, float to, float timeLength, bool isAutoPlay);
  static ZTween* UIAlphaCrossFadeTo(Engine::Graphic* graphic, float to, float timeLength, bool isAutoPlay);
  static ZTween* UIAlphaCrossFadeInValues(Engine::Graphic* graphic, const Values<float>& values, float timeLength,
                                          bool isAutoPlay);
  static ZTween* UIColorCrossFade(Engine::Graphic* graphic, Color from, Color to, float timeLength, bool isAutoPlay);
  static ZTween* UIColorCrossFadeTo(Engine::Graphic* graphic, Color to, float timeLength, bool isAutoPlay);
  static ZTween* UIColorCrossFadeInValues(Engine::Graphic* graphic, const Values<Color>& values, float timeLength,
                                          bool isAutoPlay);

 private:
  // The two flags say how many parts of the Vector3 count. For rotations, having neither flag set
  // zeroes y and z of the end value, isUseVector2 alone keeps x and y, and isUseVector3 keeps all
  // three.
  template <class Target>
  static ZTween* ActivateNewZTween(Target* target, Vector3 from, Vector3 to, float timeLength, bool isAutoPlay,
                                   bool isUseVector2, bool isUseVector3, ZTween* zTween, ZTweenActionType actionType);
  // The list is taken by value, so when ZTween rewrites rotation entries in place during its value
  // setup, the caller's own list stays as it was.
  template <class Target>
  static ZTween* ActivateNewZTween(Target* target, std::vector<Vector3> values, float timeLength, bool isAutoPlay,
                                   bool isUseVector2, bool isUseVector3, ZTween* zTween, ZTweenActionType actionType);
  static void CreatePool();

  // Turns null when the engine that held the updater has ended; GetZTween takes that, with
  // isInitializedZTweens still true, as the sign to dispose the old tweens and create a new
  // updater.
  inline static Engine::Ref<Engine::GameObject> zTweenUpdater;
  inline static bool isInitializedZTweens = false;
  inline static int maxZTweens = 100;
  // Owns the tweens. Its element addresses are the pointers callers hold, and the position in it
  // is the index stored in zTweenActived, so it must not be resized or reordered while tweens are
  // out.
  inline static std::vector<ZTween> zTweens;
  // May hold tweens that were already disposed; UpdateTween unlinks those at the next step.
  inline static ZTweenActiveList zTweenActived;
  // The last slot handed out. Starting the next search behind it delays the reuse of a slot that
  // was just released.
  inline static int idxLastActivedZTween = 0;
};

}  // namespace Halvex::Framework::Tween
