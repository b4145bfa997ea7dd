#pragma once
// The engine fixture with the monetisation packages' surroundings: a settings folder searched
// before the shipped settings (so a test's project copy wins), every vendor stand-in fresh, and
// readers of what reached the engine's analytics service.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Engine/Core/MainThreadQueue.h"
#include "Engine/Device/DeviceBridge.h"
#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/Resources.h"
#include "Sdk/AdNetwork/MobileAds.h"
#include "Sdk/Attribution/AppsFlyer.h"
#include "Sdk/EngineServices/Analytics.h"
#include "Sdk/EngineServices/Services.h"
#include "Sdk/MobileBackend/Analytics.h"
#include "Sdk/SocialNetwork/AppEvents.h"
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
    Sdk::MobileBackend::Analytics::Reset();
    Sdk::SocialNetwork::AppEvents::Reset();
  }

  /// A project copy of a settings asset, at `path` + ".json".
  void WriteSettings(const std::string& path, const std::string& json) {
    const std::filesystem::path file = settings_.File(path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << json;
  }

  /// Analytics settings with only the engine's service on, and the framework's own events as asked.
  void WriteEngineOnlyAnalytics(bool defaultEvents, int eventFormat = 0) {
    WriteAnalytics(defaultEvents, eventFormat, {"engineAnalytic"});
  }

  /// Analytics settings with the named vendor blocks on and every other off.
  void WriteAnalytics(bool defaultEvents, int eventFormat, const std::vector<std::string>& vendorsOn) {
    const std::string off = R"({"enableInitialize": false, "enableSendEvent": false})";
    const std::string on = R"({"enableInitialize": true, "enableSendEvent": true})";
    std::string json = std::string("{\"sendBrimlockDefaultEvent\": ") + (defaultEvents ? "true" : "false") +
                       ", \"activeEventFormat\": " + std::to_string(eventFormat);
    for (const char* vendor : {"adjustAnalytic", "appsflyerAnalytic", "drelkAnalytic", "facebookAnalytic",
                               "firebaseAnalytic", "gameAnalytic", "engineAnalytic"}) {
      const bool isOn = std::find(vendorsOn.begin(), vendorsOn.end(), vendor) != vendorsOn.end();
      const std::string& block = isOn ? on : off;
      json += std::string(", \"") + vendor + "\": {\"sandbox\": " + block + ", \"production\": " + block + "}";
    }
    WriteSettings("Analytic/AnalyticConfig", json + "}");
  }

  /// The "event" of every line of a vendor's journal in the data folder, in order.
  static std::vector<std::string> JournalEvents(const std::string& vendor) {
    std::vector<std::string> names;
    std::ifstream in(Engine::DataFolder::Path() + "/analytics/" + vendor + ".jsonl");
    for (std::string line; std::getline(in, line);) {
      const nlohmann::json entry = nlohmann::json::parse(line);
      if (entry.contains("event")) names.push_back(entry["event"].get<std::string>());
    }
    return names;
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
