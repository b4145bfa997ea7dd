#pragma once

namespace Halvex::Framework::Debug {

/// The hook to an in-game log console overlay. No console is attached to this build, so
/// both operations only record what was asked.
class DebugPluginIntegrator {
 public:
  static void Init() { initialized_ = true; }
  static void ShowConsole(bool val) { consoleRequested_ = val; }

  static bool IsInitialized() { return initialized_; }
  /// What the last ShowConsole asked for.
  static bool ConsoleRequested() { return consoleRequested_; }

 private:
  inline static bool initialized_ = false;
  inline static bool consoleRequested_ = false;
};

}  // namespace Halvex::Framework::Debug
