#pragma once
#include <optional>
#include <string>

namespace Engine {

/// The header of a RIFF/WAVE sound file: enough to know a clip's format and length without
/// decoding it.
struct WavFile {
  int channels = 0;
  int frequency = 0;
  int bitsPerSample = 0;
  /// Seconds of sound in the data chunk.
  float length = 0.0f;

  /// Reads the header of uncompressed integer or float samples; nothing, with `error` saying
  /// why, for any other file.
  static std::optional<WavFile> ReadHeader(const std::string& path, std::string& error);
};

}  // namespace Engine
