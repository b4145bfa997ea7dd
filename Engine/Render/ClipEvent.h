#pragma once
#include <string>

namespace Engine {

/// A call, at a time of a clip, to the handlers registered under `handler` on the playing
/// object (see ClipEventHandlers).
struct ClipEvent {
  float time = 0.0f;
  std::string handler;
  /// Passed to handlers that take an int; others ignore it.
  int argument = 0;
};

}  // namespace Engine
