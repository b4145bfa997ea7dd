#pragma once
// The engine's online services, which the store and the engine analytics stand on. Starting
// them is asynchronous: the answer arrives on the main thread at the start of the next frame.
#include <functional>
#include <string>

#include "Sdk/EngineServices/InitializationOptions.h"

namespace Sdk::EngineServices {

enum class ServicesState { Uninitialized, Initializing, Initialized };

class Services {
 public:
  using Completion = std::function<void(bool succeeded, const std::string& error)>;

  Services() = delete;

  static void Initialize(const InitializationOptions& options, Completion onDone);
  static ServicesState State();

  // Script and record, for tests.
  /// The next start fails with `error`.
  static void FailNextInitialize(std::string error);
  static int InitializeCount();
  /// The environment of the latest start.
  static const std::string& EnvironmentName();
  static void Reset();
};

}  // namespace Sdk::EngineServices
