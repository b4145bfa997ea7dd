/*
 * Drives the engine's frames: Step measures time once, then runs starts, updates, routines, late
 * updates, end-of-frame waits, queued destruction, scene loads and drawing, and Run repeats it
 * until a quit, a shutdown or the frame limit. Behaviours enter through RegisterBehaviour and
 * OnAttached and leave through ReleaseObject, which nulls their list slots instead of shifting
 * lists that a pass may be indexing. Behaviour hooks run through Guarded, so what they throw is
 * logged and the frame goes on. Stopped routines are only marked; CollectRoutines destroys their
 * frames later.
 */
#include "Engine/Core/Runtime.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/MainThreadQueue.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/SceneRegistry.h"

namespace Engine {

namespace {
// Set as the constructor's last step and cleared as the destructor's last, so Current() still
// works while leftover routine frames are being destroyed.
Runtime* g_current = nullptr;

template <class F>
void Guarded(F&& action) {
  try {
    action();
  } catch (...) {
    try {
      Log::CurrentException();
    } catch (...) {
      // A log listener failed while reporting; nothing more can be reported.
    }
  }
}

template <class T>
void EraseValue(std::vector<T*>& list, const T* value) {
  std::erase(list, value);
}
}  // namespace

Runtime::Runtime(RuntimeOptions options) : clock_(options.clock), backend_(options.backend) {
  if (g_current != nullptr) throw std::logic_error("An engine runtime is already running");
  // Without a clock from the options the runtime owns a real one. Run sleeps between frames only
  // in that case, so a supplied clock is never paced by real waiting.
  if (clock_ == nullptr) {
    ownedClock_ = std::make_unique<RealClock>();
    clock_ = ownedClock_.get();
  }
  if (options.utcClock != nullptr) DeviceClock::SetSource(options.utcClock);
  if (options.seed) Random::InitState(*options.seed);
  Application::Reset();
  startSeconds_ = clock_->Seconds();
  lastFrameSeconds_ = startSeconds_;
  // Kept outside scenes_, so PerformSceneLoad, which unloads and clears that list, leaves its
  // objects alive.
  persistentScene_ = std::make_unique<Scene>("DontDestroyOnLoad", "", -1);
  scenes_.push_back(std::make_unique<Scene>("Untitled", "", -1));
  activeScene_ = scenes_.back().get();
  g_current = this;
}

Runtime::~Runtime() {
  Shutdown();
  // Shutdown collects stopped and finished routines only. One without an owner may still be
  // suspended, since unloading scenes does not stop it, so its frame is destroyed here.
  for (auto& state : routines_) state->root.destroy();
  routines_.clear();
  g_current = nullptr;
}

Runtime& Runtime::Current() {
  if (g_current == nullptr) throw std::logic_error("No engine runtime is running");
  return *g_current;
}

Runtime* Runtime::TryCurrent() { return g_current; }

void Runtime::Guard(const std::function<void()>& action) { Guarded(action); }

// ---------------------------------------------------------------------------------------------
// Frame loop

void Runtime::Step() {
  if (shutDown_) return;
  const double now = clock_->Seconds();
  // Time since the previous step, or since construction for the first one. With a time scale of
  // 0.5, a 0.02 s frame adds 0.02 to unscaledTime_ and 0.01 to scaledTime_.
  unscaledDeltaTime_ = static_cast<float>(now - lastFrameSeconds_);
  lastFrameSeconds_ = now;
  deltaTime_ = unscaledDeltaTime_ * timeScale_;
  unscaledTime_ += unscaledDeltaTime_;
  scaledTime_ += deltaTime_;
  ++frameCount_;

  // A quit request does not cut the frame short: the remaining phases still run, and Run sees the
  // request before its next step.
  if (backend_ != nullptr && !backend_->PollEvents(*this)) Application::Quit();
  phase_ = FramePhase::Start;
  MainThreadQueue::Drain();
  RunStarts();
  phase_ = FramePhase::Update;
  RunUpdates(false);
  phase_ = FramePhase::Routines;
  RunRoutines(false);
  phase_ = FramePhase::LateUpdate;
  RunUpdates(true);
  phase_ = FramePhase::EndOfFrame;
  RunRoutines(true);
  phase_ = FramePhase::Destroy;
  // Objects queued during the frame go before a new scene is built. The second pass below takes
  // those that the load itself queued, so they are gone before Present.
  RunDestroyQueue();
  RunSceneLoads();
  RunDestroyQueue();
  CollectRoutines();
  CompactBehaviours();
  phase_ = FramePhase::Draw;
  if (backend_ != nullptr) Guarded([&] { backend_->Present(*this); });
  phase_ = FramePhase::Idle;
}

void Runtime::Run(std::optional<std::int64_t> maxFrames) {
  if (backend_ != nullptr) backend_->Init(*this);
  std::int64_t frames = 0;
  while (!Application::QuitRequested() && !shutDown_ && (!maxFrames || frames < *maxFrames)) {
    Step();
    ++frames;
    const int target = Application::TargetFrameRate();
    const bool paced = backend_ != nullptr && backend_->PacesFrames() && Application::VSyncCount() > 0;
    // The frame's end is measured from the clock reading at its start. At a target of 50, a frame
    // lasts 1 / 50 = 0.02 s, so a step that took 0.005 s is followed by a sleep of about 0.015 s.
    // A step that overran gives a negative wait and no sleep.
    if (target > 0 && !paced && ownedClock_ != nullptr) {
      const double frameEnd = lastFrameSeconds_ + 1.0 / target;
      const double wait = frameEnd - clock_->Seconds();
      if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    }
  }
  Shutdown();
  if (backend_ != nullptr) backend_->Shutdown(*this);
}

void Runtime::Shutdown() {
  if (shutDown_) return;
  // The size is read again on each turn, so a behaviour enabled by one of these quit hooks is told
  // as well. The scenes are still loaded at this point, and hooks can reach other objects.
  for (std::size_t i = 0; i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i];
    if (b != nullptr && b->enabledCalled_) Guarded([&] { b->OnApplicationQuit(); });
  }
  for (auto& scene : scenes_) UnloadScene(*scene);
  UnloadScene(*persistentScene_);
  RunDestroyQueue();
  CollectRoutines();
  CompactBehaviours();
  shutDown_ = true;
}

