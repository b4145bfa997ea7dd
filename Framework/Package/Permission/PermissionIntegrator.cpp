/*
 * Turns enum permissions into platform strings and gives the fallback answers used when no
 * subclass overrides them. The enum overloads translate first and then call the string overloads,
 * which are virtual, so a subclass such as DesktopPermissionIntegrator replaces only the string
 * forms and serves both. The fallback queries and requests log the missing-plug-in line, then
 * report ERROR or take the denial path.
 */
#include "Framework/Package/Permission/PermissionIntegrator.h"

#include <algorithm>
#include <utility>

#include "Engine/Core/Log.h"

namespace Halvex::Framework::Permission {

std::string PermissionIntegrator::GetPermissionCode(CommonPermission permission) {
  switch (permission) {
    case CommonPermission::WRITE_EXTERNAL_STORAGE:
      return "android.permission.WRITE_EXTERNAL_STORAGE";
    case CommonPermission::READ_EXTERNAL_STORAGE:
      return "android.permission.READ_EXTERNAL_STORAGE";
    case CommonPermission::READ_PHONE_STATE:
      return "android.permission.READ_PHONE_STATE";
  }
  // Reached by a value cast from outside the enum; the switch has no default.
  return {};
}

// Gives one code per permission in the same order, duplicates kept, so results line up with the
// input.
std::vector<std::string> PermissionIntegrator::GetPermissionCode(const std::vector<CommonPermission>& permissions) {
  std::vector<std::string> codes;
  codes.reserve(permissions.size());
  for (const CommonPermission permission : permissions) codes.push_back(GetPermissionCode(permission));
  return codes;
}

PermissionState PermissionIntegrator::GetPermissionSummary(const std::vector<PermissionState>& states) {
  // Position decides, not severity: GRANTED, SHOULDASK, DENIED gives SHOULDASK, while GRANTED,
  // DENIED, SHOULDASK gives DENIED.
  const auto found = std::find_if(states.begin(), states.end(),
                                  [](PermissionState state) { return state != PermissionState::GRANTED; });
  return found == states.end() ? PermissionState::GRANTED : *found;
}

std::vector<PermissionState> PermissionIntegrator::SetErrorStates(const std::vector<std::string>& permissions) {
  // Three names give three ERROR entries; no names give an empty vector.
  return std::vector<PermissionState>(permissions.size(), PermissionState::ERROR);
}

void PermissionIntegrator::WriteError() { Engine::Log::Info(kMissingPluginMessage); }

PermissionState PermissionIntegrator::GetPermissionState(CommonPermission permission) {
  // The string argument selects the virtual overload, so this does not call itself.
  return GetPermissionState(GetPermissionCode(permission));
}

PermissionState PermissionIntegrator::GetPermissionState(const std::vector<CommonPermission>& permissions) {
  return GetPermissionState(GetPermissionCode(permissions));
}

std::vector<PermissionState> PermissionIntegrator::GetPermissionStates(
    const std::vector<CommonPermission>& permissions) {
  return GetPermissionStates(GetPermissionCode(permissions));
}

void PermissionIntegrator::RequestPermission(CommonPermission permission, Action OnGranted, Action OnPrompted,
                                             Action OnDenied) {
  // The callbacks were taken by value, so moving them on avoids copying the std::function objects.
  RequestPermission(GetPermissionCode(permission), std::move(OnGranted), std::move(OnPrompted), std::move(OnDenied));
}

void PermissionIntegrator::RequestPermissions(const std::vector<CommonPermission>& permissions, Action OnGranted,
                                              Action OnPrompted, Action OnDenied) {
  RequestPermissions(GetPermissionCode(permissions), std::move(OnGranted), std::move(OnPrompted),
                     std::move(OnDenied));
}

PermissionState PermissionIntegrator::GetPermissionState(const std::string& /*permission*/) {
  WriteError();
  return PermissionState::ERROR;
}

// Even an empty list gives ERROR here, unlike GetPermissionSummary, which returns GRANTED for one.
PermissionState PermissionIntegrator::GetPermissionState(const std::vector<std::string>& /*permissions*/) {
  WriteError();
  return PermissionState::ERROR;
}

std::vector<PermissionState> PermissionIntegrator::GetPermissionStates(const std::vector<std::string>& permissions) {
  WriteError();
  return SetErrorStates(permissions);
}

void PermissionIntegrator::RequestPermission(const std::string& /*permission*/, Action /*OnGranted*/,
                                             Action /*OnPrompted*/, Action OnDenied) {
  WriteError();
  // Runs before the method returns, so a caller that waits for an answer still gets one.
  if (OnDenied) OnDenied();
}

void PermissionIntegrator::RequestPermissions(const std::vector<std::string>& /*permissions*/, Action /*OnGranted*/,
                                              Action /*OnPrompted*/, Action OnDenied) {
  WriteError();
  if (OnDenied) OnDenied();
}

void PermissionIntegrator::OpenSettings() {}

}  // namespace Halvex::Framework::Permission
