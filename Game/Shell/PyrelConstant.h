#pragma once
// Resource paths of the game's object templates, and the store page and support addresses from
// the game's settings asset.
#include <string>
#include <string_view>

#include "Engine/Core/Log.h"
#include "Framework/Package/Core/SettingsAsset.h"

namespace Halvex::Vadozu::Pyrel::Shell {

class PyrelConstant {
 public:
  PyrelConstant() = delete;

  static constexpr std::string_view RESOURCES_PREFAB_UI = "Prefabs/UI/";
  static constexpr std::string_view UI_HEADER_PATH = "Prefabs/UI/Main/Header";
  static constexpr std::string_view UI_SIDENOTIF_PATH = "Prefabs/UI/Main/Side Notification";
  static constexpr std::string_view UI_MAIN_PATH = "Prefabs/UI/Main Canvas";
  static constexpr std::string_view UI_SYNC_PATH = "Prefabs/UI/Sync Canvas";
  static constexpr std::string_view RESOURCES_PREFAB_COMPONENT = "Prefabs/Components/";
  static constexpr std::string_view ANALYTIC_COMPONENT = "Prefabs/Components/Analytics";
  static constexpr std::string_view DATABASE_COMPONENT = "Prefabs/Components/Database";
  static constexpr std::string_view RESOURCES_ROOM_BLOCK = "Prefabs/RoomBlockade/";

  /// The game's settings asset.
  struct Config {
    static constexpr std::string_view PATH = "Pyrel/PyrelConfig";
    /// The game's page in the platform store.
    std::string gameLink;
    /// Where the players' feedback mails go.
    std::string supportEmail;

    template <class V>
    void Reflect(V& v) {
      v("gameLink", gameLink);
      v("supportEmail", supportEmail);
    }
  };

  /// The game's store page; empty, with a warning, when the settings asset is missing.
  static std::string GAME_LINK() { return Setting(&Config::gameLink, "store page"); }
  /// The support mail address; empty, with a warning, when the settings asset is missing.
  static std::string SUPPORT_EMAIL() { return Setting(&Config::supportEmail, "support mail"); }

 private:
  static std::string Setting(std::string Config::*field, std::string_view what) {
    if (const Config* config = Framework::Core::SettingsAsset<Config>::Instance()) return config->*field;
    Engine::Log::Warning("PyrelConstant: the settings asset \"" + std::string(Config::PATH) + "\" is missing; the " +
                         std::string(what) + " address is empty");
    return {};
  }
};

}  // namespace Halvex::Vadozu::Pyrel::Shell
