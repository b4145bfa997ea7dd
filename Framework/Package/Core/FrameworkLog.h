#pragma once
// The package log line as seen from below QVR: BaseManager forwards here, and QVR implements
// it, so that the manager base never has to include the locator (which includes every manager).
#include <string_view>

#include "Engine/Core/Log.h"
#include "Framework/Package/Core/PackageType.h"

namespace Halvex::Framework::Core {

/// Writes the package line "QVR <package> => <message>" at `severity` (Log, Warning or Error),
/// as the build mode allows.
void FrameworkLog(Engine::LogType severity, PackageType package, std::string_view message);

}  // namespace Halvex::Framework::Core
