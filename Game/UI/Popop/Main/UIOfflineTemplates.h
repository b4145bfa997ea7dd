#pragma once
// The object template of the popup "Offline Earning": the money earned under a coin, the time
// away, the player's rank with its emblem and badge, and the collect button.
namespace Halvex::Vadozu::Pyrel::UI::Popop::Main {

class UIOfflineTemplates {
 public:
  UIOfflineTemplates() = delete;

  static constexpr const char* PATH = "Prefabs/UI/Popup/Offline Earning";

  /// Registers the template (again replaces it).
  static void Register();
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::Main
