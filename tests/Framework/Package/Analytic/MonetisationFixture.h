#pragma once
// The engine fixture with the monetisation packages' surroundings: a settings folder searched
// before the shipped settings (so a test's project copy wins), every vendor stand-in fresh, and
// readers of what reached the engine's analytics service.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Engine/Core/MainThreadQueue.h"
#include "Engine/Device/DeviceBridge.h"
#include "Engine/Storage/Resources.h"
#include "Sdk/AdNetwork/MobileAds.h"
#include "Sdk/Attribution/AppsFlyer.h"
#include "Sdk/EngineServices/Analytics.h"
#include "Sdk/EngineServices/Services.h"
#include "Sdk/Store/StoreSimulator.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace Testing {

class MonetisationFixture : public EngineFixture {
 protected:
  MonetisationFixture() {
    std::vector<std::string> roots = Engine::Resources::Roots();
    roots.insert(roots.begin(), settings_.Path());
    Engine::Resources::SetRoots(roots);
    Sdk::AdNetwork::MobileAds::Reset();
    Sdk::Attribution::AppsFlyer::Reset();
    Sdk::EngineServices::Analytics::Reset();
    Sdk::EngineServices::Services::Reset();
    Sdk::Store::StoreSimulator::Reset();
  }

  /// A project copy of a settings asset, at `path` + ".json".
  void WriteSettings(const std::string& path, const std::string& json) {
    const std::filesystem::path file = settings_.File(path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << json;
  }

  /// Analytics settings with only the engine's service on, and the framework's own events as asked.
  void WriteEngineOnlyAnalytics(bool defaultEvents, int eventFormat = 0) {
    const std::string off = R"({"enableInitialize": false, "enableSendEvent": false})";
    const std::string block = "{\"sandbox\": " + off + ", \"production\": " + off + "}";
    const std::string on = R"({"sandbox": {"enableInitialize": true, "enableSendEvent": true},
                               "production": {"enableInitialize": true, "enableSendEvent": true}})";
    WriteSettings("Analytic/AnalyticConfig",
                  std::string("{\"sendBrimlockDefaultEvent\": ") + (defaultEvents ? "true" : "false") +
                      ", \"activeEventFormat\": " + std::to_string(eventFormat) + ", \"adjustAnalytic\": " + block +
                      ", \"appsflyerAnalytic\": " + block + ", \"drelkAnalytic\": " + block +
                      ", \"facebookAnalytic\": " + block + ", \"firebaseAnalytic\": " + block +
                      ", \"gameAnalytic\": " + block + ", \"engineAnalytic\": " + on + "}");
  }

  /// Names of the events that reached the engine's analytics service, in order.
  static std::vector<std::string> SentEvents() {
    std::vector<std::string> names;
    for (const auto& event : Sdk::EngineServices::Analytics::Events()) names.push_back(event.name);
    return names;
  }

  /// The names in SentEvents that start with `prefix`.
  static std::vector<std::string> SentEvents(const std::string& prefix) {
    std::vector<std::string> names;
    for (const std::string& name : SentEvents()) {
      if (name.rfind(prefix, 0) == 0) names.push_back(name);
    }
    return names;
  }

  static void SetConnected(bool connected) {
    Engine::DeviceBridge::SetActiveNetwork(
        {connected, connected ? Engine::NetworkKind::Wifi : Engine::NetworkKind::None});
  }

  TempFolder settings_{"monetisation-settings"};
};

}  // namespace Testing
