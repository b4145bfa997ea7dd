#pragma once
// The rank blockade in front of a room: idles while the room waits for its rank, wobbles on a
// screen tap and plays its opening once the rank is reached, then hides itself.
#include <functional>
#include <string>
#include <string_view>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/Render/Animation.h"

namespace Halvex::Vadozu::Pyrel::Room {

class RoomBlockade : public Engine::Behaviour {
 public:
  /// The handler form of OnAnimationFinished: no arguments, no result.
  using onAnimationFinished = std::function<void()>;

  static constexpr std::string_view SINGLE_FORMAT = "Blockade{0}_single";
  static constexpr std::string_view DOUBLE_FORMAT = "Blockade{0}_double";
  static constexpr std::string_view CLIP_FORMAT = "{0}_{1}";
  static constexpr std::string_view ANIM_IDLE = "idle";
  static constexpr std::string_view ANIM_OPEN = "open";
  static constexpr std::string_view ANIM_TAPPED = "tapped";
  /// The slot of a building's double room.
  static constexpr int DOUBLE_SLOT = 4;

  /// The blockade object's name for a room: building numbers count from 1.
  static std::string ObjectName(int buildingId, int slot);
  /// The clip of `animType` on a blockade object named `objectName`.
  static std::string ClipName(std::string_view objectName, std::string_view animType);

  /// Raised when the opening has finished and the blockade is hidden.
  Engine::Event<> OnAnimationFinished;
  [[nodiscard]] Engine::Subscription AddOnAnimationFinished(onAnimationFinished handler);
  /// Disconnects a handler added through AddOnAnimationFinished.
  static void RemoveOnAnimationFinished(Engine::Subscription& subscription) { subscription.Reset(); }

  /// Shows (true) or hides the blockade; a shown blockade idles.
  void SetBlockade(bool isBlock);
  /// Plays the opening, then hides the blockade and raises OnAnimationFinished.
  void OpenBlockade();
  /// The reaction to a screen tap: the wobble restarts, then the blockade idles again.
  void TapBlockade();
  /// Plays the clip of `animType`, or queues it behind the current one.
  void PlayAnim(std::string_view animType, bool playQueued);
  /// Runs `onAnimComplete` once the clip of `playingAnim` no longer plays, polled once a frame
  /// from the next frame on.
  Engine::Routine RunWhenAnimComplete(std::string playingAnim, std::function<void()> onAnimComplete);

  bool isBlocking() const { return _isBlocking; }
  Engine::Vector2 blockScale() const { return _blockScale; }
  void SetBlockScale(Engine::Vector2 scale) { _blockScale = scale; }
  Engine::Animation* anim() const { return _anim.Get(); }
  void SetAnim(Engine::Animation* animation) { _anim = animation; }

 protected:
  void OnEnable() override;

 private:
  /// The opening's last step: hidden, then the listeners hear of it.
  void FinishOpening();

  bool _isBlocking = false;
  Engine::Vector2 _blockScale{1.0f, 1.0f};
  Engine::Ref<Engine::Animation> _anim;
  bool _isOpening = false;
  Engine::RoutineHandle _openRoutine;
};

}  // namespace Halvex::Vadozu::Pyrel::Room
