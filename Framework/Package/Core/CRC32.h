#pragma once
// The standard reflected CRC-32 (as in zlib and PNG), table-driven.
#include <array>
#include <cstdint>
#include <span>

namespace Halvex::Framework::Core {

class CRC32 {
 public:
  using Table = std::array<std::uint32_t, 256>;

  static constexpr std::uint32_t DefaultPolynomial = 0xEDB88320u;
  static constexpr std::uint32_t DefaultSeed = 0xFFFFFFFFu;

  CRC32() = delete;

  static std::uint32_t Compute(std::span<const std::uint8_t> buffer);
  /// The shared table, built on first use.
  static const Table& InitializeTable();
  /// The byte loop from DefaultSeed, without the final inversion.
  static std::uint32_t CalculateHash(const Table& table, std::span<const std::uint8_t> buffer);
};

}  // namespace Halvex::Framework::Core
