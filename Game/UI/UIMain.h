#pragma once
// The heads-up display of the game scene. This form keeps the rank wording of the header.
#include "Engine/Core/Ref.h"
#include "Game/Template/Singleton.h"
#include "Game/UI/UIHeader.h"

namespace Halvex::Vadozu::Pyrel::UI {

class UIMain : public Template::Singleton<UIMain> {
 public:
  /// The emblem keys stop at this rank.
  static constexpr int MAX_RANK_EMBLEM = 49;

  UIHeader* Header() const { return _header.Get(); }
  void SetHeader(UIHeader* header) { _header = header; }

  /// Once per scene: clones the header when the scene has none.
  void Init() override;
  /// Header rank number = the saved rank level; badge key = min(level, 49).
  void UpdateRankWording();


 private:
  Engine::Ref<UIHeader> _header;
  bool _initialized = false;
};

}  // namespace Halvex::Vadozu::Pyrel::UI
