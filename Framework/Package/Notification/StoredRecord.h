#pragma once
// Reading and writing the notification package's two small records in the preferences store.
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

/// Writes `record` as engine JSON under `key` and flushes the store.
template <class T>
void SaveStoredRecord(const std::string& key, const T& record) {
  Engine::PlayerPrefs::SetString(key, Engine::JsonUtility::ToJson(record));
  Engine::PlayerPrefs::Save();
}

}  // namespace Halvex::Framework::Notification
