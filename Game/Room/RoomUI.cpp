/*
 * OnDisable and OnEnable work as a pair through `animationInterupted`: hiding the entry during
 * playback sets it, and the next showing clears it and plays the idle clip, whichever clip was cut
 * off.
 */
#include "Game/Room/RoomUI.h"

#include <string>

#include "Engine/Core/GameObject.h"
#include "Game/Shell/Formatter.h"

namespace Halvex::Vadozu::Pyrel::Room {

bool RoomUI::barIsFull() const {
  const Engine::Slider* bar = content.bar.Get();
  // Without a bar the answer is not full.
  return bar != nullptr && bar->value() == bar->maxValue();
}

void RoomUI::RefreshLevelText(int level) {
  if (Engine::Text* text = content.level.Get()) {
    text->SetText(Shell::Formatter::GetLargeSmallText("{Lv}" + std::to_string(level), LEVEL_LARGE_SIZE));
  }
}

void RoomUI::OnEnable() {
  if (!animationInterupted) return;
  animationInterupted = false;
  if (Engine::Animation* anim = content.anim.Get()) anim->Play(IDLE_CLIP);
}

void RoomUI::OnDisable() {
  const Engine::Animation* anim = content.anim.Get();
  if (anim != nullptr && anim->isPlaying()) animationInterupted = true;
}

}  // namespace Halvex::Vadozu::Pyrel::Room
