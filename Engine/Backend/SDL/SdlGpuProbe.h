#pragma once
// Whether OpenGL in a window would draw on the processor (a virtual display, a remote one, a
// machine without a graphics card): there SDL's own software renderer, which redraws only what
// changed and sends only that to the display, costs a fraction of a software rasteriser's frame.
// Asked of the display server, so that no OpenGL driver is loaded to find out.
struct SDL_Window;

namespace Engine {

/// True when `window`'s display offers no direct rendering to a graphics card (an X server
/// without DRI2, DRI3 or the NVIDIA GLX extension, or a driver that shows no window at all).
/// False where it cannot tell (other window systems): an accelerated renderer is tried there.
bool OpenGlDrawsOnProcessor(SDL_Window* window);

}  // namespace Engine
