// The game executable: the loading screen, the version gate and the game scene, in a window, or
// headless for a number of frames (optionally on a stepped clock, until the game is interactive,
// or ending with a capture of the last frame into a PNG).
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "App/Common/CommandLine.h"
#include "Engine/Backend/Headless/HeadlessBackend.h"
#include "Engine/Backend/SDL/SdlBackend.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/LargePageHeap.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Screen.h"
#include "Game/Art/GameSounds.h"
#include "Game/Scenes/GameScenes.h"

namespace {

constexpr int kPhoneWidth = 1080;
constexpr int kPhoneHeight = 1920;

struct Options {
  bool headless = false;
  std::optional<std::int64_t> frames;
  /// Game seconds per frame on a stepped clock, run without pacing; none runs in real time.
  std::optional<double> frameStep;
  /// Stop at the first frame in which the game scene takes input.
  bool untilInteractive = false;
  /// Draw the last frame into this PNG (headless).
  std::string capture;
};

constexpr const char* kUsage =
    "usage: pyrel [--headless] [--frames N] [--frame-step SECONDS] [--until-interactive] [--capture FILE.png]\n";

std::optional<double> PositiveNumber(const char* text) {
  char* end = nullptr;
  const double value = std::strtod(text, &end);
  if (end == text || *end != '\0' || !(value > 0.0) || value > 3600.0) return std::nullopt;
  return value;
}

std::optional<Options> Parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--frames" && i + 1 < argc) {
      options.frames = App::PositiveWholeNumber(argv[++i]);
      if (!options.frames) {
        std::cerr << "pyrel: --frames needs a positive whole number\n";
        return std::nullopt;
      }
    } else if (arg == "--frame-step" && i + 1 < argc) {
      options.frameStep = PositiveNumber(argv[++i]);
      if (!options.frameStep) {
        std::cerr << "pyrel: --frame-step needs a number of seconds above 0 and up to 3600\n";
        return std::nullopt;
      }
    } else if (arg == "--until-interactive") {
      options.untilInteractive = true;
    } else if (arg == "--capture" && i + 1 < argc) {
      options.capture = argv[++i];
    } else {
      std::cerr << kUsage;
      return std::nullopt;
    }
  }
  // Stepping the clock, stopping when interactive and capturing are ways of running headless.
  if (options.frameStep || options.untilInteractive || !options.capture.empty()) options.headless = true;
  return options;
}

// Whoever drives the window learns from this line when the game first takes input.
Engine::Routine ReportInteractive(const Engine::Runtime& runtime, std::chrono::steady_clock::time_point started) {
  co_await Engine::WaitUntil([] { return Halvex::Vadozu::Pyrel::Scenes::GameScenes::IsInteractive(); });
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  std::cout << "interactive after " << runtime.frameCount() << " frames, " << ms << " ms" << std::endl;
}

int RunWindowed(const Options& options) {
  if (!App::HasDisplay()) {
    std::cerr << "pyrel: no display to open a window on; run it with --headless instead\n";
    return 1;
  }
  Engine::SdlBackend backend;
  Engine::RuntimeOptions runtimeOptions;
  runtimeOptions.backend = &backend;
  Engine::Runtime runtime(runtimeOptions);
  Halvex::Vadozu::Pyrel::Scenes::GameScenes::RegisterAll();
  Engine::SceneManager::LoadScene(0);
  runtime.StartRoutine(ReportInteractive(runtime, std::chrono::steady_clock::now()));
  try {
    // The window opens as the loop starts; without a display that is where it fails.
    runtime.Run(options.frames);
  } catch (const std::runtime_error&) {
    std::cerr << "pyrel: no display to open a window on; run it with --headless instead\n";
    return 1;
  }
  Engine::Log::Info("Pyrel stopped after " + std::to_string(runtime.frameCount()) + " frames.");
  return Engine::Application::ExitCode();
}

int RunHeadless(const Options& options) {
  const auto started = std::chrono::steady_clock::now();
  Engine::HeadlessBackend backend;
  Engine::SteppedClock stepped;
  Engine::RuntimeOptions runtimeOptions;
  runtimeOptions.backend = &backend;
  if (options.frameStep) runtimeOptions.clock = &stepped;
  Engine::Runtime runtime(runtimeOptions);
  Engine::Screen::SetSize(kPhoneWidth, kPhoneHeight);
  Halvex::Vadozu::Pyrel::Scenes::GameScenes::RegisterAll();
  Engine::SceneManager::LoadScene(0);

  const std::int64_t limit = options.frames.value_or(options.untilInteractive ? 100000 : 60);
  std::int64_t frames = 0;
  bool interactive = false;
  backend.Init(runtime);
  while (!Engine::Application::QuitRequested() && frames < limit) {
    if (options.frameStep) {
      stepped.Advance(*options.frameStep);
    } else if (frames > 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    runtime.Step();
    ++frames;
    if (options.untilInteractive && Halvex::Vadozu::Pyrel::Scenes::GameScenes::IsInteractive()) {
      interactive = true;
      break;
    }
  }
  if (options.untilInteractive) {
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    std::cout << (interactive ? "interactive after " : "not interactive after ") << frames << " frames, " << ms
              << " ms" << std::endl;
  }
  bool captured = true;
  if (!options.capture.empty()) captured = App::CaptureLastFrame(options.capture, kPhoneWidth / 2, kPhoneHeight / 2);
  // A launch that ended itself with a code (its data cannot be opened) reports that code.
  const int exitCode = Engine::Application::ExitCode();
  runtime.Shutdown();
  backend.Shutdown(runtime);
  Engine::Log::Info("Pyrel stopped after " + std::to_string(frames) + " frames.");
  if (exitCode != 0) return exitCode;
  if (options.untilInteractive && !interactive) return 1;
  return captured ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = Parse(argc, argv);
  if (!options) return 2;
  // A launch builds a few MiB of objects; the reservation also covers a late game's growth.
  Engine::ReserveLargePageHeap(std::size_t{64} << 20);
  Halvex::Vadozu::Pyrel::Art::GameSounds::RegisterAll();
  return options->headless ? RunHeadless(*options) : RunWindowed(*options);
}
