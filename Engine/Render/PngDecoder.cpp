/*
 * Turns PNG bytes into RGBA pixels in three passes. The chunk walk reads the header and joins the
 * compressed data, zlib inflates it into filtered rows, and each row is unfiltered using the
 * pixels already restored. The result is then widened to four channels. A failed check in these
 * passes returns nullopt, so no partial image gets out.
 */
#include "Engine/Render/PngDecoder.h"

#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace Engine {

namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

// PNG stores its integers most significant byte first, whatever the machine's own order.
std::uint32_t ReadBig(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// Picks the neighbour closest to a + b - c, with ties going to a, then b. For a=10, b=20, c=15 the
// estimate is 15, so c wins.
int Paeth(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

}  // namespace

std::optional<ArtImage> PngDecoder::Decode(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 8 || std::memcmp(bytes.data(), kSignature, 8) != 0) return std::nullopt;
  std::uint32_t width = 0, height = 0;
  int channels = 0;
  std::vector<std::uint8_t> compressed;
  bool ended = false;
  // Each chunk has 12 bytes around its data: length, type and checksum.
  for (std::size_t at = 8; at + 12 <= bytes.size() && !ended;) {
    const std::uint32_t length = ReadBig(&bytes[at]);
    // The loop condition guarantees at + 12 fits, so this subtraction cannot wrap, whereas adding
    // a huge length to the offset might.
    if (length > bytes.size() - at - 12) return std::nullopt;
    const std::uint8_t* type = &bytes[at + 4];
    const std::uint8_t* data = &bytes[at + 8];
    if (std::memcmp(type, "IHDR", 4) == 0) {
      if (length != 13) return std::nullopt;
      width = ReadBig(data);
      height = ReadBig(data + 4);
      const int depth = data[8], colour = data[9], interlace = data[12];
      if (depth != 8 || interlace != 0 || data[10] != 0 || data[11] != 0) return std::nullopt;
      switch (colour) {
        case 0: channels = 1; break;
        case 2: channels = 3; break;
        case 4: channels = 2; break;
        case 6: channels = 4; break;
        default: return std::nullopt;
      }
    } else if (std::memcmp(type, "IDAT", 4) == 0) {
      // The image data is one zlib stream that may be split over several chunks, so the pieces are
      // joined before inflating.
      compressed.insert(compressed.end(), data, data + length);
    } else if (std::memcmp(type, "IEND", 4) == 0) {
      ended = true;
    }
    at += 12 + length;
  }
  // The side limit is checked before the buffers below are sized from the header.
  if (!ended || channels == 0 || width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) return std::nullopt;
  const std::size_t stride = static_cast<std::size_t>(width) * static_cast<std::size_t>(channels);
  // Each row is preceded by one byte naming its filter, hence stride + 1.
  std::vector<std::uint8_t> raw((stride + 1) * height);
  uLongf rawSize = static_cast<uLongf>(raw.size());
  // A stream that inflates to fewer bytes than the header promises is refused too.
  if (uncompress(raw.data(), &rawSize, compressed.data(), static_cast<uLong>(compressed.size())) != Z_OK ||
      rawSize != raw.size()) {
    return std::nullopt;
  }
  std::vector<std::uint8_t> pixels(stride * height);
  for (std::size_t y = 0; y < height; ++y) {
    const std::uint8_t filter = raw[y * (stride + 1)];
    const std::uint8_t* in = &raw[y * (stride + 1) + 1];
    std::uint8_t* out = &pixels[y * stride];
    const std::uint8_t* above = y > 0 ? &pixels[(y - 1) * stride] : nullptr;
    for (std::size_t x = 0; x < stride; ++x) {
      // Neighbours are bytes of the same channel: a to the left, b above, c above left. Those
      // outside the image count as 0.
      const int a = x >= static_cast<std::size_t>(channels) ? out[x - static_cast<std::size_t>(channels)] : 0;
      const int b = above != nullptr ? above[x] : 0;
      const int c = (above != nullptr && x >= static_cast<std::size_t>(channels)) ? above[x - static_cast<std::size_t>(channels)] : 0;
      int value = in[x];
      switch (filter) {
        case 0: break;
        case 1: value += a; break;
        case 2: value += b; break;
        case 3: value += (a + b) / 2; break;
        case 4: value += Paeth(a, b, c); break;
        default: return std::nullopt;
      }
      // Filter sums wrap at 256, so 250 + 10 gives 4.
      out[x] = static_cast<std::uint8_t>(value & 0xFF);
    }
  }
  ArtImage image(static_cast<int>(width), static_cast<int>(height));
  for (std::size_t i = 0; i < static_cast<std::size_t>(width) * height; ++i) {
    const std::uint8_t* p = &pixels[i * static_cast<std::size_t>(channels)];
    std::uint8_t* q = &image.rgba[i * 4];
    switch (channels) {
      case 1: q[0] = q[1] = q[2] = p[0]; q[3] = 255; break;
      case 2: q[0] = q[1] = q[2] = p[0]; q[3] = p[1]; break;
      case 3: q[0] = p[0]; q[1] = p[1]; q[2] = p[2]; q[3] = 255; break;
      default: std::memcpy(q, p, 4); break;
    }
  }
  return image;
}

}  // namespace Engine
