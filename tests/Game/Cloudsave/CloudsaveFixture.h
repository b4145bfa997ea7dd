#pragma once
// The real launch with the online services under the test's control: the social network and
// the cloud store back to their defaults, settings that win over the shipped ones, and the
// player's way to the account popup's login. Waits run frames in real time, so that a cloud
// store on loopback can answer.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Storage/Resources.h"
#include "Engine/UI/Button.h"
#include "Game/Shell/PQ.h"
#include "Game/UI/Popop/Setting/UIPopopSettingMain.h"
#include "Game/UI/Popop/Main/UIPopopMainAccount.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UI/UIHeader.h"
#include "Game/UI/UIMain.h"
#include "Sdk/MobileBackend/Storage.h"
#include "Sdk/SocialNetwork/SocialSdk.h"
#include "tests/Game/Scenes/LaunchedGame.h"
#include "tests/support/TempFolder.h"

namespace CloudsaveTesting {

namespace P = Halvex::Vadozu::Pyrel;
using P::Shell::PQ;

class CloudsaveFixture : public Testing::LaunchedGame {
 protected:
  CloudsaveFixture() {
    Sdk::MobileBackend::Storage::Reset();
    Sdk::SocialNetwork::SocialSdk::Reset();
    std::vector<std::string> roots = Engine::Resources::Roots();
    roots.insert(roots.begin(), settings_.Path());
    Engine::Resources::SetRoots(roots);
  }

  void WriteSettings(const std::string& resourcePath, const std::string& json) {
    WriteFile(settings_.File(resourcePath + ".json"), json);
  }

  static void WriteFile(const std::string& file, const std::string& content) {
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    std::ofstream(file, std::ios::binary) << content;
  }

  static P::UI::Popop::UIPopupMain& Popups() { return *PQ::UI::Popop(); }
  static std::string Current() { return Popups().lastPopop.value_or(""); }

  template <class T>
  static T& PopupOf(const std::string& id) {
    return *Popups().popops.at(id).popop->gameObject().GetComponent<T>();
  }

  /// Runs frames until `condition` holds, giving outside servers real time to answer; false
  /// when `seconds` of real time passed first.
  bool WaitReal(const std::function<bool()>& condition, int seconds = 30) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      player().Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

  /// Settings, then the account popup, then its login button, as the player goes.
  void PressLogin() {
    ASSERT_TRUE(player().Press(PQ::UI::Main()->Header()->settings->gameObject()));
    player().Wait(0.8);
    ASSERT_EQ(Current(), "Settings");
    ASSERT_TRUE(player().Press(PopupOf<P::UI::Popop::Setting::UIPopopSettingMain>("Settings").accountButton->gameObject()));
    player().Wait(0.8);
    ASSERT_EQ(Current(), "Account");
    ASSERT_TRUE(player().Press(PopupOf<P::UI::Popop::Main::UIPopopMainAccount>("Account").facebookButton->gameObject()));
  }

  /// The key the log names after `prefix` (a copy kept aside); empty when none was named.
  std::string KeptKey(const std::string& prefix) const {
    for (const Testing::LogEntry& entry : log_.entries()) {
      const std::size_t at = entry.message.find(prefix);
      if (at == std::string::npos) continue;
      const std::size_t end = entry.message.find('"', at);
      return entry.message.substr(at, end == std::string::npos ? std::string::npos : end - at);
    }
    return "";
  }

  Testing::TempFolder settings_{"settings"};
};

}  // namespace CloudsaveTesting
