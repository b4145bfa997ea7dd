/*
 * Folds each input byte into a 32-bit remainder through a 256-entry table that is built once and
 * then shared, and inverts the remainder at the end.
 */
#include "Framework/Package/Core/CRC32.h"

namespace Halvex::Framework::Core {

namespace {

CRC32::Table BuildTable() {
  CRC32::Table table{};
  for (std::uint32_t i = 0; i < table.size(); ++i) {
    std::uint32_t entry = i;
    // For 128, seven plain shifts reach 1, and the eighth step gives the polynomial itself,
    // 0xEDB88320.
    for (int bit = 0; bit < 8; ++bit) entry = (entry & 1u) != 0 ? (entry >> 1) ^ CRC32::DefaultPolynomial : entry >> 1;
    table[i] = entry;
  }
  return table;
}

}  // namespace

const CRC32::Table& CRC32::InitializeTable() {
  static const Table DefaultTable = BuildTable();
  return DefaultTable;
}

std::uint32_t CRC32::CalculateHash(const Table& table, std::span<const std::uint8_t> buffer) {
  std::uint32_t hash = DefaultSeed;
  for (const std::uint8_t byte : buffer) hash = table[(hash ^ byte) & 0xFFu] ^ (hash >> 8);
  return hash;
}

std::uint32_t CRC32::Compute(std::span<const std::uint8_t> buffer) {
  return ~CalculateHash(InitializeTable(), buffer);
}

}  // namespace Halvex::Framework::Core
