#pragma once
// The game's short sound effects, synthesised: taps and buttons, chimes, coins, fanfares, the
// gacha's drum roll and reveal, hammering and a gem's sparkle.
#include <string_view>
#include <vector>

namespace Halvex::Vadozu::Pyrel::Art {

class SoundEffects {
 public:
  /// Mono samples at SoundBuffer::kRate in [-1, 1]; empty for a name that is not an effect.
  static std::vector<float> Make(std::string_view name);
};

}  // namespace Halvex::Vadozu::Pyrel::Art
