/*
 * Keeps one process-wide table of permission states, requested names and a count of settings
 * openings, which the methods reach through Permissions(). Requests read the same states as
 * queries and change none of them.
 */
#include "Framework/Package/Permission/DesktopPermissions.h"

#include <functional>
#include <map>

namespace Halvex::Framework::Permission {

namespace {

struct Table {
  // std::less<> lets find take a string_view without building a std::string.
  std::map<std::string, PermissionState, std::less<>> states;
  std::vector<std::string> requests;
  int settingsOpened = 0;
};

Table& Permissions() {
  static Table table;
  return table;
}

}  // namespace

PermissionState DesktopPermissions::State(std::string_view permission) {
  // Tested before the lookup, so a state stored for an empty name is not returned.
  if (permission.empty()) return PermissionState::ERROR;
  const auto& states = Permissions().states;
  const auto found = states.find(permission);
  return found == states.end() ? PermissionState::GRANTED : found->second;
}

void DesktopPermissions::SetState(std::string_view permission, PermissionState state) {
  Permissions().states.insert_or_assign(std::string(permission), state);
}

PermissionState DesktopPermissions::Request(std::string_view permission) {
  Permissions().requests.emplace_back(permission);
  return State(permission);
}

const std::vector<std::string>& DesktopPermissions::Requests() { return Permissions().requests; }

void DesktopPermissions::OpenSettings() { ++Permissions().settingsOpened; }

int DesktopPermissions::SettingsOpenCount() { return Permissions().settingsOpened; }

// Also empties the vector that Requests() refers to.
void DesktopPermissions::Reset() { Permissions() = Table{}; }

}  // namespace Halvex::Framework::Permission
