#pragma once
// The back end without a window: nothing is drawn, input comes only from what tests and bots
// inject, and the app closes when asked to.
#include <cstdint>

#include "Engine/Core/Backend.h"

namespace Engine {

class HeadlessBackend final : public IBackend {
 public:
  void Init(Runtime& runtime) override;
  bool PollEvents(Runtime& runtime) override;
  void Present(Runtime& runtime) override;
  void Shutdown(Runtime& runtime) override;

  /// Acts as a window close: the loop ends after the current frame.
  void RequestClose() { closeRequested_ = true; }
  std::int64_t presentedFrames() const { return presented_; }
  bool initialised() const { return initialised_; }

 private:
  bool closeRequested_ = false;
  bool initialised_ = false;
  std::int64_t presented_ = 0;
};

}  // namespace Engine
