#pragma once
// Runtime permissions as a build without the runtime-permission plug-in answers them: every
// query is ERROR, every request ends in its denial callback, and each writes the
// missing-plug-in line to the engine log. DesktopPermissionIntegrator is the plug-in's form.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Framework/Package/Permission/CommonPermission.h"
#include "Framework/Package/Permission/PermissionState.h"

namespace Halvex::Framework::Permission {

class PermissionIntegrator {
 public:
  using Action = std::function<void()>;

  static constexpr std::string_view kMissingPluginMessage =
      "QVR => ERROR: Package QVR_SDK_RUNTIMEPERMISSION Not Defined, contact Brimlock maintainer if you need help "
      "setting up your game";

  PermissionIntegrator() = default;
  virtual ~PermissionIntegrator() = default;
  PermissionIntegrator(const PermissionIntegrator&) = delete;
  PermissionIntegrator& operator=(const PermissionIntegrator&) = delete;

  /// The platform's permission string; empty for a value that names no permission.
  static std::string GetPermissionCode(CommonPermission permission);
  static std::vector<std::string> GetPermissionCode(const std::vector<CommonPermission>& permissions);
  /// The first state that is not GRANTED, in order; GRANTED when all are (or there are none).
  static PermissionState GetPermissionSummary(const std::vector<PermissionState>& states);
  /// ERROR for each permission.
  static std::vector<PermissionState> SetErrorStates(const std::vector<std::string>& permissions);
  /// The missing-plug-in line, as an ordinary information entry of the engine log.
  static void WriteError();

  PermissionState GetPermissionState(CommonPermission permission);
  /// One summary state for all of them.
  PermissionState GetPermissionState(const std::vector<CommonPermission>& permissions);
  std::vector<PermissionState> GetPermissionStates(const std::vector<CommonPermission>& permissions);
  /// Exactly one of the callbacks runs, unless it is empty.
  void RequestPermission(CommonPermission permission, Action OnGranted, Action OnPrompted, Action OnDenied);
  void RequestPermissions(const std::vector<CommonPermission>& permissions, Action OnGranted, Action OnPrompted,
                          Action OnDenied);

  virtual PermissionState GetPermissionState(const std::string& permission);
  virtual PermissionState GetPermissionState(const std::vector<std::string>& permissions);
  virtual std::vector<PermissionState> GetPermissionStates(const std::vector<std::string>& permissions);
  virtual void RequestPermission(const std::string& permission, Action OnGranted, Action OnPrompted, Action OnDenied);
  virtual void RequestPermissions(const std::vector<std::string>& permissions, Action OnGranted, Action OnPrompted,
                                  Action OnDenied);
  /// Opens the application's permission settings; nothing without the plug-in.
  virtual void OpenSettings();
};

}  // namespace Halvex::Framework::Permission
