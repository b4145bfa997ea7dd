// The game executable. Until the window back end exists it boots the engine headless.
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include "Engine/Backend/Headless/HeadlessBackend.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneManager.h"

namespace {

struct Options {
  std::int64_t frames = 60;
};

std::optional<Options> Parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--headless") continue;
    if (arg == "--frames" && i + 1 < argc) {
      char* end = nullptr;
      const long long value = std::strtoll(argv[++i], &end, 10);
      if (end == argv[i] || *end != '\0' || value <= 0) {
        std::cerr << "pyrel: --frames needs a positive whole number\n";
        return std::nullopt;
      }
      options.frames = value;
      continue;
    }
    std::cerr << "usage: pyrel [--headless] [--frames N]\n";
    return std::nullopt;
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = Parse(argc, argv);
  if (!options) return 2;

  Engine::HeadlessBackend backend;
  Engine::RuntimeOptions runtimeOptions;
  runtimeOptions.backend = &backend;
  Engine::Runtime runtime(runtimeOptions);

  Engine::SceneManager::RegisterScene(0, "Scenes/Loading", [](Engine::Scene&) {});
  Engine::SceneManager::LoadScene(0);
  Engine::Application::SetTargetFrameRate(60);
  runtime.Run(options->frames);
  Engine::Log::Info("Pyrel stopped after " + std::to_string(runtime.frameCount()) + " frames.");
  return 0;
}
