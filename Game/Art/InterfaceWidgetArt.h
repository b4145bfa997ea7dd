#pragma once
// Painters for the interface's plates, buttons, tabs, icons, effects and the loading screen.
namespace Halvex::Vadozu::Pyrel::Art {

struct InterfaceWidgetArt {
  /// Registers every plate, button, icon and effect painter with Engine::ArtLibrary.
  static void Register();
};

}  // namespace Halvex::Vadozu::Pyrel::Art
