#pragma once
// Painters for the lessons' pictures: the guide, the speech bubble's tail, the pointing hand, the
// highlight rings and the continue mark.
namespace Halvex::Vadozu::Pyrel::Art {

struct InterfaceTutorialArt {
  static constexpr const char* GUIDE = "tutorial_guide";
  static constexpr const char* BUBBLE_TAIL = "tutorial_bubble_tail";
  static constexpr const char* HAND = "tutorial_hand";
  static constexpr const char* RING = "tutorial_ring";
  static constexpr const char* RING_WIDE = "tutorial_ring_wide";
  static constexpr const char* CONTINUE = "tutorial_continue";
  /// Registers this area's painters with Engine::ArtLibrary.
  static void Register();
};

}  // namespace Halvex::Vadozu::Pyrel::Art
