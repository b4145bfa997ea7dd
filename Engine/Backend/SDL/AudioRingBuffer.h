#pragma once
// A fixed ring of float samples between one writer thread (the main thread mixing) and one
// reader thread (the sound device's callback). Neither side locks nor allocates.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <vector>

namespace Engine {

class AudioRingBuffer {
 public:
  /// Room for `capacity` samples.
  explicit AudioRingBuffer(std::size_t capacity) : samples_(capacity + 1) {}

  std::size_t capacity() const { return samples_.size() - 1; }
  /// Samples written and not yet read.
  std::size_t available() const {
    const std::size_t write = write_.load(std::memory_order_acquire);
    const std::size_t read = read_.load(std::memory_order_acquire);
    return write >= read ? write - read : write + samples_.size() - read;
  }

  /// Writer side: appends as many of `count` samples as fit; returns how many.
  std::size_t Write(const float* data, std::size_t count) {
    const std::size_t write = write_.load(std::memory_order_relaxed);
    const std::size_t read = read_.load(std::memory_order_acquire);
    const std::size_t size = samples_.size();
    const std::size_t free = (read + size - write - 1) % size;
    count = std::min(count, free);
    for (std::size_t i = 0; i < count; ++i) samples_[(write + i) % size] = data[i];
    write_.store((write + count) % size, std::memory_order_release);
    return count;
  }

  /// Reader side: takes up to `count` samples; returns how many.
  std::size_t Read(float* out, std::size_t count) {
    const std::size_t read = read_.load(std::memory_order_relaxed);
    const std::size_t write = write_.load(std::memory_order_acquire);
    const std::size_t size = samples_.size();
    const std::size_t held = write >= read ? write - read : write + size - read;
    count = std::min(count, held);
    for (std::size_t i = 0; i < count; ++i) out[i] = samples_[(read + i) % size];
    read_.store((read + count) % size, std::memory_order_release);
    return count;
  }

 private:
  std::vector<float> samples_;
  std::atomic<std::size_t> write_{0};
  std::atomic<std::size_t> read_{0};
};

}  // namespace Engine
