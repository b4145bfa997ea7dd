#pragma once
// An on/off widget; a click flips it. In a group, turning one on turns the others off.
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Selectable.h"

namespace Engine {

class ToggleGroup;

class Toggle final : public Selectable, public IPointerClickHandler {
 public:
  ~Toggle() override;

  bool isOn() const { return isOn_; }
  /// Changes the state and tells the listeners unless `notify` is off; refused (nothing
  /// happens) when it would leave a group that may not be empty with none on.
  void SetIsOn(bool value, bool notify = true) { Set(value, notify); }

  Ref<ToggleGroup> group() const { return group_; }
  /// Joins `group` (none leaves the current one); joining while on turns the group's others off.
  void SetGroup(ToggleGroup* group);
  /// The mark shown while on.
  Ref<Graphic> graphic() const { return graphic_; }
  void SetGraphic(Ref<Graphic> graphic);

  Event<bool>& onValueChanged() { return onValueChanged_; }

  void OnPointerClick(PointerEvent& event) override;

 protected:
  void OnWidgetEnabled() override { UpdateGraphic(); }

 private:
  friend class ToggleGroup;
  void Set(bool value, bool notify);
  void UpdateGraphic();

  Ref<ToggleGroup> group_;
  Ref<Graphic> graphic_;
  Event<bool> onValueChanged_;
  bool isOn_ = false;
};

}  // namespace Engine
