#pragma once
// Clock sources. The frame loop reads a monotonic clock; wall-clock readings (the device's
// UTC time) come from a separate source. Tests swap both for a stepped clock.
#include <cstdint>
#include <memory>

namespace Engine {

/// Monotonic seconds from an arbitrary origin.
class IClock {
 public:
  virtual ~IClock() = default;
  virtual double Seconds() const = 0;
};

/// The device's wall clock: milliseconds since 1970-01-01 UTC.
class IUtcClock {
 public:
  virtual ~IUtcClock() = default;
  virtual std::int64_t UtcMilliseconds() const = 0;
};

class RealClock final : public IClock {
 public:
  double Seconds() const override;
};

class SystemUtcClock final : public IUtcClock {
 public:
  std::int64_t UtcMilliseconds() const override;
};

/// A clock that moves only when told: monotonic and wall time advance together.
class SteppedClock final : public IClock, public IUtcClock {
 public:
  explicit SteppedClock(std::int64_t utcStartMilliseconds = 1767225600000)  // 2026-01-01 UTC
      : utcStart_(utcStartMilliseconds) {}
  double Seconds() const override { return seconds_; }
  std::int64_t UtcMilliseconds() const override;
  void Advance(double seconds) { seconds_ += seconds; }
  /// Moves only the wall clock, as when the user changes the device time.
  void ShiftUtc(std::int64_t milliseconds) { utcStart_ += milliseconds; }

 private:
  double seconds_ = 0.0;
  std::int64_t utcStart_;
};

/// The device's UTC clock used by the whole process; injectable.
class DeviceClock {
 public:
  static std::int64_t UtcNowMilliseconds();
  /// Replaces the source; null restores the system clock. The caller keeps `clock` alive.
  static void SetSource(const IUtcClock* clock);
};

}  // namespace Engine
