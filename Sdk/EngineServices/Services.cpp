/*
 * Plays a scripted start-up in two steps that share one static record. Initialize notes the call
 * and moves to Initializing at once, then posts a callback that settles the state and answers the
 * caller.
 */
#include "Sdk/EngineServices/Services.h"

#include <optional>
#include <utility>

#include "Engine/Core/MainThreadQueue.h"

namespace Sdk::EngineServices {

namespace {
struct Record {
  ServicesState state = ServicesState::Uninitialized;
  std::optional<std::string> failure;
  int initializeCount = 0;
  std::string environmentName;
};
Record& TheRecord() {
  static Record record;
  return record;
}
}  // namespace

void Services::Initialize(const InitializationOptions& options, Completion onDone) {
  Record& record = TheRecord();
  ++record.initializeCount;
  record.environmentName = options.environmentName;
  if (record.state == ServicesState::Uninitialized) record.state = ServicesState::Initializing;
  // The scripted failure is taken out here, not in the callback, so it belongs to this start
  // alone; a second Initialize made before the queue runs succeeds.
  std::optional<std::string> failure = std::exchange(record.failure, std::nullopt);
  Engine::MainThreadQueue::Post([failure = std::move(failure), onDone = std::move(onDone)] {
    Record& current = TheRecord();
    if (failure) {
      // A failed repeat start leaves services that are already Initialized as they are.
      if (current.state == ServicesState::Initializing) current.state = ServicesState::Uninitialized;
      if (onDone) onDone(false, *failure);
      return;
    }
    current.state = ServicesState::Initialized;
    if (onDone) onDone(true, std::string());
  });
}

ServicesState Services::State() { return TheRecord().state; }
void Services::FailNextInitialize(std::string error) { TheRecord().failure = std::move(error); }
int Services::InitializeCount() { return TheRecord().initializeCount; }
const std::string& Services::EnvironmentName() { return TheRecord().environmentName; }
void Services::Reset() { TheRecord() = Record{}; }

}  // namespace Sdk::EngineServices
