#pragma once
#include <string>

namespace Sdk::EngineServices {

/// Options of the engine's online services start-up.
struct InitializationOptions {
  /// The services environment the project's data goes to ("production").
  std::string environmentName;
};

}  // namespace Sdk::EngineServices
