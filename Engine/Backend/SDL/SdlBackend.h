#pragma once
// The desktop back end: a resizable window at a phone's portrait aspect that shows the retained
// scene each frame, with the mouse as finger 0, Escape as the back key, and the window's close,
// focus and minimise turned into the engine's quit, focus and pause notifications. Sound is
// SdlAudioDevice's, fed from Present. Screen's size follows the window's drawable size. A frame
// whose picture equals the one on screen is not drawn again, and of one that differs only the
// parts that changed are; a screen that stands still is looked at 20 times a second until input
// or a change comes. Without a graphics card the window is drawn in software into its own pixels
// and only the changed parts go to the display.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Core/Backend.h"
#include "Engine/Core/Math.h"

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace Engine {

class SdlAudioDevice;
class SdlSceneDrawer;
class SdlWindowSurface;

struct SdlBackendOptions {
  int width = 540;
  int height = 960;
  std::string title = "Pyrel";
  /// Present waits for the display's refresh.
  bool vsync = true;
  /// Opens the sound device at Init (silence, with one log line, when none opens).
  bool audio = true;
};

class SdlBackend final : public IBackend {
 public:
  explicit SdlBackend(SdlBackendOptions options = {});
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  /// Opens the window and its renderer; throws std::runtime_error when SDL has no display.
  void Init(Runtime& runtime) override;
  bool PollEvents(Runtime& runtime) override;
  void Present(Runtime& runtime) override;
  void Shutdown(Runtime& runtime) override;
  bool PacesFrames() const override { return vsyncActive_; }
  /// Frames in a row whose picture equalled the one on screen.
  int stillFrames() const { return stillFrames_; }

  bool initialised() const { return window_ != nullptr; }
  SDL_Window* window() const { return window_; }
  /// The window is drawn in software into its own pixels (no graphics card to draw with).
  bool drawsIntoWindowPixels() const { return surface_ != nullptr; }
  /// The window was closed (or the platform asked to quit).
  bool closeRequested() const { return closeRequested_; }
  /// The audio device, or null when audio is off or was never opened.
  SdlAudioDevice* audio() const { return audio_.get(); }

 private:
  void Handle(const SDL_Event& event, Runtime& runtime);
  void Close();
  void SyncScreenSize();
  void ReopenSurface();
  Vector2 ToScreen(int windowX, int windowY) const;

  /// A still screen is shown again after this long, in case the window system lost it unsaid.
  static constexpr std::uint64_t kStillRefreshMs = 1000;
  /// After this many still frames a frame waits this long more for input (20 frames a second
  /// where the game asks for 60).
  static constexpr int kStillFramesBeforeIdle = 30;
  static constexpr int kIdleWaitMs = 33;
  static constexpr int kDisplayFrameMs = 16;

  SdlBackendOptions options_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlSceneDrawer> drawer_;
  std::unique_ptr<SdlAudioDevice> audio_;
  /// Set where the window is drawn in software into its own pixels; null where a renderer with a
  /// graphics card draws it.
  std::unique_ptr<SdlWindowSurface> surface_;
  bool closeRequested_ = false;
  bool vsyncActive_ = false;
  bool minimised_ = false;
  bool mouseHeld_ = false;
  bool sdlStarted_ = false;
  int drawableWidth_ = 0;
  int drawableHeight_ = 0;
  /// The signature of the picture on screen, none when it must be drawn again.
  std::optional<std::uint64_t> shownSignature_;
  std::uint64_t shownAt_ = 0;
  int stillFrames_ = 0;
};

}  // namespace Engine
