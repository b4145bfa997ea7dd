#pragma once
// The object templates of the rank popups: "Rank Up" under its popup table path, and the
// prestige information and building hint popups, which the popup table does not list and which
// stand ready under their own paths.
namespace Halvex::Vadozu::Pyrel::UI::Popop {

class UIRankTemplates {
 public:
  UIRankTemplates() = delete;

  static constexpr const char* RANK_PATH = "Prefabs/UI/Popup/Rank Up";
  static constexpr const char* PRESTIGE_PATH = "Prefabs/UI/Popup/Prestige Info";
  static constexpr const char* HINT_PATH = "Prefabs/UI/Popup/Building Hint";

  /// Registers the three templates (again replaces them).
  static void Register();
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop
