/*
 * Fans painter registration and asset listing out to the world, figure and interface areas, with a
 * process-wide flag that keeps the listing from running twice.
 */
#include "Game/Art/GameArt.h"

#include "Game/Art/FigureArt.h"
#include "Game/Art/InterfaceArt.h"
#include "Game/Art/WorldArt.h"

namespace Halvex::Vadozu::Pyrel::Art {

void GameArt::RegisterAll() {
  WorldArt::Register();
  FigureArt::Register();
  InterfaceArt::Register();
}

void GameArt::ProvideAssets() {
  static bool provided = false;
  if (provided) return;
  provided = true;
  WorldArt::Provide();
  FigureArt::Provide();
  InterfaceArt::Provide();
}

}  // namespace Halvex::Vadozu::Pyrel::Art
