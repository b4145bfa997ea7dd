#pragma once

namespace Halvex::Framework::Share {

class ShareProgress;

/// Sharing's tab of the debug panel: test shares of a text and of the screen, and how often the
/// player shared.
class ShareDebug {
 public:
  static constexpr const char* TAB = "QVR/Package/Share";

  void Init(const ShareProgress* progress);
};

}  // namespace Halvex::Framework::Share
