#pragma once
#include <string>
#include <vector>

#include "Framework/Package/Permission/PermissionIntegrator.h"

namespace Halvex::Framework::Permission {

/// Runtime permissions answered by the desktop (DesktopPermissions), as the runtime-permission
/// plug-in would answer them on the phone. No missing-plug-in line is written.
class DesktopPermissionIntegrator : public PermissionIntegrator {
 public:
  using PermissionIntegrator::GetPermissionState;
  using PermissionIntegrator::GetPermissionStates;
  using PermissionIntegrator::RequestPermission;
  using PermissionIntegrator::RequestPermissions;

  PermissionState GetPermissionState(const std::string& permission) override;
  PermissionState GetPermissionState(const std::vector<std::string>& permissions) override;
  std::vector<PermissionState> GetPermissionStates(const std::vector<std::string>& permissions) override;
  /// The summary of the answers picks the callback: GRANTED, SHOULDASK (prompted), else denied.
  void RequestPermission(const std::string& permission, Action OnGranted, Action OnPrompted,
                         Action OnDenied) override;
  void RequestPermissions(const std::vector<std::string>& permissions, Action OnGranted, Action OnPrompted,
                          Action OnDenied) override;
  void OpenSettings() override;
};

}  // namespace Halvex::Framework::Permission
