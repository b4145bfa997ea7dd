#pragma once

namespace Halvex::Framework::UserData {

/// The debug tab "QVR/Package/UserData".
class UserDataDebug {
 public:
  /// Registers the tab's "Reset Data" button.
  static void Init();
  /// The "Reset Data" action: clears the whole preferences store, then quits the application.
  static void ResetData();
};

}  // namespace Halvex::Framework::UserData
