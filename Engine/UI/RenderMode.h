#pragma once

namespace Engine {

/// How a canvas is placed: over the whole screen in pixels, or in the world as a flat object.
enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

}  // namespace Engine
