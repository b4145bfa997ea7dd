#pragma once
// The game's side of cloud save: starts the account and cloud-save services when the game
// scene stands, supplies the saved progress for upload, and lets the player choose between a
// copy found on the server and the progress on this device ("Cloudsave", queued behind any
// popup or lesson that holds the screen).
//
// Nothing the player did not choose is lost: a server copy that cannot be read, and whichever
// side the player turns down, is kept aside in the preferences store under a key of its own.
// A server copy without a version is offered like any other, never silently overwritten.
#include <optional>
#include <string>

#include "Framework/Package/CloudSave/CloudSaveBind.h"
#include "Framework/Package/CloudSave/CloudSaveData.h"
#include "Game/Template/Singleton.h"
#include "Game/UserData/VornProgress.h"

namespace Halvex::Vadozu::Pyrel::Cloudsave {

class CloudsaveMain : public Template::Singleton<CloudsaveMain> {
 public:
  static constexpr const char* POPUP_ID = "Cloudsave";
  static constexpr const char* ACCOUNT_POPUP_ID = "Account";
  /// Prefixes of the keys that keep a copy aside.
  static constexpr const char* UNREADABLE_KEY = "_CloudSave_.unreadable-";
  static constexpr const char* DECLINED_SERVER_KEY = "_CloudSave_.declined-";
  static constexpr const char* REPLACED_LOCAL_KEY = "_UserData_.replaced-";
  /// The version a server copy that names none is taken up with: older than every build, so
  /// that the save check migrates it as an old save.
  static constexpr const char* UNKNOWN_VERSION = "0.0.0.0.0";

  /// The last server snapshot received, and the kind it came for.
  inline static std::optional<Framework::CloudSave::CloudSaveData> serverData;
  inline static Framework::CloudSave::CloudSaveBind serverBind = Framework::CloudSave::CloudSaveBind::BindToDevice;

  /// The progress held in memory as the framework store writes it.
  static std::string SavedProgress();
  std::string GetCloudSaveData() const { return SavedProgress(); }
  std::string GetCloudSavePreview() const { return SavedProgress(); }
  void OnCloudDataNotFound(Framework::CloudSave::CloudSaveBind bindMode);
  void OnReceiveAutoLoadData(const Framework::CloudSave::CloudSaveData& data, Framework::CloudSave::CloudSaveBind bindMode);

  /// The server copy as progress; none when there is none or it cannot be read.
  static std::optional<UserData::VornProgress> ServerProgress();
  /// The player's choice: `isAccept` takes the server copy (the scene reloads with it),
  /// otherwise the local progress stays and goes to the server.
  void ApplyData(bool isAccept);

 protected:
  void Start() override;

 private:
  /// Opens the chooser now, or queues it behind what holds the screen.
  void OfferChoice();
};

}  // namespace Halvex::Vadozu::Pyrel::Cloudsave
