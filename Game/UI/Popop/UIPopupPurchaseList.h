#pragma once
// The body of "Purchasing", the list of packs sold for real money: its content and its sections,
// each named after its package with "Content" appended ("SpecialContent"). The pack shop fills
// the sections; the list itself only keeps the one-time packs out of sight until the player
// owns a facility.
#include <string>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/RectTransform.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop {

class UIPopupPurchaseList : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::RectTransform> ParentContent;
  std::vector<Engine::Ref<Engine::Transform>> _packageTransform;

  /// The section named `packageName` + "Content" (or `packageName` when it already says
  /// "Content"); null when none is.
  Engine::Transform* GetPackageTransform(const std::string& packageName) const;

 protected:
  void OnEnable() override;
  /// Stacks the shown sections from the top, each as tall as its shown views.
  void LateUpdate() override;
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop
