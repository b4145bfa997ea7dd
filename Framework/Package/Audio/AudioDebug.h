#pragma once
#include <string_view>

namespace Halvex::Framework::Audio {

/// The audio package's page of the debug panel: a mute toggle and a volume slider per channel.
/// The panel shows nothing in Release builds.
class AudioDebug {
 public:
  static constexpr std::string_view kTab = "QVR/Package/Audio";

  void Init();
};

}  // namespace Halvex::Framework::Audio
