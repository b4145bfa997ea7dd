#include "Engine/Backend/SDL/SdlGpuProbe.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <initializer_list>

namespace Engine {

bool OpenGlDrawsOnProcessor(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  // The dummy and offscreen drivers tell no window system: nothing there draws on a card.
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE) return true;
  if (info.subsystem != SDL_SYSWM_X11) return false;
  Display* display = info.info.x11.display;
  for (const char* extension : {"DRI3", "DRI2", "NV-GLX"}) {
    int opcode = 0, event = 0, error = 0;
    if (XQueryExtension(display, extension, &opcode, &event, &error) == True) return false;
  }
  return true;
}

}  // namespace Engine
