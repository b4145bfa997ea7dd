// The floor of the windowed benchmark: a window of the game's size and flags on SDL's default
// renderer, cleared and presented 60 times a second until it is told to stop.
#include <SDL.h>
#include <signal.h>

#include <atomic>
#include <cstdio>

namespace {
std::atomic<bool> g_stop{false};
void Stop(int) { g_stop = true; }
}  // namespace

int main() {
  signal(SIGTERM, Stop);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window == nullptr) return 1;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (renderer == nullptr) return 1;
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  const bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  std::printf("floor renderer %s\n", info.name);
  std::fflush(stdout);
  long long frames = 0;
  while (!g_stop) {
    const Uint64 start = SDL_GetTicks64();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
      if (event.type == SDL_QUIT) g_stop = true;
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    ++frames;
    const Uint64 spent = SDL_GetTicks64() - start;
    if (!vsync && spent < 16) SDL_Delay(static_cast<Uint32>(16 - spent));
  }
  std::printf("floor stopped after %lld frames\n", frames);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
