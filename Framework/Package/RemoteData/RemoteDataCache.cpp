/*
 * Keeps a remote configuration as one JSON text under a single preferences key, stamped with the
 * build version. A save replaces the whole previous text, and a load rebuilds the item only when
 * the stamp equals the running build's version.
 */
#include "Framework/Package/RemoteData/RemoteDataCache.h"

#include <exception>
#include <map>

#include "Engine/Core/Log.h"
#include "Engine/Storage/JsonUtility.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Framework/Package/RemoteData/GameStatusConfig.h"

namespace Halvex::Framework::RemoteData {

using Engine::PlayerPrefs;

void RemoteDataCache::Save(const RemoteDataItem& item) {
  CacheData cache;
  cache.version = GameStatusConfig::CurrentVersion();
  for (const std::string& key : item.GetKeys()) cache.data.push_back(CacheItem{key, item.GetValue(key)});
  PlayerPrefs::SetString(KEYWORD, Engine::JsonUtility::ToJson(cache));
  PlayerPrefs::Save();
}

RemoteDataItem RemoteDataCache::Load() const {
  if (!PlayerPrefs::HasKey(KEYWORD)) return RemoteDataItem();
  CacheData cache;
  try {
    Engine::JsonUtility::FromJsonOverwrite(PlayerPrefs::GetString(KEYWORD), cache);
  } catch (const std::exception& error) {
    // Left in place: the next non-empty answer replaces it.
    Engine::Log::Warning(std::string("The remote configuration cache cannot be read and is not used: ") + error.what());
    return RemoteDataItem();
  }
  // Versions are compared for equality, not order: text saved by 1.4.0 is refused by 1.5.0 and by
  // 1.3.0 alike.
  if (cache.version != GameStatusConfig::CurrentVersion()) return RemoteDataItem();
  std::map<std::string, std::string> entries;
  // Should the list hold a key twice, the later entry wins.
  for (const CacheItem& entry : cache.data) entries[entry.key] = entry.value;
  return RemoteDataItem(std::move(entries));
}

void RemoteDataCache::Clear() {
  PlayerPrefs::DeleteKey(KEYWORD);
  PlayerPrefs::Save();
}

}  // namespace Halvex::Framework::RemoteData
