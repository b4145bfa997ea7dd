#pragma once
// The header widgets of the heads-up display; the scene fills the references.
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Text.h"
#include "Framework/Package/Asset/AssetChanger.h"

namespace Halvex::Vadozu::Pyrel::UI {

class UIHeader : public Engine::Behaviour {
 public:
  /// Rank number.
  Engine::Ref<Engine::Text> rankInfo;
  /// Rank badge sprite by key.
  Engine::Ref<Framework::Asset::AssetChanger> rankChanger;
};

}  // namespace Halvex::Vadozu::Pyrel::UI
