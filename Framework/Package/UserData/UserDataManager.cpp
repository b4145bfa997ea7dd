#include "Framework/Package/UserData/UserDataManager.h"


#include "Engine/Core/Log.h"
#include "Engine/Storage/AsideKey.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Framework/Package/CloudSave/CloudSaveData.h"
#include "Framework/Package/CloudSave/CloudSaveManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/UserData/UserDataDebug.h"

namespace Halvex::Framework::UserData {

namespace {

using Engine::PlayerPrefs;

}  // namespace

void UserDataManager::Init(UserProgressData* data) { Init(data, std::string(KEYWORD)); }

void UserDataManager::Init(UserProgressData* Data, const std::string& Keyword) {
  data = Data;
  keyword = Keyword;
  Load();
  UserDataDebug::Init();
}

void UserDataManager::Release(const UserProgressData* Data) {
  if (Data != nullptr && data == Data) data = nullptr;
}

bool UserDataManager::Load() {
  if (data == nullptr || !PlayerPrefs::HasKey(keyword)) return false;
  const std::string stored = PlayerPrefs::GetString(keyword);
  if (stored.empty()) return false;
  try {
    data->Deserialize(stored);
    return true;
  } catch (const nlohmann::json::exception& error) {
    KeepUnreadable(stored, error.what());
    return false;
  }
}

bool UserDataManager::Save(bool alsoSaveToCloudSave) {
  if (data == nullptr) return false;
  PlayerPrefs::SetString(keyword, data->Serialize());
  PlayerPrefs::Save();
  if (alsoSaveToCloudSave && Core::QVR::CloudSave().IsInitialized()) Core::QVR::CloudSave().AutoSave();
  return true;
}

void UserDataManager::ClearData() {
  PlayerPrefs::DeleteAll();
  PlayerPrefs::Save();
  // Cloud save's permissions lived in the store just wiped; kept in memory they would let the
  // reset progress overwrite the server copies.
  if (Core::QVR::CloudSave().IsInitialized()) Core::QVR::CloudSave().OnLocalDataCleared();
}

bool UserDataManager::ApplyCloudData(const CloudSave::CloudSaveData& cloudData) {
  return ApplyCloudText(cloudData.CloudData());
}

bool UserDataManager::ApplyCloudText(const std::optional<std::string>& text) {
  if (!text || text->empty() || data == nullptr) return false;
  try {
    data->Deserialize(*text);
    return true;
  } catch (const nlohmann::json::exception& error) {
    // A cloud copy comes from outside: refusing it keeps the local progress whole.
    Engine::Log::Error("Cloud copy of the saved progress cannot be read and was not applied: " +
                       std::string(error.what()));
    return false;
  }
}

void UserDataManager::KeepUnreadable(const std::string& stored, const std::string& reason) {
  // A key of its own that no save writes, so the text outlives any later save; the stored
  // key is then removed so that every later launch does not fail on it again.
  const std::string aside = Engine::AsideKey::FreePrefsKey(keyword + ".unreadable-");
  PlayerPrefs::SetString(aside, stored);
  PlayerPrefs::DeleteKey(keyword);
  PlayerPrefs::Save();
  Engine::Log::Error("Saved progress \"" + keyword + "\" cannot be read; kept aside under \"" + aside +
                     "\", starting from an empty progress: " + reason);
}

}  // namespace Halvex::Framework::UserData