void Runtime::SendApplicationPause(bool paused) {
  // Behaviours registered by a hook lie beyond this count and do not get this message.
  const std::size_t count = behaviours_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Behaviour* b = behaviours_[i];
    if (b != nullptr && b->enabledCalled_) Guarded([&] { b->OnApplicationPause(paused); });
  }
}

void Runtime::SendApplicationFocus(bool focused) {
  const std::size_t count = behaviours_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Behaviour* b = behaviours_[i];
    if (b != nullptr && b->enabledCalled_) Guarded([&] { b->OnApplicationFocus(focused); });
  }
}

void Runtime::RunStarts() {
  // Swapping first means a behaviour enabled by a Start hook lands in pendingStart_ and starts
  // next frame, while this batch stays fixed in length.
  startBatch_.swap(pendingStart_);
  for (std::size_t i = 0; i < startBatch_.size(); ++i) {
    Behaviour* b = startBatch_[i];
    if (b == nullptr) continue;
    // Cleared even when the behaviour is skipped for being disabled, so that enabling it later can
    // queue it again.
    b->queuedForStart_ = false;
    if (b->started_ || !b->enabledCalled_) continue;
    b->started_ = true;
    Guarded([&] { b->Start(); });
  }
  startBatch_.clear();
}

void Runtime::RunUpdates(bool late) {
  std::vector<Behaviour*>& list = late ? lateUpdaters_ : updaters_;
  // Behaviours created during this pass are appended and wait for the next frame.
  const std::size_t count = list.size();
  for (std::size_t i = 0; i < count; ++i) {
    Behaviour* b = list[i];
    if (b == nullptr || !b->started_ || !b->enabledCalled_) continue;
    if (late) {
      Guarded([&] { b->LateUpdate(); });
      if (b->hasLateUpdate_) continue;
    } else {
      Guarded([&] { b->Update(); });
      if (b->hasUpdate_) continue;
    }
    // It reached the empty default: it has no such hook.
    if (i < list.size() && list[i] == b) list[i] = nullptr;
    behavioursDirty_ = true;
  }
}

