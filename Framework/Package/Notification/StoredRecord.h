#pragma once
// Reading the notification package's two small records from the preferences store.
#include <exception>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Storage/JsonUtility.h"
#include "Engine/Storage/PlayerPrefs.h"

namespace Halvex::Framework::Notification {

/// Overwrites `record` from the engine JSON stored under `key`, when there is any. A text that
/// cannot be read is reported and left in place; the record keeps its values.
template <class T>
void LoadStoredRecord(const std::string& key, T& record) {
  if (!Engine::PlayerPrefs::HasKey(key)) return;
  try {
    Engine::JsonUtility::FromJsonOverwrite(Engine::PlayerPrefs::GetString(key), record);
  } catch (const std::exception& error) {
    Engine::Log::Error("Stored record \"" + key + "\" cannot be read; defaults used: " + error.what());
  }
}

}  // namespace Halvex::Framework::Notification
