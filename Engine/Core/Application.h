#pragma once
// Process-level settings and requests that game code makes of the engine.
#include <string>
#include <vector>

#include "Engine/Core/Event.h"

namespace Engine {

class Application {
 public:
  /// Frames per second the loop aims for; -1 lets the back end decide (as fast as it presents).
  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);
  static int VSyncCount();
  static void SetVSyncCount(int count);

  /// The product's name as the player sees it ("Pyrel" unless the application sets another).
  static const std::string& ProductName();
  static void SetProductName(std::string name);

  /// Asks the platform to open an address. The desktop records it and raises URLOpened.
  static void OpenURL(const std::string& url);
  static const std::vector<std::string>& OpenedURLs();
  static Event<const std::string&>& URLOpened();

  /// Ends the application at the end of the current frame.
  static void Quit();
  /// Quit with the process exit code `exitCode` (non-zero: the launch failed).
  static void Quit(int exitCode);
  static bool QuitRequested();
  /// The exit code a quit asked for; 0 unless one was given.
  static int ExitCode();

  /// Forgets requests and settings (a new runtime starts clean).
  static void Reset();
};

}  // namespace Engine