void Runtime::CompactBehaviours() {
  // Closes the gaps left by released behaviours and by missing update hooks, then renumbers the
  // slots that ReleaseObject relies on: [A, null, B] becomes [A, B] and B's slot goes from 2 to 1.
  // Step calls this after both update passes, because they walk these lists by index.
  if (!behavioursDirty_) return;
  std::erase(behaviours_, nullptr);
  for (std::size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->slot_ = i;
  std::erase(updaters_, nullptr);
  for (std::size_t i = 0; i < updaters_.size(); ++i) updaters_[i]->updateSlot_ = i;
  std::erase(lateUpdaters_, nullptr);
  for (std::size_t i = 0; i < lateUpdaters_.size(); ++i) lateUpdaters_[i]->lateUpdateSlot_ = i;
  behavioursDirty_ = false;
}

// ---------------------------------------------------------------------------------------------
// Object lifecycle

void Runtime::RegisterBehaviour(Behaviour& behaviour) {
  // Each behaviour remembers its index in the three lists, so releasing it clears its entries
  // without a search. It joins both update lists at first; RunUpdates drops it from one when the
  // call reaches the empty default.
  behaviour.slot_ = behaviours_.size();
  behaviours_.push_back(&behaviour);
  behaviour.updateSlot_ = updaters_.size();
  updaters_.push_back(&behaviour);
  behaviour.lateUpdateSlot_ = lateUpdaters_.size();
  lateUpdaters_.push_back(&behaviour);
}

void Runtime::OnAttached(Behaviour& behaviour) {
  if (!behaviour.gameObject().activeInHierarchy()) return;
  // While objects are being built, waking is put off until the outermost EndConstruction, so Awake
  // hooks find the construction complete.
  if (constructionDepth_ > 0) {
    pendingWake_.push_back(&behaviour);
  } else {
    Wake(behaviour);
  }
}

void Runtime::EndConstruction() {
  if (--constructionDepth_ > 0) return;
  std::vector<Behaviour*> batch;
  batch.swap(pendingWake_);
  for (Behaviour* b : batch) {
    if (b != nullptr && b->gameObject().activeInHierarchy()) Wake(*b);
  }
}

void Runtime::Wake(Behaviour& behaviour) {
  if (behaviour.awoken_) return;
  // Set before the hook runs, so an Awake that reactivates its own object cannot be entered twice.
  // The state is tested again afterwards because Awake may have disabled the behaviour or
  // deactivated its object.
  behaviour.awoken_ = true;
  Guarded([&] { behaviour.Awake(); });
  if (behaviour.enabled_ && behaviour.gameObject().activeInHierarchy()) Enable(behaviour);
}

void Runtime::Enable(Behaviour& behaviour) {
  if (behaviour.enabledCalled_) return;
  behaviour.enabledCalled_ = true;
  Guarded([&] { behaviour.OnEnable(); });
  // A behaviour that is enabled, disabled and enabled again before its first Start is queued once.
  // If it is disabled when its turn comes, RunStarts passes over it.
  if (!behaviour.started_ && !behaviour.queuedForStart_) {
    behaviour.queuedForStart_ = true;
    pendingStart_.push_back(&behaviour);
  }
}

void Runtime::Disable(Behaviour& behaviour) {
  if (!behaviour.enabledCalled_) return;
  behaviour.enabledCalled_ = false;
  Guarded([&] { behaviour.OnDisable(); });
}

void Runtime::OnHierarchyActivated(GameObject& object) {
  if (!object.activeInHierarchy_) return;
  // Indexed with a fresh size each turn, because a hook may add components to this object while
  // the loop runs.
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    auto* b = ComponentCast<Behaviour>(object.components_[i].get());
    if (b == nullptr) continue;
    if (!b->awoken_) {
      if (constructionDepth_ > 0) {
        // The behaviour may already be waiting here from OnAttached; the second entry does no
        // harm, since Wake returns at once when awoken_ is set.
        pendingWake_.push_back(b);
      } else {
        Wake(*b);
      }
    } else if (b->enabled_) {
      Enable(*b);
    }
    if (!object.activeInHierarchy_) return;  // a hook deactivated it again
  }
  for (std::size_t i = 0; i < object.children_.size(); ++i) OnHierarchyActivated(*object.children_[i]);
}

