#pragma once
#include <functional>
#include <string>

#include "Engine/Core/Routine.h"
#include "Framework/Package/Debug/DebugUI.h"

namespace Halvex::Framework::Debug {

/// A read-only row "[caption]" showing its getter's text, refreshed every frame while shown;
/// a double tap copies the text to the clipboard.
class DebugInspector : public DebugUI {
 public:
  void Init(const std::string& Caption, std::function<std::string()> ValueGetter);
  /// Bound to a tap on the row.
  void Click();
  void SetValueText(Engine::Ref<Engine::Text> text) { valueText = text; }
  /// The text on display.
  std::string ShownValue() const;

 protected:
  void Update() override { Refresh(); }

 private:
  void Refresh();
  Engine::Routine CancelDoubleClick();

  Engine::Ref<Engine::Text> valueText;
  std::function<std::string()> valueGetter;
  bool onDoubleClick = false;
};

}  // namespace Halvex::Framework::Debug
