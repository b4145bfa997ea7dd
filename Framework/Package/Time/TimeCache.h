#pragma once
#include <cstdint>
#include <string>

#include "Framework/Package/Core/BaseProgress.h"

namespace Halvex::Framework::Time {

/// The last trusted time and the cheat buffer, kept across runs, e.g.
/// {"_bufferTime":0,"_serverTime":1600000000000}.
class TimeCache : public Core::Progress<TimeCache> {
 public:
  std::string KEYWORD() const override { return "_Time_Cache_"; }
  bool SyncWithCloudSave() const override { return false; }

  std::int64_t BufferTime() const { return _bufferTime; }
  /// The last trusted time, in milliseconds since 1970-01-01 UTC.
  std::int64_t LastCheck() const { return _serverTime; }

  void SetCache(std::int64_t serverTime, std::int64_t bufferTime) {
    _serverTime = serverTime;
    _bufferTime = bufferTime;
  }

  template <class V>
  void Reflect(V& v) {
    v("_bufferTime", _bufferTime);
    v("_serverTime", _serverTime);
  }

 private:
  std::int64_t _bufferTime = 0;
  std::int64_t _serverTime = 0;
};

}  // namespace Halvex::Framework::Time
