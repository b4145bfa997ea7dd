#include "Sdk/MobileBackend/Installations.h"

#include "Engine/Device/DeviceBridge.h"

namespace Sdk::MobileBackend {

namespace {

constexpr int kErrorServerUnreachable = 2;
constexpr std::size_t kIdLength = 22;

bool& Fails() {
  static bool fails = false;
  return fails;
}

}  // namespace

Future<std::string> Installations::GetIdAsync() {
  Future<std::string> task;
  if (Fails()) {
    task.Fault(kErrorServerUnreachable, "The installation service could not be reached.");
  } else {
    // The stand-in ties the id to the installation's device id, which lives as long.
    task.Complete("fi" + Engine::DeviceBridge::DeviceId().substr(0, kIdLength - 2));
  }
  return task;
}

void Installations::SetFails(bool fails) { Fails() = fails; }
void Installations::Reset() { Fails() = false; }

}  // namespace Sdk::MobileBackend
