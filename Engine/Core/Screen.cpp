#include "Engine/Core/Screen.h"

namespace Engine {

namespace {
// A phone in portrait until a back end says otherwise.
int g_width = 720;
int g_height = 1280;
}  // namespace

int Screen::Width() { return g_width; }
int Screen::Height() { return g_height; }
void Screen::SetSize(int width, int height) {
  g_width = width;
  g_height = height;
}

}  // namespace Engine
