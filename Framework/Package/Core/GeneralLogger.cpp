/*
 * Composes fixed error sentences around vendor and package names and hands them straight to the
 * engine log, without consulting the build mode. The argument types choose the overload and so the
 * wording.
 */
#include "Framework/Package/Core/GeneralLogger.h"

#include <string>

#include "Engine/Core/Log.h"

namespace Halvex::Framework::Core {

void GeneralLogger::LogIntegratorNotFound(ThirdpartyVendor vendor) {
  Engine::Log::Error(std::string("Integrator Not Found. You are using ") + ToString(vendor) +
                     " without including its Integrator. Please include Integrator to Initialize SDK correctly");
}

// Both arguments have the same type, so a swapped call still compiles but reverses the message:
// the one that needs comes first, the one needed second.
void GeneralLogger::LogMissingDependency(ThirdpartyVendor vendor, ThirdpartyVendor dependency) {
  Engine::Log::Error(std::string("Missing Dependency : ") + ToString(vendor) + " Integrator require " +
                     ToString(dependency) + " to work correctly. Otherwise it might cause crash");
}

// The dependent package comes first here too.
void GeneralLogger::LogMissingDependency(PackageType package, PackageType dependency) {
  Engine::Log::Error(std::string("Missing Dependency : ") + ToString(package) + " Package require " +
                     ToString(dependency) +
                     " to work correctly. Otherwise some feature cannot work correctly, or it might not work at all");
}

void GeneralLogger::LogMissingDependency(PackageType package, ThirdpartyVendor vendor) {
  Engine::Log::Error(std::string("Missing Dependency : ") + ToString(package) + " Package require " +
                     ToString(vendor) + " Plugin to work correctly. Otherwise it cannot work at all");
}

}  // namespace Halvex::Framework::Core