namespace {
// Each behaviour of the subtree being deactivated is marked with the pass and the last routine id
// when it was disabled: the routines they own up to then stop in one pass over the routine list
// once the walk is done, instead of one pass per behaviour (a page of cards holds hundreds).
// Routines started later (a hook that activated an object again) are left running, as before.
std::uint64_t g_deactivationPass = 0;
// Counts nested calls, both the recursion into children and a hook that deactivates another
// object. They share one pass number, and only the outermost call goes on to stop routines.
int g_deactivationDepth = 0;
}  // namespace

void Runtime::OnHierarchyDeactivated(GameObject& object) {
  if (g_deactivationDepth++ == 0) ++g_deactivationPass;
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    if (auto* b = ComponentCast<Behaviour>(object.components_[i].get())) {
      Disable(*b);
      b->deactivationPass_ = g_deactivationPass;
      b->routinesStopBound_ = lastRoutineId_;
    }
  }
  for (std::size_t i = 0; i < object.children_.size(); ++i) OnHierarchyDeactivated(*object.children_[i]);
  if (--g_deactivationDepth > 0) return;
  // A routine still running has a live owner: a released behaviour's routines were stopped.
  for (auto& state : routines_) {
    if (state->stopped || state->owner == nullptr) continue;
    const Behaviour& owner = *state->owner;
    // With a bound of 12, the owner's routine 12 stops, while routine 13, started after the owner
    // was disabled, keeps running.
    if (owner.deactivationPass_ == g_deactivationPass && state->id <= owner.routinesStopBound_) {
      state->stopped = true;
      routinesDirty_ = true;
    }
  }
}

void Runtime::QueueDestroy(Object& object) {
  // The queue keeps the shared handle, not the object's address, so an entry stays readable after
  // its object is gone. An object queued twice is released once.
  object.destroying_ = true;
  destroyQueue_.push_back(object.handle_);
}

void Runtime::RunDestroyQueue() {
  // Hooks may destroy more objects; keep going until none is left. An entry whose object is
  // already gone (with a destroyed parent, or with its scene) reads as null and is skipped.
  while (!destroyQueue_.empty()) {
    // Hooks append to destroyQueue_ while this batch is being walked; the swap keeps the loop
    // below off a vector that may reallocate.
    destroyBatch_.swap(destroyQueue_);
    for (const auto& handle : destroyBatch_) {
      Object* o = handle->object;
      if (o == nullptr) continue;
      if (auto* go = dynamic_cast<GameObject*>(o)) {
        DestroyNow(*go);
      } else if (auto* component = dynamic_cast<Component*>(o)) {
        DestroyComponentNow(*component);
      }
    }
    destroyBatch_.clear();
  }
}

void Runtime::ReleaseObject(Object& object) {
  object.destroying_ = true;
  if (auto* b = dynamic_cast<Behaviour*>(&object)) {
    StopRoutinesOf(*b);
    // The entry must still point to this behaviour before it is cleared, so a slot number that no
    // longer matches cannot wipe another behaviour's entry.
    if (b->slot_ < behaviours_.size() && behaviours_[b->slot_] == b) {
      behaviours_[b->slot_] = nullptr;
      behavioursDirty_ = true;
    }
    if (b->updateSlot_ < updaters_.size() && updaters_[b->updateSlot_] == b) updaters_[b->updateSlot_] = nullptr;
    if (b->lateUpdateSlot_ < lateUpdaters_.size() && lateUpdaters_[b->lateUpdateSlot_] == b) {
      lateUpdaters_[b->lateUpdateSlot_] = nullptr;
    }
    // pendingStart_ can be shortened directly, but RunStarts may be partway through startBatch_,
    // where removing an entry would shift the rest and skip one. There the entry becomes null.
    if (b->queuedForStart_) {
      EraseValue(pendingStart_, b);
      std::replace(startBatch_.begin(), startBatch_.end(), b, static_cast<Behaviour*>(nullptr));
    }
    std::replace(pendingWake_.begin(), pendingWake_.end(), b, static_cast<Behaviour*>(nullptr));
  }
  // From here on each Ref to the object reads as empty, although its memory is freed only later by
  // the caller.
  object.handle_->object = nullptr;
}

