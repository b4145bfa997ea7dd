#pragma once
// The engine instance: scenes, the frame loop, time, routines and deferred destruction.
//
// Frame order: input, work posted from other threads, Start of behaviours due to start, Update of every active behaviour in
// creation order, routines due this frame, LateUpdate, end-of-frame routines, deferred
// destruction, pending scene loads, drawing. Any exception escaping a step, a routine or a
// callback is reported to the log stream and the frame goes on.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Backend.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/RoutineState.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"

namespace Engine {

enum class FramePhase { Idle, Start, Update, Routines, LateUpdate, EndOfFrame, Destroy, Draw };

struct RuntimeOptions {
  /// Frame clock; null uses the real clock. Not owned.
  const IClock* clock = nullptr;
  /// Device UTC clock; null keeps the current source. Not owned.
  const IUtcClock* utcClock = nullptr;
  /// Seed for Engine::Random; none keeps the current state.
  std::optional<std::uint32_t> seed;
  /// Back end; null means no input and no drawing. Not owned.
  IBackend* backend = nullptr;
};

class Runtime {
 public:
  explicit Runtime(RuntimeOptions options = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  /// The running instance; throws std::logic_error when there is none.
  static Runtime& Current();
  static Runtime* TryCurrent();

  /// Runs one frame.
  void Step();
  /// Runs frames until the application quits, the back end closes, or `maxFrames` ran.
  void Run(std::optional<std::int64_t> maxFrames = std::nullopt);
  /// Sends OnApplicationQuit, then destroys every object of every scene.
  void Shutdown();

  void SendApplicationPause(bool paused);
  void SendApplicationFocus(bool focused);

  // Time
  float deltaTime() const { return deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  double scaledTime() const { return scaledTime_; }
  double unscaledTime() const { return unscaledTime_; }
  float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
  double realtimeSinceStartup() const { return clock_->Seconds() - startSeconds_; }
  std::int64_t frameCount() const { return frameCount_; }
  FramePhase phase() const { return phase_; }

  // Scenes
  Scene& activeScene() { return *activeScene_; }
  Scene& persistentScene() { return *persistentScene_; }
  const std::vector<std::unique_ptr<Scene>>& loadedScenes() const { return scenes_; }
  void LoadScene(int buildIndex);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
  Event<Scene&>& sceneLoaded() { return sceneLoaded_; }

  /// The first component of type T on an active object, over every loaded scene and then the
  /// objects kept across loads; inactive objects too when asked.
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const Scene* scene : SearchOrder()) {
      for (const auto& root : scene->roots_) {
        if (T* t = root->template GetComponentInChildren<T>(includeInactive)) return t;
      }
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const Scene* scene : SearchOrder()) {
      for (const auto& root : scene->roots_) {
        auto found = root->template GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), found.begin(), found.end());
      }
    }
    return out;
  }

  /// Runs a routine that belongs to no behaviour (it ends only by itself or StopRoutine).
  RoutineHandle StartRoutine(Routine routine) { return StartRoutineOn(nullptr, std::move(routine)); }
  void StopRoutine(RoutineHandle handle);
  std::size_t activeRoutineCount() const;

  /// Calls `action`, reporting an escaping exception to the log instead of propagating it.
  static void Guard(const std::function<void()>& action);

 private:
  friend class Object;
  friend class GameObject;
  friend class Behaviour;
  friend class Transform;
  friend class ObjectTemplate;
  friend struct NextFrame;
  friend struct WaitForEndOfFrame;
  friend struct WaitForSeconds;
  friend struct WaitForSecondsRealtime;
  friend struct WaitUntil;

  // Objects
  std::uint64_t NextInstanceId() { return ++lastInstanceId_; }
  void RegisterBehaviour(Behaviour& behaviour);
  void OnAttached(Behaviour& behaviour);
  void Wake(Behaviour& behaviour);
  void Enable(Behaviour& behaviour);
  void Disable(Behaviour& behaviour);
  void OnHierarchyActivated(GameObject& object);
  void OnHierarchyDeactivated(GameObject& object);
  void QueueDestroy(Object& object);
  void DestroyNow(GameObject& object);
  void DestroyComponentNow(Component& component);
  void ReleaseObject(Object& object);
  void BeginConstruction() { ++constructionDepth_; }
  void EndConstruction();
  void DontDestroyOnLoad(GameObject& root);

  // Frame steps
  void RunStarts();
  void RunUpdates(bool late);
  void RunRoutines(bool endOfFrame);
  void RunDestroyQueue();
  void RunSceneLoads();
  void CompactBehaviours();
  void CollectRoutines();
  std::vector<const Scene*> SearchOrder() const;
  void PerformSceneLoad(int buildIndex);
  void UnloadScene(Scene& scene);

  // Routines
  RoutineHandle StartRoutineOn(Behaviour* owner, Routine routine);
  void Resume(RoutineState& state);
  void StopRoutinesOf(const Behaviour& owner);
  RoutineState& CurrentRoutine(Routine::Handle handle);

  const IClock* clock_;
  std::unique_ptr<IClock> ownedClock_;
  IBackend* backend_;
  double startSeconds_ = 0.0;
  double lastFrameSeconds_ = 0.0;
  float deltaTime_ = 0.0f;
  float unscaledDeltaTime_ = 0.0f;
  double scaledTime_ = 0.0;
  double unscaledTime_ = 0.0;
  float timeScale_ = 1.0f;
  std::int64_t frameCount_ = 0;
  FramePhase phase_ = FramePhase::Idle;

  std::uint64_t lastInstanceId_ = 0;
  std::vector<Behaviour*> behaviours_;
  // The behaviours that have an Update or a LateUpdate, in creation order: one that turns out
  // to have none leaves its list, so a frame calls only real hooks.
  std::vector<Behaviour*> updaters_;
  std::vector<Behaviour*> lateUpdaters_;
  bool behavioursDirty_ = false;
  std::vector<Behaviour*> pendingStart_;
  std::vector<Behaviour*> startBatch_;
  std::vector<Behaviour*> pendingWake_;
  int constructionDepth_ = 0;
  // Handles, not pointers: a queued object may be freed with its scene before the queue runs.
  std::vector<std::shared_ptr<detail::ObjectHandle>> destroyQueue_;
  std::vector<std::shared_ptr<detail::ObjectHandle>> destroyBatch_;

  std::vector<std::unique_ptr<RoutineState>> routines_;
  std::uint64_t lastRoutineId_ = 0;
  bool routinesDirty_ = false;

  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> persistentScene_;
  Scene* activeScene_ = nullptr;
  std::vector<std::shared_ptr<AsyncOperation>> pendingLoads_;
  std::optional<int> pendingSyncLoad_;
  Event<Scene&> sceneLoaded_;
  bool shutDown_ = false;
};

/// Shorthands for the running instance.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  return Runtime::Current().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  return Runtime::Current().FindObjectsOfType<T>(includeInactive);
}

}  // namespace Engine
