// The framework's sample scene host (Development build mode): one scene whose debug panel has a
// tab per package sample and a tab that starts every package. In a window, or headless for a
// number of frames, optionally ending with a capture of the last frame into a PNG.
#include <chrono>
#include <cstdint>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "App/Common/CommandLine.h"
#include "Engine/Backend/Headless/HeadlessBackend.h"
#include "Engine/Backend/SDL/SdlBackend.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Screen.h"
#include "Framework/Sample/Core/SampleHostScene.h"

namespace {

using Halvex::Framework::Core::Example::SampleHostScene;

constexpr int kPhoneWidth = 1080;
constexpr int kPhoneHeight = 1920;

struct Options {
  bool headless = false;
  std::optional<std::int64_t> frames;
  /// Draw the last frame into this PNG (headless).
  std::string capture;
};

constexpr const char* kUsage = "usage: pyrel_samples [--headless] [--frames N] [--capture FILE.png]\n";

std::optional<Options> Parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--frames" && i + 1 < argc) {
      options.frames = App::PositiveWholeNumber(argv[++i]);
      if (!options.frames) {
        std::cerr << "pyrel_samples: --frames needs a positive whole number\n";
        return std::nullopt;
      }
    } else if (arg == "--capture" && i + 1 < argc) {
      options.capture = argv[++i];
    } else {
      std::cerr << kUsage;
      return std::nullopt;
    }
  }
  if (!options.capture.empty()) options.headless = true;
  return options;
}

int RunWindowed(const Options& options) {
  if (!App::HasDisplay()) {
    std::cerr << "pyrel_samples: no display to open a window on; run it with --headless instead\n";
    return 1;
  }
  Engine::SdlBackend backend;
  Engine::RuntimeOptions runtimeOptions;
  runtimeOptions.backend = &backend;
  Engine::Runtime runtime(runtimeOptions);
  SampleHostScene::Register();
  Engine::SceneManager::LoadScene(0);
  try {
    runtime.Run(options.frames);
  } catch (const std::runtime_error&) {
    std::cerr << "pyrel_samples: no display to open a window on; run it with --headless instead\n";
    return 1;
  }
  return Engine::Application::ExitCode();
}

int RunHeadless(const Options& options) {
  Engine::HeadlessBackend backend;
  Engine::RuntimeOptions runtimeOptions;
  runtimeOptions.backend = &backend;
  Engine::Runtime runtime(runtimeOptions);
  Engine::Screen::SetSize(kPhoneWidth, kPhoneHeight);
  SampleHostScene::Register();
  Engine::SceneManager::LoadScene(0);
  const std::int64_t limit = options.frames.value_or(60);
  std::int64_t frames = 0;
  backend.Init(runtime);
  while (!Engine::Application::QuitRequested() && frames < limit) {
    if (frames > 0) std::this_thread::sleep_for(std::chrono::milliseconds(16));
    runtime.Step();
    ++frames;
  }
  bool captured = true;
  if (!options.capture.empty()) captured = App::CaptureLastFrame(options.capture, kPhoneWidth / 2, kPhoneHeight / 2);
  const int exitCode = Engine::Application::ExitCode();
  runtime.Shutdown();
  backend.Shutdown(runtime);
  Engine::Log::Info("Sample host stopped after " + std::to_string(frames) + " frames.");
  if (exitCode != 0) return exitCode;
  return captured ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = Parse(argc, argv);
  if (!options) return 2;
  // The samples store records, cloud copies and files of their own: never in the game's folder.
  SampleHostScene::UseOwnDataFolder();
  return options->headless ? RunHeadless(*options) : RunWindowed(*options);
}
