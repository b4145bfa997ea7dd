/*
 * Parses step arguments strictly and judges whole steps with the same parsers. The number and
 * boolean readers give a value when the entire text is valid and an empty optional otherwise.
 * Problem has the opposite sense: an empty result means the step is fine, a string says what is
 * wrong.
 */
#include "Game/Tutorial/TutorialArgument.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "Game/Shell/Formatter.h"
#include "Game/Tutorial/TutorialSpotlightable.h"

namespace Halvex::Vadozu::Pyrel::Tutorial {

namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // std::tolower is undefined for negative values other than EOF, and a plain char may be
           // negative, hence the cast.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

template <class T>
std::optional<T> Number(std::string_view value) {
  T parsed{};
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), parsed);
  // Checking end refuses trailing text: "12" gives 12, while "12px" stops at the p and gives
  // nothing. std::from_chars also takes no leading space or plus sign and reports a number too
  // large for T as an error.
  if (value.empty() || error != std::errc() || end != value.data() + value.size()) return std::nullopt;
  return parsed;
}

}  // namespace

std::optional<bool> TutorialArgument::Bool(std::string_view value) {
  if (EqualsIgnoringCase(value, "true")) return true;
  if (EqualsIgnoringCase(value, "false")) return false;
  return std::nullopt;
}

std::optional<int> TutorialArgument::Int(std::string_view value) { return Number<int>(value); }

std::optional<float> TutorialArgument::Float(std::string_view value) {
  const std::optional<float> parsed = Number<float>(value);
  // std::from_chars accepts "inf" and "nan", and both would slip past the test for negative
  // seconds in Problem.
  if (!parsed || !std::isfinite(*parsed)) return std::nullopt;
  return parsed;
}

std::optional<Engine::Vector3> TutorialArgument::Vector3(const std::string& value) {
  Engine::Vector3 parsed;
  if (!Shell::Formatter::Vector3TryParse(value, parsed)) return std::nullopt;
  return parsed;
}

std::optional<std::string> TutorialArgument::Problem(const TutorialEvent::Content& step, int customSpotlightCount) {
  const std::string& v = step.value;
  switch (step.phase) {
    case TutorialPhase::Dialogue:
      if (v.empty()) return "a dialogue needs its text";
      return std::nullopt;
    case TutorialPhase::AddSpotlight:
      if (!TutorialSpotlightable::IsKnownTarget(v)) return "\"" + v + "\" is no spotlight target of the game";
      return std::nullopt;
    case TutorialPhase::TapSpotlight:
      if (const std::optional<int> taps = Int(v); !taps || *taps < 1) return "expected a tap count of 1 or more";
      return std::nullopt;
    case TutorialPhase::Pause:
    case TutorialPhase::ShowOverlay:
      if (!Bool(v)) return "expected true or false";
      return std::nullopt;
    case TutorialPhase::Wait:
      if (const std::optional<float> seconds = Float(v); !seconds || *seconds < 0) return "expected seconds, 0 or more";
      return std::nullopt;
    case TutorialPhase::AddNavigationHand:
      if (!Vector3(v)) return "expected three numbers x, y, z";
      return std::nullopt;
    case TutorialPhase::AddCustomSpotlight:
      // The index counts from 0: with a count of 2, "0" and "1" pass and "2" is refused; with a
      // count of 0 no index passes.
      if (const std::optional<int> index = Int(v); !index || *index < 0 || *index >= customSpotlightCount) {
        return "expected a custom spotlight index below " + std::to_string(customSpotlightCount);
      }
      return std::nullopt;
    case TutorialPhase::SetDialogueHeight:
      if (!Float(v)) return "expected a height";
      return std::nullopt;
    // The text of these steps is not checked, so whatever they carry is accepted.
    case TutorialPhase::ClearSpotlight:
    case TutorialPhase::RemoveNavigationHand:
      return std::nullopt;
  }
  return "names no tutorial phase";
}

}  // namespace Halvex::Vadozu::Pyrel::Tutorial
