#pragma once
// Drives the real launch for tests: scene 0 on the fixture's data folder, then the game scene,
// with a scripted player pressing through the event system; and the first steps a new player
// takes, so that a test can quit and come back to a game that was played, not written.
#include <functional>

#include "Engine/Backend/Headless/ScriptedPlayer.h"
#include "tests/support/EngineFixture.h"

namespace Halvex::Vadozu::Pyrel::Room {
class RoomMain;
}

namespace Testing {

class LaunchedGame : public EngineFixture {
 protected:
  static constexpr int kWidth = 1080;
  static constexpr int kHeight = 1920;

  /// Boots from scene 0 at `width` x `height` and waits until the game takes input.
  bool Launch(int width = kWidth, int height = kHeight);
  /// Quits as the desktop asks a program to end and launches again on the same data folder.
  bool Relaunch(int width = kWidth, int height = kHeight);
  /// Relaunch, with `betweenLaunches` run once the game has quit (to change what it left on disk).
  bool RelaunchAfter(const std::function<void()>& betweenLaunches, int width = kWidth, int height = kHeight);
  /// Buys the first room (unless bought) and rents it through the forced gacha, as a new player does.
  bool RentFirstRoom();

  static Halvex::Vadozu::Pyrel::Room::RoomMain& Room0();
  Engine::ScriptedPlayer& player() { return *player_; }

 private:
  std::unique_ptr<Engine::ScriptedPlayer> player_;
};

}  // namespace Testing
