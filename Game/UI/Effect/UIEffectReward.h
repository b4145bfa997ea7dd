#pragma once
// One boost indicator of the header: its clips ("pop_show", "pop_scale", "pop_hide"), its
// frame and its time text; the timed boosts drive it.
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Animation.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Halvex::Vadozu::Pyrel::UI::Effect {

class UIEffectReward : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Animation> anim;
  Engine::Ref<Engine::Image> frame;
  Engine::Ref<Engine::Text> value;
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Effect
