/*
 * Finds the format and playing time of a sound by walking the chunks of a RIFF file, without
 * touching the samples. After the 12-byte file header, a loop reads each 8-byte chunk header,
 * keeps the fields of the format chunk and jumps over chunks it does not know. The data chunk ends
 * the walk: its size, the block size and the rate give the length, so the format has to come
 * first. Every way out without a result sets the error text.
 */
#include "Engine/Audio/WavFile.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>

namespace Engine {

namespace {

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kExtensible = 0xFFFE;
constexpr std::uint32_t kMaxRate = 768000;

// Each byte is widened before its shift, since a top byte of 0x80 or more would overflow a signed
// int. The low byte comes first: 44 AC 00 00 gives 0xAC44, which is 44100.
std::uint32_t U32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint16_t U16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

// A short read counts as failure, which is also how the chunk loop ends at the end of the file.
bool Read(std::ifstream& in, unsigned char* out, std::size_t size) {
  in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(size));
  return static_cast<std::size_t>(in.gcount()) == size;
}

}  // namespace

std::optional<WavFile> WavFile::ReadHeader(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot be opened";
    return std::nullopt;
  }
  in.seekg(0, std::ios::end);
  const auto fileSize = static_cast<std::uint64_t>(in.tellg());
  in.seekg(0);

  std::array<unsigned char, 12> riff{};
  if (!Read(in, riff.data(), riff.size()) || std::memcmp(riff.data(), "RIFF", 4) != 0 ||
      std::memcmp(riff.data() + 8, "WAVE", 4) != 0) {
    error = "is not a RIFF/WAVE file";
    return std::nullopt;
  }

  bool haveFormat = false;
  std::uint16_t format = 0;
  std::uint16_t channels = 0;
  std::uint32_t rate = 0;
  std::uint16_t blockAlign = 0;
  std::uint16_t bits = 0;
  // Position of the next chunk header or, once that is read, of the chunk's body. It does not
  // count the format fields read, because the jump below is absolute and starts from the body.
  std::uint64_t offset = riff.size();
  std::array<unsigned char, 8> chunk{};
  while (Read(in, chunk.data(), chunk.size())) {
    offset += chunk.size();
    // Held in 64 bits so that adding the padding to the largest 32-bit size cannot wrap to zero.
    const std::uint64_t size = U32(chunk.data() + 4);
    if (std::memcmp(chunk.data(), "fmt ", 4) == 0) {
      std::array<unsigned char, 16> fmt{};
      if (size < fmt.size() || !Read(in, fmt.data(), fmt.size())) {
        error = "has a short format chunk";
        return std::nullopt;
      }
      format = U16(fmt.data());
      channels = U16(fmt.data() + 2);
      rate = U32(fmt.data() + 4);
      blockAlign = U16(fmt.data() + 12);
      bits = U16(fmt.data() + 14);
      haveFormat = true;
    } else if (std::memcmp(chunk.data(), "data", 4) == 0) {
      if (!haveFormat) {
        error = "has its data before its format";
        return std::nullopt;
      }
      if (format != kPcm && format != kFloat && format != kExtensible) {
        error = "holds compressed samples (format " + std::to_string(format) + ")";
        return std::nullopt;
      }
      // Rules out zero divisors for the arithmetic below; the rate limit also keeps the cast to
      // int in range.
      if (channels == 0 || rate == 0 || rate > kMaxRate || blockAlign == 0 || blockAlign % channels != 0) {
        error = "has an invalid format (channels, rate or block size)";
        return std::nullopt;
      }
      // A streamed file may state more data than it holds; the file's end is what plays.
      const std::uint64_t available = fileSize > offset ? fileSize - offset : 0;
      const std::uint64_t bytes = size < available ? size : available;
      // A trailing part of a frame is dropped: 176402 bytes in blocks of 4 make 44100 frames, one
      // second at 44100 Hz.
      const std::uint64_t frames = bytes / blockAlign;
      WavFile wav;
      wav.channels = channels;
      wav.frequency = static_cast<int>(rate);
      wav.bitsPerSample = bits;
      wav.length = static_cast<float>(static_cast<double>(frames) / rate);
      return wav;
    }
    // Chunks are padded to an even size.
    const std::uint64_t skip = size + (size & 1u);
    // A body of 5 bytes takes 6, so the next header is looked for at an even distance.
    offset += skip;
    if (offset > fileSize) break;
    in.seekg(static_cast<std::streamoff>(offset));
  }
  error = "has no data chunk";
  return std::nullopt;
}

}  // namespace Engine
