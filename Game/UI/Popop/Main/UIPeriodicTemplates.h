#pragma once
// The object template of the popup "Periodic": the reward's icon and amount on the game's panel,
// a line that says what it is, and the button that takes it.
namespace Halvex::Vadozu::Pyrel::UI::Popop::Main {

class UIPeriodicTemplates {
 public:
  UIPeriodicTemplates() = delete;

  static constexpr const char* PATH = "Prefabs/UI/Popup/Periodic";

  /// Registers the template (again replaces it).
  static void Register();
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::Main
