#pragma once

namespace Halvex::Vadozu::Pyrel::UI::Page {

/// The group a collection card sits in; cards only move forward.
enum class CardGroup {
  /// Rank not reached.
  Locked = 0,
  /// Rank reached, not owned.
  Unlocked = 1,
  /// Owned.
  Obtained = 2,
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Page
