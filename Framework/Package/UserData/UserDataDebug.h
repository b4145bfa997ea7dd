#pragma once

namespace Halvex::Framework::UserData {

/// The debug tab "QVR/Package/UserData".
class UserDataDebug {
 public:
  static constexpr const char* kTab = "QVR/Package/UserData";

  /// Registers the tab's "Reset Data" button, once however often the store is initialised.
  static void Init();
  /// The "Reset Data" action: clears the whole preferences store, then quits the application.
  static void ResetData();
};

}  // namespace Halvex::Framework::UserData