void Runtime::DestroyNow(GameObject& root) {
  // Gathers the subtree without recursion, parents before children. Children are pushed in reverse
  // so that they pop in order: a root with children A and B, where A holds A1, gives root, A, A1,
  // B.
  std::vector<GameObject*> subtree;
  std::vector<GameObject*> stack{&root};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    subtree.push_back(g);
    for (auto it = g->children_.rbegin(); it != g->children_.rend(); ++it) stack.push_back(it->get());
  }
  for (GameObject* g : subtree) g->destroying_ = true;
  GameObject::StructureChanged();
  // Teardown goes in whole passes over the subtree: first OnDisable on all, then OnDestroy on
  // those that had been awoken, then release. Handles are still live during both hook passes, so a
  // hook can use other objects of the same subtree.
  for (GameObject* g : subtree) {
    for (std::size_t i = 0; i < g->components_.size(); ++i) {
      if (auto* b = ComponentCast<Behaviour>(g->components_[i].get())) Disable(*b);
    }
  }
  for (GameObject* g : subtree) {
    for (std::size_t i = 0; i < g->components_.size(); ++i) {
      if (auto* b = ComponentCast<Behaviour>(g->components_[i].get()); b != nullptr && b->awoken_) {
        Guarded([&] { b->OnDestroy(); });
      }
    }
  }
  for (GameObject* g : subtree) {
    for (auto& c : g->components_) ReleaseObject(*c);
    ReleaseObject(*g);
  }
  // Routine frames may refer to their behaviours: end them before the memory goes.
  CollectRoutines();
  // The sibling list owns the root, so erasing its entry frees the whole subtree. The position is
  // looked up only now, because the hooks may have changed the list.
  auto& siblings = Transform::SiblingsOf(root);
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == &root; });
  if (it != siblings.end()) siblings.erase(it);
  // Lookups made by the destroy hooks may have kept what is now gone.
  GameObject::StructureChanged();
}

void Runtime::DestroyComponentNow(Component& component) {
  GameObject& owner = component.gameObject();
  // A game object keeps its Transform for life. The request is refused and the mark set by
  // QueueDestroy is taken back, so the component counts as live again.
  if (&component == &owner.transform()) {
    Log::Error("Can't destroy the Transform of '" + owner.Name() + "'; destroy the game object instead.");
    component.destroying_ = false;
    return;
  }
  if (auto* b = dynamic_cast<Behaviour*>(&component)) {
    Disable(*b);
    if (b->awoken_) Guarded([&] { b->OnDestroy(); });
  }
  // Releasing marks the behaviour's routines as stopped, and CollectRoutines then ends their
  // frames while the component they may refer to still exists. Erasing it from the owner's list
  // comes last.
  ReleaseObject(component);
  GameObject::StructureChanged();
  CollectRoutines();
  auto& list = owner.components_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &component; });
  if (it != list.end()) list.erase(it);
  GameObject::StructureChanged();
}

void Runtime::DontDestroyOnLoad(GameObject& root) {
  if (root.parent_ != nullptr) {
    Log::Warning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
    return;
  }
  if (root.scene_ == persistentScene_.get()) return;
  auto& roots = root.scene_->roots_;
  auto it = std::find_if(roots.begin(), roots.end(), [&](const auto& p) { return p.get() == &root; });
  if (it == roots.end()) return;
  // Only ownership moves: the objects keep their addresses, so handles, list slots and running
  // routines stay valid. The scene pointer has to be changed on each object of the subtree.
  std::unique_ptr<GameObject> owned = std::move(*it);
  roots.erase(it);
  std::vector<GameObject*> stack{owned.get()};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    g->scene_ = persistentScene_.get();
    for (auto& c : g->children_) stack.push_back(c.get());
  }
  persistentScene_->roots_.push_back(std::move(owned));
}

// ---------------------------------------------------------------------------------------------
// Scenes

std::vector<const Scene*> Runtime::SearchOrder() const {
  std::vector<const Scene*> order;
  order.reserve(scenes_.size() + 1);
  for (const auto& scene : scenes_) order.push_back(scene.get());
  order.push_back(persistentScene_.get());
  return order;
}

