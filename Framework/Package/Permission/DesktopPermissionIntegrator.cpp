/*
 * Answers permission queries and requests from the state table in DesktopPermissions, finishing
 * each request before the call returns. Queries only read the table; requests also leave a record
 * there, and Answer then turns the resulting state into one callback. Lists are folded into a
 * single state by the base class's GetPermissionSummary.
 */
#include "Framework/Package/Permission/DesktopPermissionIntegrator.h"

#include "Framework/Package/Permission/DesktopPermissions.h"

namespace Halvex::Framework::Permission {

namespace {

void Answer(PermissionState summary, const PermissionIntegrator::Action& OnGranted,
            const PermissionIntegrator::Action& OnPrompted, const PermissionIntegrator::Action& OnDenied) {
  // Denial is the starting choice, so ERROR ends there as well as DENIED.
  const PermissionIntegrator::Action* callback = &OnDenied;
  if (summary == PermissionState::GRANTED) callback = &OnGranted;
  if (summary == PermissionState::SHOULDASK) callback = &OnPrompted;
  // An empty callback is skipped, since calling an empty std::function throws.
  if (*callback) (*callback)();
}

}  // namespace

PermissionState DesktopPermissionIntegrator::GetPermissionState(const std::string& permission) {
  return DesktopPermissions::State(permission);
}

PermissionState DesktopPermissionIntegrator::GetPermissionState(const std::vector<std::string>& permissions) {
  return GetPermissionSummary(GetPermissionStates(permissions));
}

std::vector<PermissionState> DesktopPermissionIntegrator::GetPermissionStates(
    const std::vector<std::string>& permissions) {
  std::vector<PermissionState> states;
  states.reserve(permissions.size());
  for (const std::string& permission : permissions) states.push_back(DesktopPermissions::State(permission));
  return states;
}

void DesktopPermissionIntegrator::RequestPermission(const std::string& permission, Action OnGranted,
                                                    Action OnPrompted, Action OnDenied) {
  Answer(DesktopPermissions::Request(permission), OnGranted, OnPrompted, OnDenied);
}

void DesktopPermissionIntegrator::RequestPermissions(const std::vector<std::string>& permissions, Action OnGranted,
                                                     Action OnPrompted, Action OnDenied) {
  // Every name is requested, even after one is refused, so the record holds the whole list.
  std::vector<PermissionState> answers;
  answers.reserve(permissions.size());
  for (const std::string& permission : permissions) answers.push_back(DesktopPermissions::Request(permission));
  // An empty list sums up to GRANTED and so runs OnGranted; GRANTED, SHOULDASK, DENIED runs
  // OnPrompted.
  Answer(GetPermissionSummary(answers), OnGranted, OnPrompted, OnDenied);
}

void DesktopPermissionIntegrator::OpenSettings() { DesktopPermissions::OpenSettings(); }

}  // namespace Halvex::Framework::Permission
