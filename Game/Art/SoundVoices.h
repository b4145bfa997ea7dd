#pragma once
// Voice-like babble for the characters: a buzzing source through vowel formants, a few
// syllables long. Owners, staff and the tenant kinds differ in pitch and formant size; a
// greeting rises at its end and a farewell falls.
#include <string_view>
#include <vector>

namespace Halvex::Vadozu::Pyrel::Art {

class SoundVoices {
 public:
  /// Mono samples at SoundBuffer::kRate in [-1, 1] for "owner_<n>", "staff_<n>",
  /// "tenant_<kind>_<in|out>_<n>" or "tenant_in_<id>"; empty for any other name.
  static std::vector<float> Make(std::string_view name);
};

}  // namespace Halvex::Vadozu::Pyrel::Art
