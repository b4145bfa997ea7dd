#pragma once
// Drives the real launch for tests: scene 0 on the fixture's data folder, then the game scene,
// with a scripted player pressing through the event system; the first steps a new player takes,
// so that a test can quit and come back to a game that was played, not written; and the lessons,
// played as a player does.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Backend/Headless/ScriptedPlayer.h"
#include "Engine/Core/Math.h"
#include "tests/support/EngineFixture.h"

namespace Halvex::Vadozu::Pyrel::Room {
class RoomMain;
}

namespace Testing {

class LaunchedGame : public EngineFixture {
 protected:
  static constexpr int kWidth = 1080;
  static constexpr int kHeight = 1920;

  ~LaunchedGame() override;

  /// Boots from scene 0 at `width` x `height` and waits until the game takes input.
  bool Launch(int width = kWidth, int height = kHeight);
  /// The developer option that completes every lesson as it starts, for tests about something
  /// else than the lessons; the fixture turns it off again.
  static void SkipLessons();
  /// Quits as the desktop asks a program to end and launches again on the same data folder.
  bool Relaunch(int width = kWidth, int height = kHeight);
  /// Buys the first room (unless bought) and rents it through the forced gacha, as a new player
  /// does; a new player whose first lesson runs plays the first lessons, which lead there.
  /// Relaunch, with `betweenLaunches` run once the game has quit (to change what it left on disk).
  bool RelaunchAfter(const std::function<void()>& betweenLaunches, int width = kWidth, int height = kHeight);
  bool RentFirstRoom();
  /// Plays the running lesson to its end as a player does: reads each line of the guide until it
  /// is typed out and taps on, and taps the highlight the lesson asks a tap on, found through
  /// the spotlight. True once that lesson is completed (the next one may have started); false
  /// when none runs or it has not been completed within `seconds` of game time.
  /// With `until`, stops as soon as it holds, the lesson still running.
  bool PlayLesson(double seconds = 120.0, const std::function<bool()>& until = {});
  /// Plays the lessons a new player starts with (unlock, gacha, collect, upgrade); false when
  /// one of them stalls.
  bool PlayFirstLessons();
  /// The screen centre of the first shown image of the last highlight, or none.
  static std::optional<Engine::Vector2> Highlight();

  static Halvex::Vadozu::Pyrel::Room::RoomMain& Room0();
  Engine::ScriptedPlayer& player() { return *player_; }

  /// Every line the guide said, in order.
  std::vector<std::string> lessonLines_;
  /// Taps the lessons asked for on a highlight.
  int lessonTaps_ = 0;
  /// Where the lessons were tapped, dialogue taps included, in screen pixels from the bottom left.
  std::vector<Engine::Vector2> lessonTapPoints_;

 private:
  static void ResetTrustedClock();

  std::unique_ptr<Engine::ScriptedPlayer> player_;
};

}  // namespace Testing
