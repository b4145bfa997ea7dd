#pragma once
// Keeps at most one of its toggles on. Without allowSwitchOff exactly one stays on once any
// is: the one that is on cannot be turned off except by turning another on.
#include <vector>

#include "Engine/Core/Behaviour.h"

namespace Engine {

class Toggle;

class ToggleGroup final : public Behaviour {
 public:
  bool allowSwitchOff() const { return allowSwitchOff_; }
  void SetAllowSwitchOff(bool value) { allowSwitchOff_ = value; }

  bool AnyOn() const;
  /// The members, in the order they joined.
  const std::vector<Toggle*>& toggles() const { return toggles_; }

 protected:
  /// A group that may not be empty starts with its first toggle on when none is.
  void Start() override;

 private:
  friend class Toggle;
  void Register(Toggle& toggle);
  void Unregister(Toggle& toggle);
  /// Turns every other toggle off after `toggle` was turned on.
  void NotifyToggleOn(const Toggle& toggle, bool notify);
  bool AnyOtherOn(const Toggle& toggle) const;

  std::vector<Toggle*> toggles_;
  bool allowSwitchOff_ = false;
};

}  // namespace Engine
