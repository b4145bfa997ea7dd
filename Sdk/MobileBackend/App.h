#pragma once
// The mobile back end's application object: the dependency check that must pass before any
// other service of the back end is used. Scriptable, so that tests can shut the gate.
#include <string_view>

#include "Sdk/MobileBackend/Future.h"

namespace Sdk::MobileBackend {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdating,
  UnavailableUpdaterequired,
  UnavailableOther,
};

std::string_view DependencyStatusName(DependencyStatus status);

class App {
 public:
  /// Checks (and on a phone would fix) the services the back end needs.
  static Future<DependencyStatus> CheckAndFixDependenciesAsync();

  // Scripting: what the next checks report and after how long (see Latency).
  static void SetDependencyStatus(DependencyStatus status);
  static void SetLatency(float seconds);
  static int CheckCount();
  /// Back to an available back end that answers at once.
  static void Reset();
};

}  // namespace Sdk::MobileBackend
