/*
 * Pins the CRC-32 code to known values, to zlib as an independent reference, and to its lookup
 * table. It also covers GetHash, which gives the same checksum as eight upper-case hex digits.
 */
#include "Framework/Package/Core/CRC32.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "Framework/Package/Core/GeneralUtility.h"

namespace Halvex::Framework::Core {
namespace {

// A view without a copy: the string must outlive the returned span.
std::span<const std::uint8_t> Bytes(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

TEST(CRC32Test, KnownTexts) {
  struct Case {
    std::string text;
    std::uint32_t crc;
    std::string hash;
  };
  const std::vector<Case> cases = {
      {"123456789", 0xCBF43926u, "CBF43926"},
      {"abc", 0x352441C2u, "352441C2"},
      {"", 0x00000000u, "00000000"},
      // A leading zero digit is kept in the eight-digit text.
      {"c", 0x06B9DF6Fu, "06B9DF6F"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(CRC32::Compute(Bytes(c.text)), c.crc);
    EXPECT_EQ(GeneralUtility::GetHash(c.text), c.hash);
  }
}

TEST(CRC32Test, MatchesZlibOnRandomBuffers) {
  // The fixed seed makes a failing buffer come back on the next run.
  std::mt19937 random(12345);
  for (std::size_t size : {1u, 7u, 255u, 256u, 4097u}) {
    SCOPED_TRACE(size);
    std::vector<std::uint8_t> buffer(size);
    for (auto& byte : buffer) byte = static_cast<std::uint8_t>(random());
    // The inner call with Z_NULL yields zlib's starting value, which the outer call then carries
    // over the buffer.
    const uLong expected = crc32(crc32(0L, Z_NULL, 0), buffer.data(), static_cast<uInt>(buffer.size()));
    EXPECT_EQ(CRC32::Compute(buffer), static_cast<std::uint32_t>(expected));
  }
}

TEST(CRC32Test, TableIsBuiltOnceAndCalculateHashSkipsTheInversion) {
  const CRC32::Table& table = CRC32::InitializeTable();
  EXPECT_EQ(&table, &CRC32::InitializeTable());
  EXPECT_EQ(table[0], 0u);
  EXPECT_EQ(table[1], 0x77073096u);
  EXPECT_EQ(table[255], 0x2D02EF8Du);
  const std::string text = "123456789";
  // Compute inverts the bits at the end and CalculateHash does not, hence the ~ here. With no
  // input the seed comes back unchanged.
  EXPECT_EQ(CRC32::CalculateHash(table, Bytes(text)), ~0xCBF43926u);
  EXPECT_EQ(CRC32::CalculateHash(table, {}), CRC32::DefaultSeed);
}

}  // namespace
}  // namespace Halvex::Framework::Core
