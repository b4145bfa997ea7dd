#pragma once
// Framework error lines that are written in every build mode, unlike the QVR logs: a vendor
// or package used without what it needs.
#include "Framework/Package/Core/PackageType.h"
#include "Framework/Package/Core/ThirdpartyVendor.h"

namespace Halvex::Framework::Core {

class GeneralLogger {
 public:
  GeneralLogger() = delete;

  static void LogIntegratorNotFound(ThirdpartyVendor vendor);
  static void LogMissingDependency(ThirdpartyVendor vendor, ThirdpartyVendor dependency);
  static void LogMissingDependency(PackageType package, PackageType dependency);
  static void LogMissingDependency(PackageType package, ThirdpartyVendor vendor);
};

}  // namespace Halvex::Framework::Core
