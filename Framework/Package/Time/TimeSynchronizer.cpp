/*
 * Derives the clock in Recompute alone, which both a sync and the per-frame refresh reach.
 */
#include "Framework/Package/Time/TimeSynchronizer.h"

#include "Framework/Package/Time/SaturatingMath.h"
#include "Framework/Package/Time/TimeUtil.h"

namespace Halvex::Framework::Time {

TimeSynchronizer::TimeSynchronizer(TimeCache& cache)
    : _cache(cache),
      _now(AddSaturated(cache.LastCheck(), cache.BufferTime())),
      _currentServerTime(cache.LastCheck()),
      _bufferTime(cache.BufferTime()) {}

void TimeSynchronizer::Synchronize(std::int64_t serverTime) {
  _benchmarkServerTime = serverTime;
  _benchmarkDeviceTime = TimeUtil::GetCurrentDeviceTime();
  // With server time 10000 and device time 9400 the offset is 600; when the device later reads
  // 9900, the trusted time is 10500.
  _offsetTime = SubtractSaturated(serverTime, _benchmarkDeviceTime);
  _isTimeSynced = true;
  Recompute();
}

void TimeSynchronizer::Refresh() {
  if (_isTimeSynced) Recompute();
}

void TimeSynchronizer::AddBufferTime(std::int64_t miliseconds) {
  _bufferTime = AddSaturated(_bufferTime, miliseconds);
  // While not synced this does nothing, so the changed buffer reaches Now only at the next sync.
  Refresh();
  SaveCache();
}

void TimeSynchronizer::ResetBufferTime() {
  _bufferTime = 0;
  Refresh();
  SaveCache();
}

void TimeSynchronizer::SaveCache() {
  // The time is stored without the buffer, because the constructor adds the two together again.
  _cache.SetCache(_currentServerTime, _bufferTime);
  _cache.Save();
}

void TimeSynchronizer::Recompute() {
  _currentDeviceTime = TimeUtil::GetCurrentDeviceTime();
  _currentServerTime = AddSaturated(_currentDeviceTime, _offsetTime);
  _now = AddSaturated(_currentServerTime, _bufferTime);
}

}  // namespace Halvex::Framework::Time