void Runtime::UnloadScene(Scene& scene) {
  while (!scene.roots_.empty()) DestroyNow(*scene.roots_.front());
  // The loop takes the front root until none is left rather than iterating, since DestroyNow
  // shortens the list and destroy hooks may add roots, which are then destroyed too.
  scene.loaded_ = false;
}

void Runtime::PerformSceneLoad(int buildIndex) {
  // Looked up before anything is unloaded, so an unknown index leaves the current scenes
  // untouched.
  const SceneRegistry::Entry* entry = SceneRegistry::Find(buildIndex);
  if (entry == nullptr) {
    Log::Error("Scene with build index " + std::to_string(buildIndex) +
               " couldn't be loaded because it has not been registered.");
    return;
  }
  for (auto& scene : scenes_) UnloadScene(*scene);
  scenes_.clear();
  scenes_.push_back(std::make_unique<Scene>(entry->name, entry->path, entry->buildIndex));
  Scene& scene = *scenes_.back();
  activeScene_ = &scene;
  // Holds back Awake until the builder is done. EndConstruction stands outside the guard, so the
  // depth is restored and whatever was built still wakes when the builder throws.
  BeginConstruction();
  Guarded([&] { entry->builder(scene); });
  EndConstruction();
  Guarded([&] { sceneLoaded_.Invoke(scene); });
}

void Runtime::LoadScene(int buildIndex) {
  // Between frames the load happens at once; within a frame it waits for RunSceneLoads, because
  // hooks of the old scene may still be on the call stack. One request is kept: LoadScene(1)
  // followed by LoadScene(2) in the same frame loads only 2.
  if (phase_ == FramePhase::Idle) {
    PerformSceneLoad(buildIndex);
  } else {
    pendingSyncLoad_ = buildIndex;
  }
}

std::shared_ptr<AsyncOperation> Runtime::LoadSceneAsync(int buildIndex) {
  auto operation = std::make_shared<AsyncOperation>();
  operation->buildIndex_ = buildIndex;
  operation->requestFrame_ = frameCount_;
  pendingLoads_.push_back(operation);
  return operation;
}

void Runtime::RunSceneLoads() {
  if (pendingSyncLoad_) {
    const int index = *pendingSyncLoad_;
    // Cleared before loading, so a LoadScene made by the new scene's hooks is kept for the next
    // frame instead of being erased.
    pendingSyncLoad_.reset();
    PerformSceneLoad(index);
  }
  // Asynchronous loads activate in the order they were asked for, each at least one frame
  // after its request and only once activation is allowed.
  while (!pendingLoads_.empty()) {
    std::shared_ptr<AsyncOperation> operation = pendingLoads_.front();
    // A load requested in frame 10 activates in frame 11 at the earliest. A front operation that
    // does not allow activation stays at 0.9 and holds back those queued behind it.
    if (frameCount_ <= operation->requestFrame_) break;
    operation->progress_ = 0.9f;
    if (!operation->allowActivation_) break;
    pendingLoads_.erase(pendingLoads_.begin());
    PerformSceneLoad(operation->buildIndex_);
    operation->progress_ = 1.0f;
    operation->done_ = true;
    Guarded([&] { operation->completed_.Invoke(*operation); });
  }
}

// ---------------------------------------------------------------------------------------------
// Routines

RoutineState& Runtime::CurrentRoutine(Routine::Handle handle) {
  // The state is null until StartRoutineOn or an awaiting parent sets it. Storing the handle makes
  // the innermost waiting coroutine the one that Resume continues.
  RoutineState* state = handle.promise().state;
  if (state == nullptr) throw std::logic_error("A routine can only wait once it has been started");
  state->resumePoint = handle;
  return *state;
}

