#pragma once
// The object template of the flying reward: its sprite on the tappable layer with a collider,
// the shine that trails it, the carrier behaviour, parked outside the game area, and the reset
// of its daily counts.
namespace Halvex::Vadozu::Pyrel::Reward {

class RewardTemplates {
 public:
  RewardTemplates() = delete;

  static constexpr const char* CARRIER_PATH = "Prefabs/Reward/Reward Carrier";

  /// Registers the template (again replaces it).
  static void Register();
};

}  // namespace Halvex::Vadozu::Pyrel::Reward
