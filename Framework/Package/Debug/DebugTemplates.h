#pragma once

namespace Halvex::Framework::Debug {

class DebugButton;

/// The object templates of the debug panel, its profiler and its seven controls, at
/// "_Debug_/" + class name: the look, the layout and the wiring of widget events to handlers.
class DebugTemplates {
 public:
  /// Idempotent.
  static void Register();
  /// Turns a button made from the button template into an open-tab button: a row that leads
  /// into a tab, captioned from the left.
  static void StyleOpenTabButton(DebugButton& button);
};

}  // namespace Halvex::Framework::Debug
