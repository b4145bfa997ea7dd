#pragma once
// The desktop's runtime permissions: a process has every permission, so each one reads
// GRANTED unless a test set another state. Requests and settings openings are recorded.
// Main thread only.
#include <string>
#include <string_view>
#include <vector>

#include "Framework/Package/Permission/PermissionState.h"

namespace Halvex::Framework::Permission {

class DesktopPermissions {
 public:
  /// GRANTED unless set otherwise; ERROR for an empty name, which is no permission.
  static PermissionState State(std::string_view permission);
  static void SetState(std::string_view permission, PermissionState state);

  /// There is no dialog to show: the answer is the permission's state, and the request is recorded.
  static PermissionState Request(std::string_view permission);
  static const std::vector<std::string>& Requests();

  static void OpenSettings();
  static int SettingsOpenCount();

  /// Every permission GRANTED again, the record empty.
  static void Reset();
};

}  // namespace Halvex::Framework::Permission
