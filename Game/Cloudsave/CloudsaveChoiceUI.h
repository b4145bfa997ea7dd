#pragma once
// One card of the cloud-save chooser: what one copy of the progress holds.
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Framework/Package/Asset/AssetChanger.h"

namespace Halvex::Vadozu::Pyrel::Cloudsave {

struct CloudsaveChoiceUI {
  Engine::Ref<Engine::RectTransform> rect;
  Engine::Ref<Engine::Button> button;
  Engine::Ref<Engine::Text> goldAmount;
  Engine::Ref<Engine::Text> gemAmount;
  Engine::Ref<Engine::Text> buildingCount;
  Engine::Ref<Engine::Text> rankTitle;
  Engine::Ref<Engine::Text> rankNumber;
  Engine::Ref<Framework::Asset::AssetChanger> rankIcon;
};

}  // namespace Halvex::Vadozu::Pyrel::Cloudsave
