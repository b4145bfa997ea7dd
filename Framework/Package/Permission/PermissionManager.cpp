/*
 * Fronts the permission package: queries, requests and the settings call go unchanged to one
 * integrator, whose result or callback is the answer. Init does not touch that integrator; it only
 * builds the debug page, so the forwarding calls work before it has run. The overloads for enum
 * values and for strings both end in the integrator's string versions.
 */
#include "Framework/Package/Permission/PermissionManager.h"

#include <utility>

#include "Framework/Package/Permission/DesktopPermissionIntegrator.h"
#include "Framework/Package/Permission/PermissionDebug.h"

namespace Halvex::Framework::Permission {

// The concrete integrator is chosen here alone; the other methods see it only through the
// PermissionIntegrator interface.
PermissionManager::PermissionManager() : _integrator(std::make_unique<DesktopPermissionIntegrator>()) {}
// Defined here because the header only forward-declares PermissionDebug, and unique_ptr needs the
// complete type to delete it.
PermissionManager::~PermissionManager() = default;

void PermissionManager::Init() {
  // The page's own Init button calls back into this method, so a repeat must not add the rows
  // twice.
  if (_isInitialized) return;
  // Set before the page is built, so a nested call during PermissionDebug::Init returns at once.
  _isInitialized = true;
  _debug = std::make_unique<PermissionDebug>();
  _debug->Init();
}

PermissionState PermissionManager::GetPermissionState(CommonPermission PermissionCode) {
  return _integrator->GetPermissionState(PermissionCode);
}

PermissionState PermissionManager::GetPermissionState(const std::string& permission) {
  return _integrator->GetPermissionState(permission);
}

PermissionState PermissionManager::GetPermissionState(const std::vector<std::string>& permissions) {
  return _integrator->GetPermissionState(permissions);
}

PermissionState PermissionManager::GetPermissionState(const std::vector<CommonPermission>& permissions) {
  return _integrator->GetPermissionState(permissions);
}

std::vector<PermissionState> PermissionManager::GetPermissionStates(const std::vector<std::string>& permissions) {
  return _integrator->GetPermissionStates(permissions);
}

std::vector<PermissionState> PermissionManager::GetPermissionStates(
    const std::vector<CommonPermission>& permissions) {
  return _integrator->GetPermissionStates(permissions);
}

void PermissionManager::RequestPermission(CommonPermission PermissionCode, Action OnGranted, Action OnPrompted,
                                          Action OnDenied) {
  _integrator->RequestPermission(PermissionCode, std::move(OnGranted), std::move(OnPrompted), std::move(OnDenied));
}

void PermissionManager::RequestPermission(const std::string& permission, Action OnGranted, Action OnPrompted,
                                          Action OnDenied) {
  _integrator->RequestPermission(permission, std::move(OnGranted), std::move(OnPrompted), std::move(OnDenied));
}

// One callback answers for the whole list, not one per name.
void PermissionManager::RequestPermissions(const std::vector<std::string>& permissions, Action OnGranted,
                                           Action OnPrompted, Action OnDenied) {
  _integrator->RequestPermissions(permissions, std::move(OnGranted), std::move(OnPrompted), std::move(OnDenied));
}

void PermissionManager::RequestPermissions(const std::vector<CommonPermission>& permissions, Action OnGranted,
                                           Action OnPrompted, Action OnDenied) {
  _integrator->RequestPermissions(permissions, std::move(OnGranted), std::move(OnPrompted), std::move(OnDenied));
}

void PermissionManager::OpenSetting() { _integrator->OpenSettings(); }

}  // namespace Halvex::Framework::Permission
