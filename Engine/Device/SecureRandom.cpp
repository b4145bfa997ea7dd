/*
 * Fills a buffer from the kernel's random source and writes it as hexadecimal, high half of each
 * byte first, so 0x0A reads "0a".
 */
#include "Engine/Device/SecureRandom.h"

#include <sys/random.h>

#include <cerrno>
#include <random>
#include <vector>

namespace Engine {

std::string SecureRandom::Hex(std::size_t bytes) {
  std::vector<unsigned char> buffer(bytes);
  std::size_t filled = 0;
  while (filled < bytes) {
    const ssize_t got = getrandom(buffer.data() + filled, bytes - filled, 0);
    if (got < 0) {
      // A signal can interrupt the call before it delivers anything, so it is retried; a short
      // read continues after the bytes already filled.
      if (errno == EINTR) continue;
      break;
    }
    filled += static_cast<std::size_t>(got);
  }
  if (filled < bytes) {
    // Only kernels older than getrandom get here; random_device still reads the kernel pool.
    std::random_device device;
    for (std::size_t i = filled; i < bytes; ++i) buffer[i] = static_cast<unsigned char>(device());
  }
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes * 2);
  for (const unsigned char b : buffer) {
    out += kDigits[b >> 4];
    out += kDigits[b & 0x0F];
  }
  return out;
}

}  // namespace Engine
