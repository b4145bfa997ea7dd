#include "Game/Shell/PyrelDebug.h"

#include <string>
#include <utility>

#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Framework/Package/Audio/AudioManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Parser/JSONParser.h"
#include "Framework/Package/UserData/UserDataManager.h"
#include "Game/Tutorial/TutorialMain.h"
#include "Game/UserData/UserDataManager.h"

namespace Halvex::Vadozu::Pyrel::Shell {

void PyrelDebug::Write(Engine::LogType type, const std::string& text) {
  Engine::Log::Write(type, Framework::Core::StringFormat::Format(LOG_FORMAT, PREFIX_COLOR, LOG_PREFIX, text));
}

void PyrelDebug::ResetAll(const std::optional<UserData::VornProgress>& initialData) {
  // The progress owns its rank record and cannot be copied; its document is the copy.
  std::optional<UserData::VornProgress> copy;
  if (initialData) {
    copy = Framework::Parser::JSONParser::FromJSON<UserData::VornProgress>(
        Framework::Parser::JSONParser::ToJSON(*initialData, false));
  }
  ResetAll(std::move(copy));
}

void PyrelDebug::ResetAll(std::optional<UserData::VornProgress>&& initialData) {
  UserData::UserDataManager::data = initialData ? std::move(*initialData) : UserData::VornProgress{};
  Tutorial::TutorialMain::isPaused = false;
  // Deleted before the check, which would otherwise read the old document back over the new one.
  Engine::PlayerPrefs::DeleteKey(std::string(Framework::UserData::UserDataManager::KEYWORD));
  UserData::UserDataManager::CheckData();
  Framework::Core::QVR::Audio().StopAllSFX();
  Engine::SceneManager::LoadScene(Engine::SceneManager::GetActiveScene().buildIndex());
}

}  // namespace Halvex::Vadozu::Pyrel::Shell
