#pragma once
// One on/off switch of the settings popup: its track, the handle that slides across it and the
// mark on the free side.
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop::Setting {

class UIPopopSettingPrefab final : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Button> toggle;
  Engine::Ref<Engine::Image> frame;
  Engine::Ref<Engine::Image> handle;
  Engine::Ref<Engine::RectTransform> handleRect;
  Engine::Ref<Engine::Image> mark;
  Engine::Ref<Engine::RectTransform> markRect;
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::Setting
