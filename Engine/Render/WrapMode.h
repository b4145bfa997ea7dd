#pragma once

namespace Engine {

/// What a clip does when its time reaches its length.
enum class WrapMode {
  /// Stops at the end, holding the last values.
  Once = 0,
  /// Starts again from the beginning.
  Loop = 1,
};

}  // namespace Engine
