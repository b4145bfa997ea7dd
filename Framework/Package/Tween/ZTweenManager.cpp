/*
 * Runs a fixed pool of tweens through shared static state. GetZTween builds the pool on first use,
 * links a free slot into the active list and returns it; the updater object then calls
 * UpdateTween, which steps the linked tweens and unlinks those no longer active. Initialize has to
 * come before the first GetZTween to change the size. Shutdown puts the state back to its
 * defaults, so the cycle can start over.
 */
#include "Framework/Package/Tween/ZTweenManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Framework/Package/Tween/ZTweenUpdater.h"

namespace Halvex::Framework::Tween {

void ZTweenManager::Initialize(int newMaxZTweens) {
  if (isInitializedZTweens || newMaxZTweens <= 0) return;
  maxZTweens = newMaxZTweens;
}

void ZTweenManager::CreatePool() {
  isInitializedZTweens = true;
  zTweenActived.Reset(static_cast<std::size_t>(maxZTweens));
  zTweens.clear();
  // Sized once and not grown while the pool lives, so the ZTween pointers handed out stay valid
  // until Shutdown clears the vector.
  zTweens.resize(static_cast<std::size_t>(maxZTweens));
  zTweenUpdater = &ZTweenUpdater::CreateUpdater(&ZTweenManager::UpdateTween);
  idxLastActivedZTween = 0;
}

ZTween* ZTweenManager::GetZTween() {
  if (!isInitializedZTweens) {
    CreatePool();
  } else if (!zTweenUpdater) {
    // The engine that held the updater has ended: its tweens pointed into the old scenes.
    for (ZTween& tween : zTweens) tween.Dispose();
    zTweenActived.Reset(static_cast<std::size_t>(maxZTweens));
    zTweenUpdater = &ZTweenUpdater::CreateUpdater(&ZTweenManager::UpdateTween);
  }
  const auto pick = [](int index) -> ZTween* {
    ZTween& tween = zTweens[static_cast<std::size_t>(index)];
    if (tween.isZTweenActive()) return nullptr;
    // A tween disposed since the last frame may still be linked; linking it twice would step
    // it twice a frame.
    zTweenActived.Append(index);
    idxLastActivedZTween = index;
    return &tween;
  };
  // The search starts after the last slot handed out and wraps round: with 4 slots and last index
  // 2 it tries 3, then 0, 1, 2. A new pool starts with last index 0, so slot 1 goes out first.
  for (int i = idxLastActivedZTween + 1; i < maxZTweens; ++i) {
    if (ZTween* tween = pick(i)) return tween;
  }
  for (int i = 0; i <= idxLastActivedZTween && i < maxZTweens; ++i) {
    if (ZTween* tween = pick(i)) return tween;
  }
  Engine::Log::Error("All ZTween are active!");
  return nullptr;
}

void ZTweenManager::UpdateTween() {
  if (zTweenActived.Empty()) return;
  const float deltaTime = Engine::Time::DeltaTime();
  const float unscaledDeltaTime = Engine::Time::UnscaledDeltaTime();
  int index = zTweenActived.First();
  while (index != ZTweenActiveList::kNone) {
    // Saved before the step, because unlinking the current index would lose the way onward.
    const int next = zTweenActived.Next(index);
    ZTween& tween = zTweens[static_cast<std::size_t>(index)];
    if (tween.isZTweenActive() && tween.NeedsStep()) tween.Update(deltaTime, unscaledDeltaTime);
    if (!tween.isZTweenActive()) zTweenActived.Remove(index);
    // A callback may have emptied the list (DisposeAll); the saved successor is then unlinked.
    if (next != ZTweenActiveList::kNone && !zTweenActived.Contains(next)) break;
    index = next;
  }
}

void ZTweenManager::PauseAll() {
  if (zTweenUpdater) zTweenUpdater->SetActive(false);
}

void ZTweenManager::ResumeAll() {
  if (zTweenUpdater) zTweenUpdater->SetActive(true);
}

void ZTweenManager::DisposeAll() {
  while (!zTweenActived.Empty()) {
    const int index = zTweenActived.First();
    zTweens[static_cast<std::size_t>(index)].Dispose();
    zTweenActived.Remove(index);
  }
  // Undoes a PauseAll, so tweens started afterwards are not left frozen.
  if (zTweenUpdater) zTweenUpdater->SetActive(true);
}

void ZTweenManager::Shutdown() {
  if (zTweenUpdater) Engine::Object::Destroy(zTweenUpdater.Get());
  zTweenUpdater.Reset();
  zTweens.clear();
  zTweenActived.Reset(0);
  isInitializedZTweens = false;
  // A size set earlier through Initialize is forgotten; it must be set again before the pool is
  // rebuilt.
  maxZTweens = 100;
  idxLastActivedZTween = 0;
}

int ZTweenManager::IndexOf(const ZTween* tween) {
  if (zTweens.empty() || tween < zTweens.data() || tween >= zTweens.data() + zTweens.size()) return -1;
  return static_cast<int>(tween - zTweens.data());
}

ZTweenManager::Vector3 ZTweenManager::GetEulerAnglesFromQuaternion(Engine::Quaternion quaternion) {
  return quaternion.eulerAngles();
}

}  // namespace Halvex::Framework::Tween
