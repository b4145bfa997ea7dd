#include "Framework/Package/Core/BaseProgress.h"

#include <stdexcept>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Storage/AsideKey.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Framework/Package/CloudSave/CloudSaveManager.h"

namespace Halvex::Framework::Core {

void BaseProgress::SetCloudSaveData(const std::string& cloudSaveData) {
  try {
    OverwriteFromEngineJson(cloudSaveData);
  } catch (const nlohmann::json::exception& error) {
    Engine::Log::Error("Cloud data for \"" + KEYWORD() + "\" cannot be read and was not applied: " + error.what());
  }
}

BaseProgress::~BaseProgress() {
  if (registered_) CloudSave::CloudSaveManager::Instance().UnregisterProvider(this);
}

void BaseProgress::Init() {
  Load();
  if (SyncWithCloudSave()) {
    CloudSave::CloudSaveManager::Instance().RegisterProvider(this);
    registered_ = true;
  }
}

bool BaseProgress::Load() {
  const std::string key = KEYWORD();
  if (!Engine::PlayerPrefs::HasKey(key)) return false;
  const std::string stored = Engine::PlayerPrefs::GetString(key);
  if (stored.empty()) return false;
  try {
    OverwriteFromEngineJson(stored);
    return true;
  } catch (const nlohmann::json::exception& error) {
    // The next Save replaces the stored text, so the unreadable one is kept where it survives
    // that, under a key of its own so that a later unreadable text never replaces it.
    const std::string corruptKey = Engine::AsideKey::FreePrefsKey(key + ".corrupt-");
    Engine::PlayerPrefs::SetString(corruptKey, stored);
    Engine::PlayerPrefs::Save();
    Engine::Log::Error("Stored record \"" + key + "\" cannot be read; kept aside under \"" + corruptKey +
                       "\", defaults used: " + error.what());
    return false;
  }
}

void BaseProgress::Save() {
  // A store that cannot be written (a full disk, another program holding it) must not stop
  // whoever changed the record: the record stays in memory and its next Save writes it whole.
  try {
    Engine::PlayerPrefs::SetString(KEYWORD(), Serialize());
    Engine::PlayerPrefs::Save();
  } catch (const std::runtime_error& error) {
    Engine::Log::Error("Stored record \"" + KEYWORD() + "\" could not be saved; it is kept in memory and saved "
                       "with its next change: " + error.what());
  }
}

void BaseProgress::Clear() {
  Engine::PlayerPrefs::DeleteKey(KEYWORD());
  Engine::PlayerPrefs::Save();
}

}  // namespace Halvex::Framework::Core
