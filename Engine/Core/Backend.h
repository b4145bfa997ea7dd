#pragma once

namespace Engine {

class Runtime;

/// What a platform back end does for the frame loop: start, feed input, present, stop.
class IBackend {
 public:
  virtual ~IBackend() = default;
  virtual void Init(Runtime& runtime) = 0;
  /// Pumps platform events into the engine; false when the platform asks the app to close.
  virtual bool PollEvents(Runtime& runtime) = 0;
  virtual void Present(Runtime& runtime) = 0;
  virtual void Shutdown(Runtime& runtime) = 0;
  /// True when presenting already waits for the display, so the loop need not sleep.
  virtual bool PacesFrames() const { return false; }
};

}  // namespace Engine
