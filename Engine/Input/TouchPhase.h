#pragma once

namespace Engine {

/// Where a touch stands in this frame. Began, Ended and Canceled last exactly one frame.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

}  // namespace Engine
