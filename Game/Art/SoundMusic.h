#pragma once
// The two background loops: "ambient", calm chords under a slow melody, and "fever", faster and
// brighter with drums. Each is a whole number of bars long and written circularly, so its end
// runs into its start without a click.
#include <string_view>
#include <vector>

namespace Halvex::Vadozu::Pyrel::Art {

class SoundMusic {
 public:
  /// Mono samples at SoundBuffer::kRate in [-1, 1]; empty for a name that is not a loop.
  static std::vector<float> Make(std::string_view name);
};

}  // namespace Halvex::Vadozu::Pyrel::Art
