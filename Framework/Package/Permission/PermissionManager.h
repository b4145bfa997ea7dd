#pragma once
// The permission package: the state of runtime permissions and requests for them, forwarded
// to the integrator, which exists from construction on. This build's integrator is the
// desktop's: every permission is granted unless set otherwise.
#include <memory>
#include <string>
#include <vector>

#include "Framework/Package/Core/BaseManager.h"
#include "Framework/Package/Permission/CommonPermission.h"
#include "Framework/Package/Permission/PermissionIntegrator.h"
#include "Framework/Package/Permission/PermissionState.h"

namespace Halvex::Framework::Permission {

class PermissionDebug;

class PermissionManager : public Core::BaseManager<PermissionManager> {
 public:
  using Action = PermissionIntegrator::Action;

  PermissionManager();
  ~PermissionManager();
  PermissionManager(const PermissionManager&) = delete;
  PermissionManager& operator=(const PermissionManager&) = delete;

  bool IsInitialized() const { return _isInitialized; }
  /// Readies the debug page; later calls do nothing.
  void Init();

  PermissionState GetPermissionState(CommonPermission PermissionCode);
  PermissionState GetPermissionState(const std::string& permission);
  /// One summary state: the first that is not GRANTED.
  PermissionState GetPermissionState(const std::vector<std::string>& permissions);
  PermissionState GetPermissionState(const std::vector<CommonPermission>& permissions);
  std::vector<PermissionState> GetPermissionStates(const std::vector<std::string>& permissions);
  std::vector<PermissionState> GetPermissionStates(const std::vector<CommonPermission>& permissions);

  /// Runs one of the callbacks, unless it is empty.
  void RequestPermission(CommonPermission PermissionCode, Action OnGranted, Action OnPrompted, Action OnDenied);
  void RequestPermission(const std::string& permission, Action OnGranted, Action OnPrompted, Action OnDenied);
  void RequestPermissions(const std::vector<std::string>& permissions, Action OnGranted, Action OnPrompted,
                          Action OnDenied);
  void RequestPermissions(const std::vector<CommonPermission>& permissions, Action OnGranted, Action OnPrompted,
                          Action OnDenied);

  /// Opens the application's permission settings.
  void OpenSetting();

 private:
  bool _isInitialized = false;
  std::unique_ptr<PermissionIntegrator> _integrator;
  std::unique_ptr<PermissionDebug> _debug;
};

}  // namespace Halvex::Framework::Permission
