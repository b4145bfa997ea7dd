#include "Game/Room/RoomBlockade.h"

#include <initializer_list>
#include <utility>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"

namespace Halvex::Vadozu::Pyrel::Room {

namespace {

// Fills the numbered holes "{0}", "{1}" of a name format in order.
std::string Format(std::string_view format, std::initializer_list<std::string_view> values) {
  std::string out(format);
  std::size_t index = 0;
  for (std::string_view value : values) {
    const std::string hole = "{" + std::to_string(index++) + "}";
    if (const auto at = out.find(hole); at != std::string::npos) out.replace(at, hole.size(), value);
  }
  return out;
}

}  // namespace

std::string RoomBlockade::ObjectName(int buildingId, int slot) {
  return Format(slot == DOUBLE_SLOT ? DOUBLE_FORMAT : SINGLE_FORMAT, {std::to_string(buildingId + 1)});
}

std::string RoomBlockade::ClipName(std::string_view objectName, std::string_view animType) {
  return Format(CLIP_FORMAT, {objectName, animType});
}

Engine::Subscription RoomBlockade::AddOnAnimationFinished(onAnimationFinished handler) {
  return OnAnimationFinished.Add(std::move(handler));
}

void RoomBlockade::OnEnable() {
  if (!_anim) _anim = GetComponent<Engine::Animation>();
}

void RoomBlockade::SetBlockade(bool isBlock) {
  _isBlocking = isBlock;
  // A state set while the opening runs overrides it; the opening must not hide the blockade later.
  _isOpening = false;
  if (_openRoutine) StopCoroutine(std::exchange(_openRoutine, {}));
  transform().SetLocalScale({_blockScale.x, _blockScale.y, 0.0f});
  gameObject().SetActive(isBlock);
  if (isBlock) PlayAnim(ANIM_IDLE, false);
}

void RoomBlockade::OpenBlockade() {
  PlayAnim(ANIM_OPEN, false);
  if (!gameObject().activeInHierarchy()) {
    // A hidden blockade has nothing to play; the room still has to hear that it is open, or
    // its frame would stay hidden for good.
    FinishOpening();
    return;
  }
  if (_openRoutine) StopCoroutine(std::exchange(_openRoutine, {}));
  _isOpening = true;
  _openRoutine = StartCoroutine(RunWhenAnimComplete(std::string(ANIM_OPEN), [this] { FinishOpening(); }));
}

void RoomBlockade::FinishOpening() {
  SetBlockade(false);
  OnAnimationFinished.Invoke();
}

void RoomBlockade::TapBlockade() {
  // A tap during the opening would cut it short and reveal the room before its clip ends.
  if (!gameObject().activeInHierarchy() || _isOpening) return;
  if (Engine::Animation* animation = _anim.Get()) {
    animation->Stop(ClipName(gameObject().Name(), ANIM_TAPPED));
  }
  PlayAnim(ANIM_TAPPED, false);
  PlayAnim(ANIM_IDLE, true);
}

void RoomBlockade::PlayAnim(std::string_view animType, bool playQueued) {
  Engine::Animation* animation = _anim.Get();
  if (animation == nullptr) return;
  const std::string clip = ClipName(gameObject().Name(), animType);
  if (playQueued) {
    animation->Queue(clip);
  } else {
    animation->Play(clip);
  }
}

Engine::Routine RoomBlockade::RunWhenAnimComplete(std::string playingAnim, std::function<void()> onAnimComplete) {
  const std::string clip = ClipName(gameObject().Name(), playingAnim);
  co_await Engine::NextFrame();
  while (true) {
    const Engine::Animation* animation = _anim.Get();
    if (animation == nullptr || !animation->IsPlaying(clip)) {
      if (onAnimComplete) onAnimComplete();
      co_return;
    }
    co_await Engine::NextFrame();
  }
}

}  // namespace Halvex::Vadozu::Pyrel::Room