RoutineHandle Runtime::StartRoutineOn(Behaviour* owner, Routine routine) {
  if (!routine.Valid()) return {};
  if (owner != nullptr && !owner->gameObject().activeInHierarchy()) {
    Log::Error("A routine can't start on '" + owner->gameObject().Name() +
               "' because the object is inactive.");
    return {};
  }
  auto state = std::make_unique<RoutineState>();
  state->id = ++lastRoutineId_;
  state->owner = owner;
  state->root = routine.Release();
  state->resumePoint = state->root;
  state->root.promise().state = state.get();
  // The reference outlasts growth of routines_, which holds pointers to the states. The first step
  // runs right here, up to the first wait, and may itself start other routines.
  RoutineState& ref = *state;
  routines_.push_back(std::move(state));
  Resume(ref);
  return RoutineHandle{ref.id};
}

void Runtime::Resume(RoutineState& state) {
  state.wait = RoutineWait::Running;
  // Tells CollectRoutines not to destroy a frame that is executing, for instance when a routine
  // stops itself.
  state.running = true;
  state.resumePoint.resume();
  state.running = false;
  if (state.root.done()) {
    state.wait = RoutineWait::Finished;
    routinesDirty_ = true;
    // Exceptions from nested routines climb through await_resume; one that leaves the root is
    // logged here and ends just this routine.
    if (auto exception = state.root.promise().exception) {
      state.root.promise().exception = nullptr;
      Guarded([&] { std::rethrow_exception(exception); });
    }
  }
}

void Runtime::RunRoutines(bool endOfFrame) {
  // Routines started during this pass have already taken their first step and sit past this count.
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    RoutineState& s = *routines_[i];
    if (s.stopped || s.wait == RoutineWait::Finished || s.wait == RoutineWait::Running) continue;
    // Holds for timed waits too: WaitForSeconds(0) in frame 5 resumes in frame 6, not at once.
    if (frameCount_ < s.frame) continue;
    bool due = false;
    if (endOfFrame) {
      due = s.wait == RoutineWait::EndOfFrame;
    } else {
      switch (s.wait) {
        case RoutineWait::NextFrame: due = true; break;
        case RoutineWait::ScaledTime: due = scaledTime_ >= s.until; break;
        case RoutineWait::RealTime: due = realtimeSinceStartup() >= s.until; break;
        case RoutineWait::Until: {
          // Stays true if the condition throws, and the routine is then stopped rather than
          // logging the same error each frame.
          bool failed = true;
          Guarded([&] {
            due = s.condition();
            failed = false;
          });
          if (failed) {
            s.stopped = true;
            routinesDirty_ = true;
          }
          break;
        }
        default: break;
      }
    }
    // The condition may have stopped its own routine, hence the second test. It is dropped before
    // resuming because the routine may store a new one by waiting again.
    if (due && !s.stopped) {
      s.condition = nullptr;
      Resume(s);
    }
  }
}

void Runtime::StopRoutine(RoutineHandle handle) {
  if (!handle) return;
  for (auto& state : routines_) {
    if (state->id == handle.id) {
      // Only marks the routine, which lets it stop itself from inside its own step. An id that is
      // no longer listed has no effect.
      state->stopped = true;
      routinesDirty_ = true;
      return;
    }
  }
}

void Runtime::StopRoutinesOf(const Behaviour& owner) {
  for (auto& state : routines_) {
    if (state->owner == &owner && !state->stopped) {
      state->stopped = true;
      routinesDirty_ = true;
    }
  }
}

std::size_t Runtime::activeRoutineCount() const {
  return static_cast<std::size_t>(std::count_if(routines_.begin(), routines_.end(), [](const auto& s) {
    return !s->stopped && s->wait != RoutineWait::Finished;
  }));
}

void Runtime::CollectRoutines() {
  if (!routinesDirty_) return;
  // Cleared before any frame is destroyed, so a destructor that stops another routine sets it
  // again for the next collection.
  routinesDirty_ = false;
  // Destroying a frame runs destructors that may stop other routines: collect in passes.
  std::vector<Routine::Handle> doomed;
  std::erase_if(routines_, [&](const std::unique_ptr<RoutineState>& s) {
    if ((s->stopped || s->wait == RoutineWait::Finished) && !s->running) {
      doomed.push_back(s->root);
      return true;
    }
    return false;
  });
  // Runs after the list has been shortened, since destructors may search or change routines_. A
  // nested routine held in the root's frame goes with it through ~Routine.
  for (auto handle : doomed) handle.destroy();
}

}  // namespace Engine
