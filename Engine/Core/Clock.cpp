/*
 * Implements the real and stepped clocks and the process-wide UTC source, which falls back to the
 * system clock.
 */
#include "Engine/Core/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace Engine {

double RealClock::Seconds() const {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::int64_t SystemUtcClock::UtcMilliseconds() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t SteppedClock::UtcMilliseconds() const {
  // Summed steps can land just below a whole millisecond: 1999.9999999 would floor to 1999, and
  // the added 1e-6 makes it 2000.
  return utcStart_ + static_cast<std::int64_t>(std::floor(seconds_ * 1000.0 + 1e-6));
}

namespace {
const SystemUtcClock g_systemUtc;
std::atomic<const IUtcClock*> g_utcSource{nullptr};
}  // namespace

std::int64_t DeviceClock::UtcNowMilliseconds() {
  // Acquire pairs with the release in SetSource, so a reading thread sees the clock fully
  // constructed.
  const IUtcClock* source = g_utcSource.load(std::memory_order_acquire);
  return (source != nullptr ? source : &g_systemUtc)->UtcMilliseconds();
}

void DeviceClock::SetSource(const IUtcClock* clock) { g_utcSource.store(clock, std::memory_order_release); }

}  // namespace Engine
