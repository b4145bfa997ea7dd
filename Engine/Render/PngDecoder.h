#pragma once
#include <cstdint>
#include <optional>
#include <span>

#include "Engine/Render/ArtImage.h"

namespace Engine {

/// Decodes PNG bytes that arrive at run time (downloaded pictures) into RGBA art: 8-bit grey,
/// grey with alpha, RGB and RGBA, not interlaced. Anything else, a damaged file or a picture
/// larger than kMaxSide on a side gives none.
class PngDecoder {
 public:
  static constexpr int kMaxSide = 4096;

  static std::optional<ArtImage> Decode(std::span<const std::uint8_t> bytes);
};

}  // namespace Engine
