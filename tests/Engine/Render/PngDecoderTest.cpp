/*
 * Decodes a small PNG held as a byte array and compares its four pixels, then expects an empty
 * result for damaged or foreign input. Three of the bad inputs are copies with one byte changed
 * and another is cut short, so the offsets used depend on the exact layout of the array. Failure
 * shows in the returned value, not as an exception.
 */
#include "Engine/Render/PngDecoder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace {

using Engine::PngDecoder;

// 2 x 2 RGBA, the second row stored with the Up filter: red, green / blue, half-clear white.
const std::vector<std::uint8_t> kTiny = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00,
    0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x72, 0xB6, 0x0D, 0x24, 0x00, 0x00, 0x00, 0x13, 0x49,
    0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0xF8, 0xCF, 0xC0, 0xF0, 0x1F, 0x04, 0x99, 0x18, 0x21, 0x74, 0x23, 0x00, 0x41,
    0x6C, 0x07, 0x7E, 0x6D, 0x07, 0xD5, 0x5A, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

TEST(PngDecoderTest, FilteredRowsComeOutAsTheirPixels) {
  const auto image = PngDecoder::Decode(kTiny);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 2);
  EXPECT_EQ(image->height, 2);
  EXPECT_EQ(image->Pixel(0, 0), (std::array<std::uint8_t, 4>{255, 0, 0, 255}));
  EXPECT_EQ(image->Pixel(1, 0), (std::array<std::uint8_t, 4>{0, 255, 0, 255}));
  // An Up row holds differences from the row above, modulo 256: red 255,0,0,255 plus 1,0,255,0
  // gives blue 0,0,255,255.
  EXPECT_EQ(image->Pixel(0, 1), (std::array<std::uint8_t, 4>{0, 0, 255, 255}));
  EXPECT_EQ(image->Pixel(1, 1), (std::array<std::uint8_t, 4>{255, 255, 255, 128}));
}

TEST(PngDecoderTest, DamagedOrUnsupportedFilesGiveNothing) {
  std::vector<std::vector<std::uint8_t>> bad;
  bad.push_back({});
  bad.push_back(std::vector<std::uint8_t>(kTiny.begin(), kTiny.begin() + 40));  // cut short
  std::vector<std::uint8_t> depth16 = kTiny;
  // The signature, chunk length and chunk type put the header data at offset 16; width and height
  // take eight bytes, so the bit depth is at 24.
  depth16[24] = 16;
  bad.push_back(depth16);
  std::vector<std::uint8_t> broken = kTiny;
  broken[45] ^= 0xFF;  // inside the compressed data
  bad.push_back(broken);
  std::vector<std::uint8_t> huge = kTiny;
  huge[16] = 0x7F;  // a width of about two thousand million
  bad.push_back(huge);
  bad.push_back({'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0});
  for (std::size_t i = 0; i < bad.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(PngDecoder::Decode(bad[i]));
  }
}

}  // namespace
