/*
 * Writes the static size that the inline getters return.
 */
#include "Engine/Core/Screen.h"

namespace Engine {

void Screen::SetSize(int width, int height) {
  width_ = width;
  height_ = height;
}

}  // namespace Engine
