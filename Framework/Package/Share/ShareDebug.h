#pragma once

namespace Halvex::Framework::Share {

class ShareProgress;

/// Sharing's tab of the debug panel: a test share of a text, and how often the player shared.
/// The two screenshot shares are not offered: the engine gives the framework no screen capture.
class ShareDebug {
 public:
  static constexpr const char* TAB = "QVR/Package/Share";

  void Init(const ShareProgress* progress);
};

}  // namespace Halvex::Framework::Share
