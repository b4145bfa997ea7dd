#pragma once

namespace Halvex::Framework::Debug {

/// The object templates of the debug panel, its profiler and its seven controls, at
/// "_Debug_/" + class name: the look, the layout and the wiring of widget events to handlers.
class DebugTemplates {
 public:
  /// Idempotent.
  static void Register();
};

}  // namespace Halvex::Framework::Debug
