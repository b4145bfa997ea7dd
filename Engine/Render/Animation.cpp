/*
 * Plays one clip at a time from a named list, with others waiting in a queue. Play, Queue and
 * activation start a pass through Begin; Update then advances the playback and, when the pass
 * ends, hands over to the next queued clip. The current clip and the queue are stored as positions
 * in clips_, so any change to the list's order must correct them too.
 */
#include "Engine/Render/Animation.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"

namespace Engine {

namespace {
// Clips that end within one step hand over to the next queued clip in that step; an end event
// that keeps queueing zero-length clips must not hold the frame forever.
constexpr int kMaxHandoversPerStep = 16;
}  // namespace

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip) {
  if (clip == nullptr) throw std::invalid_argument("Animation on '" + gameObject().Name() + "': null clip");
  // The name is copied first because argument evaluation order is unspecified: in a single call,
  // clip could be moved from before name() is read.
  std::string name = clip->name();
  AddClip(std::move(clip), std::move(name));
}

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip, std::string name) {
  if (clip == nullptr) throw std::invalid_argument("Animation on '" + gameObject().Name() + "': null clip");
  // Replacing in place keeps the index, so current_ and queue_ stay valid.
  if (const int index = Find(name); index >= 0) {
    // The playing pass keeps its own reference, so swapping the entry is safe.
    clips_[static_cast<std::size_t>(index)].clip = std::move(clip);
    return;
  }
  clips_.push_back(Entry{std::move(name), std::move(clip)});
}

void Animation::RemoveClip(std::string_view name) {
  const int index = Find(name);
  if (index < 0) return;
  // Stop comes first, while the indices still match, and leaves none equal to the removed one.
  // With clip 1 playing and clip 2 queued, removing 1 begins clip 2; the erase then shifts it down
  // and current_ becomes 1.
  Stop(name);
  clips_.erase(clips_.begin() + index);
  for (int& queued : queue_) {
    if (queued > index) --queued;
  }
  if (current_ > index) --current_;
}

std::shared_ptr<const AnimationClip> Animation::GetClip(std::string_view name) const {
  const int index = Find(name);
  return index >= 0 ? clips_[static_cast<std::size_t>(index)].clip : nullptr;
}

void Animation::SetDefaultClip(std::shared_ptr<const AnimationClip> clip) {
  defaultClip_ = std::move(clip);
  // Play() finds the default by name, so the list needs an entry under that name.
  if (defaultClip_ != nullptr && Find(defaultClip_->name()) < 0) AddClip(defaultClip_);
}

int Animation::Find(std::string_view name) const {
  for (std::size_t i = 0; i < clips_.size(); ++i) {
    if (clips_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

bool Animation::CanPlay() const { return Enabled() && gameObject().activeInHierarchy(); }

bool Animation::Play() {
  if (defaultClip_ == nullptr) return false;
  return Play(defaultClip_->name());
}

bool Animation::Play(std::string_view name) {
  if (!CanPlay()) return false;
  const int index = Find(name);
  if (index < 0) {
    Log::Warning("Animation on '" + gameObject().Name() + "': no clip named '" + std::string(name) + "'");
    return false;
  }
  // The queue is dropped even when the clip already plays and simply goes on.
  queue_.clear();
  if (current_ != index) Begin(index);
  return true;
}

bool Animation::Queue(std::string_view name) {
  if (!CanPlay()) return false;
  const int index = Find(name);
  if (index < 0) {
    Log::Warning("Animation on '" + gameObject().Name() + "': no clip named '" + std::string(name) + "'");
    return false;
  }
  if (current_ < 0) {
    Begin(index);
  } else {
    queue_.push_back(index);
  }
  return true;
}

void Animation::Stop() {
  current_ = -1;
  queue_.clear();
  playback_.Reset();
}

void Animation::Stop(std::string_view name) {
  const int index = Find(name);
  if (index < 0) return;
  // Every queued occurrence goes before the next clip begins, so the stopped clip cannot come
  // straight back.
  std::erase(queue_, index);
  if (current_ != index) return;
  current_ = -1;
  playback_.Reset();
  BeginNextQueued();
}

bool Animation::IsPlaying(std::string_view name) const {
  return current_ >= 0 && clips_[static_cast<std::size_t>(current_)].name == name;
}

void Animation::Begin(int index) {
  current_ = index;
  startFrame_ = Time::FrameCount();
  playback_.Start(clips_[static_cast<std::size_t>(index)].clip, gameObject());
}

void Animation::BeginNextQueued() {
  if (queue_.empty()) return;
  const int next = queue_.front();
  queue_.erase(queue_.begin());
  Begin(next);
}

void Animation::OnEnable() {
  // A clip that already plays is not restarted by activation.
  if (playOnEnable_ && current_ < 0) Play();
}

void Animation::OnDisable() { Stop(); }

void Animation::Update() {
  if (current_ < 0) return;
  // In the frame a clip was started the step is 0, which applies it at its start instead of
  // skipping a frame's worth of time.
  float delta = startFrame_ == Time::FrameCount() ? 0.0f : Time::DeltaTime();
  for (int handover = 0; handover < kMaxHandoversPerStep && current_ >= 0; ++handover) {
    if (!playback_.Advance(delta, gameObject())) return;  // a handler took over the player
    if (!playback_.finished()) return;
    current_ = -1;
    playback_.Reset();
    BeginNextQueued();
    // Time left over from the ended clip is not carried on; the next one is applied at its start
    // in this same step. Once the handover limit is reached, the clip then current waits for the
    // next frame.
    delta = 0.0f;
  }
}

}  // namespace Engine
