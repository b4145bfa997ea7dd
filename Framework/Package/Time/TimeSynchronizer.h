#pragma once
// The trusted clock: the difference between a trusted source and the device clock, learnt at
// a sync and added to the device clock at every refresh, plus the cheat buffer. All values are
// milliseconds since 1970-01-01 UTC, or millisecond differences. While synced,
// CurrentServerTime = CurrentDeviceTime + OffsetTime and Now = CurrentServerTime + BufferTime;
// while not, Now stands still.
#include <cstdint>

#include "Framework/Package/Time/TimeCache.h"

namespace Halvex::Framework::Time {

class TimeSynchronizer {
 public:
  /// Starts from the cached trusted time and buffer, not synced.
  explicit TimeSynchronizer(TimeCache& cache);

  bool IsTimeSynced() const { return _isTimeSynced; }
  std::int64_t Now() const { return _now; }
  std::int64_t CurrentServerTime() const { return _currentServerTime; }
  std::int64_t CurrentDeviceTime() const { return _currentDeviceTime; }
  /// The trusted time received at the last sync.
  std::int64_t BenchmarkServerTime() const { return _benchmarkServerTime; }
  /// The device time at the last sync.
  std::int64_t BenchmarkDeviceTime() const { return _benchmarkDeviceTime; }
  /// Trusted minus device time.
  std::int64_t OffsetTime() const { return _offsetTime; }
  /// The cheat buffer.
  std::int64_t BufferTime() const { return _bufferTime; }

  /// Takes `serverTime` as the trusted time of this instant and starts following the device clock.
  void Synchronize(std::int64_t serverTime);
  /// Follows the device clock; nothing while not synced.
  void Refresh();
  void Unsync() { _isTimeSynced = false; }

  /// Changes the buffer, applies it at once when synced, and saves the cache.
  void AddBufferTime(std::int64_t miliseconds);
  void ResetBufferTime();

  /// Stores the current trusted time and the buffer, flushed.
  void SaveCache();

 private:
  void Recompute();

  TimeCache& _cache;
  bool _isTimeSynced = false;
  std::int64_t _now = 0;
  std::int64_t _currentServerTime = 0;
  std::int64_t _currentDeviceTime = 0;
  std::int64_t _benchmarkServerTime = 0;
  std::int64_t _benchmarkDeviceTime = 0;
  std::int64_t _offsetTime = 0;
  std::int64_t _bufferTime = 0;
};

}  // namespace Halvex::Framework::Time
