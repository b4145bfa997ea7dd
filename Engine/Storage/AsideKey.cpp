/*
 * Builds keys from a prefix and the current UTC second, adding a counter when that key is taken.
 */
#include "Engine/Storage/AsideKey.h"

#include <cstdint>
#include <ctime>

#include "Engine/Core/Clock.h"
#include "Engine/Storage/PlayerPrefs.h"

namespace Engine {

std::string AsideKey::UtcStamp() {
  // Division truncates toward zero, so -1 ms needs the extra step below to land in second -1
  // instead of 0.
  const std::int64_t milliseconds = DeviceClock::UtcNowMilliseconds();
  // Whole seconds toward the past, also before 1970.
  const auto seconds = static_cast<std::time_t>(milliseconds / 1000 - (milliseconds % 1000 < 0 ? 1 : 0));
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

std::string AsideKey::Free(const std::string& prefix, const std::function<bool(const std::string&)>& taken) {
  const std::string base = prefix + UtcStamp();
  std::string key = base;
  // Tries base, then base-2, base-3 and so on; it ends only once taken returns false.
  for (int n = 2; taken(key); ++n) key = base + "-" + std::to_string(n);
  return key;
}

std::string AsideKey::FreePrefsKey(const std::string& prefix) {
  return Free(prefix, [](const std::string& key) { return PlayerPrefs::HasKey(key); });
}

}  // namespace Engine
