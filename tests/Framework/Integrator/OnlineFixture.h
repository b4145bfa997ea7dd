#pragma once
// The engine fixture with the online services' surroundings under the test's control: the
// SDK stand-ins back to their defaults, a settings folder searched before the shipped
// resources, and helpers for the cloud store's files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Storage/Resources.h"
#include "Sdk/MobileBackend/App.h"
#include "Sdk/MobileBackend/Auth.h"
#include "Sdk/MobileBackend/Installations.h"
#include "Sdk/MobileBackend/RemoteConfig.h"
#include "Sdk/MobileBackend/Storage.h"
#include "Sdk/SocialNetwork/SocialSdk.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempFolder.h"

namespace Testing {

class OnlineFixture : public EngineFixture {
 protected:
  OnlineFixture() {
    ResetBackends();
    std::vector<std::string> roots = Engine::Resources::Roots();
    roots.insert(roots.begin(), settings_.Path());
    Engine::Resources::SetRoots(roots);
  }

  static void ResetBackends() {
    Sdk::MobileBackend::App::Reset();
    Sdk::MobileBackend::Auth::Reset();
    Sdk::MobileBackend::Installations::Reset();
    Sdk::MobileBackend::RemoteConfig::Reset();
    Sdk::MobileBackend::Storage::Reset();
    Sdk::SocialNetwork::SocialSdk::Reset();
  }

  /// A settings asset at `resourcePath` (no extension) that wins over the shipped one.
  void WriteSettings(const std::string& resourcePath, const std::string& json) {
    WriteFile(settings_.File(resourcePath + ".json"), json);
  }

  /// Steps frames until `condition` holds; false when `seconds` of frames passed first.
  bool StepUntil(const std::function<bool()>& condition, double seconds = 10.0) {
    for (double passed = 0; passed < seconds; passed += kFrameSeconds) {
      if (condition()) return true;
      StepFrame();
    }
    return condition();
  }

  /// The file that holds the cloud store's object at `path`.
  static std::string CloudFile(const std::string& path) { return Sdk::MobileBackend::Storage::RootFolder() + "/" + path; }

  static void WriteFile(const std::string& file, const std::string& content) {
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    std::ofstream(file, std::ios::binary) << content;
  }

  static std::optional<std::string> ReadFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

  TempFolder settings_{"settings"};
};

}  // namespace Testing
