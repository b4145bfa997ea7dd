#pragma once
// The engine fixture with the time service's surroundings under the test's control: its own
// settings folder, the device's automatic network time off, the state changes recorded, and
// waits on real network replies.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Device/DeviceBridge.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Engine/Storage/Resources.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Time/TimeManager.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace Testing {

class TimeFixture : public EngineFixture {
 protected:
  using TimeManager = Halvex::Framework::Time::TimeManager;
  using TimeSyncState = Halvex::Framework::Time::TimeSyncState;

  static constexpr const char* kCacheKey = "_Time_Cache_";

  TimeFixture() {
    Engine::Resources::SetRoots({settings_.Path()});
    Engine::DeviceBridge::SetNetworkTimeEnabled(false);
    recording_ = Time().OnSyncStateChanged().Add([this](TimeSyncState state) { states_.push_back(state); });
  }

  static TimeManager& Time() { return Halvex::Framework::Core::QVR::Time(); }

  /// The project copy of the time settings.
  void WriteConfig(const std::string& uri, bool allowCheat = false, float requestTimeout = 10.0f) {
    const std::filesystem::path file = settings_.File("Time/TimeConfig.json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "{\"uri\":\"" << uri << "\",\"AllowCheat\":" << (allowCheat ? "true" : "false")
                        << ",\"requestTimeout\":" << requestTimeout << "}";
  }

  static void SetConnected(bool connected) {
    Engine::DeviceBridge::SetActiveNetwork(
        {connected, connected ? Engine::NetworkKind::Wifi : Engine::NetworkKind::None});
  }

  static void StoreCache(std::int64_t serverTime, std::int64_t bufferTime) {
    Engine::PlayerPrefs::SetString(kCacheKey, "{\"_bufferTime\":" + std::to_string(bufferTime) +
                                                  ",\"_serverTime\":" + std::to_string(serverTime) + "}");
  }

  /// Steps frames, with a short real sleep between them so that network replies can arrive,
  /// until `condition` holds or `seconds` of real time have gone by.
  bool StepUntil(const std::function<bool()>& condition, double seconds = 5.0) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      StepFrame();
    }
    return true;
  }

  bool StepUntilSettled(double seconds = 5.0) {
    return StepUntil([] { return Time().SyncState() != TimeSyncState::FetchingServerTime; }, seconds);
  }

  TempFolder settings_{"time-settings"};
  std::vector<TimeSyncState> states_;

 private:
  Engine::Subscription recording_;
};

}  // namespace Testing
