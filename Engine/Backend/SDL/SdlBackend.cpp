#include "Engine/Backend/SDL/SdlBackend.h"

#include <SDL.h>

#include <stdexcept>
#include <string_view>

#include "Engine/Backend/SDL/SdlAudioDevice.h"
#include "Engine/Backend/SDL/SdlGpuProbe.h"
#include "Engine/Backend/SDL/SdlSceneDrawer.h"
#include "Engine/Backend/SDL/SdlWindowSurface.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/InputEvent.h"
#include "Engine/UI/Utf8.h"

namespace Engine {

namespace {
void Post(const InputEvent& event) { Input::Post(event, Time::FrameCount()); }

KeyCode ToKeyCode(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return KeyCode::Escape;
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KeyCode::Return;
    default:
      return KeyCode::None;
  }
}
}  // namespace

SdlBackend::SdlBackend(SdlBackendOptions options)
    : options_(std::move(options)), drawer_(std::make_unique<SdlSceneDrawer>()) {}

SdlBackend::~SdlBackend() { Close(); }

void SdlBackend::Init(Runtime& /*runtime*/) {
  if (window_ != nullptr) return;
  closeRequested_ = false;
  minimised_ = false;
  mouseHeld_ = false;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    throw std::runtime_error(std::string("SDL video did not start: ") + SDL_GetError());
  }
  sdlStarted_ = true;
  window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                             options_.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_ == nullptr) throw std::runtime_error(std::string("The window could not be opened: ") + SDL_GetError());
  if (!OpenGlDrawsOnProcessor(window_)) {
    Uint32 flags = SDL_RENDERER_ACCELERATED;
    if (options_.vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
    renderer_ = SDL_CreateRenderer(window_, -1, flags);
  }
  if (renderer_ == nullptr) {
    // No graphics card to draw with (a virtual display, a dummy driver): the window's own pixels,
    // drawn in software where they changed.
    surface_ = std::make_unique<SdlWindowSurface>();
    if (!surface_->Open(window_)) {
      throw std::runtime_error(std::string("No renderer for the window: ") + SDL_GetError());
    }
    renderer_ = surface_->renderer();
  }
  SDL_RendererInfo info{};
  const bool described = SDL_GetRendererInfo(renderer_, &info) == 0;
  vsyncActive_ = options_.vsync && described && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  Log::Info(std::string("The window is drawn by SDL's ") + (described && info.name != nullptr ? info.name : "unknown") +
            " renderer" + (surface_ ? " into its own pixels" : ""));
  SyncScreenSize();
  // Keyboard text reaches the focused text field as SDL_TEXTINPUT events.
  SDL_StartTextInput();
  // Input keeps its state per runtime and takes it up at its first use; taking it up now means
  // that events posted for the very first frame count in that frame.
  Input::Reset();
  if (options_.audio) {
    audio_ = std::make_unique<SdlAudioDevice>();
    audio_->Open();
  }
}

void SdlBackend::SyncScreenSize() {
  int width = 0, height = 0;
  if (renderer_ == nullptr || SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) {
    SDL_GetWindowSize(window_, &width, &height);
  }
  drawableWidth_ = width;
  drawableHeight_ = height;
  Screen::SetSize(width, height);
}

Vector2 SdlBackend::ToScreen(int windowX, int windowY) const {
  // Window coordinates are points from the top-left; the engine counts drawable pixels from
  // the bottom-left, and on a high-density display a point is several pixels.
  int windowWidth = 0, windowHeight = 0;
  SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  const float sx = windowWidth > 0 ? static_cast<float>(drawableWidth_) / static_cast<float>(windowWidth) : 1.0f;
  const float sy = windowHeight > 0 ? static_cast<float>(drawableHeight_) / static_cast<float>(windowHeight) : 1.0f;
  return {static_cast<float>(windowX) * sx, static_cast<float>(drawableHeight_) - static_cast<float>(windowY) * sy};
}

bool SdlBackend::PollEvents(Runtime& runtime) {
  if (window_ == nullptr) return !closeRequested_;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) Handle(event, runtime);
  return !closeRequested_;
}

void SdlBackend::Handle(const SDL_Event& event, Runtime& runtime) {
  switch (event.type) {
    case SDL_QUIT:
      closeRequested_ = true;
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          closeRequested_ = true;
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          runtime.SendApplicationFocus(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          runtime.SendApplicationFocus(false);
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          if (!minimised_) {
            minimised_ = true;
            runtime.SendApplicationPause(true);
          }
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
          if (minimised_) {
            minimised_ = false;
            runtime.SendApplicationPause(false);
          }
          shownSignature_.reset();
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
          if (surface_) ReopenSurface();
          SyncScreenSize();
          shownSignature_.reset();
          break;
        case SDL_WINDOWEVENT_EXPOSED:
          // The window system lost what the window showed.
          shownSignature_.reset();
          break;
        default:
          break;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT && !mouseHeld_) {
        mouseHeld_ = true;
        Post(InputEvent::MouseDown(ToScreen(event.button.x, event.button.y)));
      }
      break;
    case SDL_MOUSEMOTION:
      Post(InputEvent::MouseMove(ToScreen(event.motion.x, event.motion.y)));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT && mouseHeld_) {
        mouseHeld_ = false;
        Post(InputEvent::MouseUp(ToScreen(event.button.x, event.button.y)));
      }
      break;
    case SDL_TEXTINPUT: {
      // Typed text arrives as UTF-8, already composed by the system's input method.
      const std::string_view text(event.text.text);
      for (std::size_t at = 0, length = 0; at < text.size(); at += length) {
        const char32_t character = Utf8::Decode(text, at, length);
        if (character != Utf8::kInvalid) Post(InputEvent::Text(character));
      }
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const KeyCode key = ToKeyCode(event.key.keysym.sym);
      if (key == KeyCode::None || event.key.repeat != 0) break;
      Post(event.type == SDL_KEYDOWN ? InputEvent::KeyDown(key) : InputEvent::KeyUp(key));
      break;
    }
    default:
      break;
  }
}

void SdlBackend::Present(Runtime& /*runtime*/) {
  if (renderer_ == nullptr) return;
  if (audio_) audio_->Update();
  if (minimised_) return;
  const std::uint64_t signature = drawer_->Record(renderer_, drawableWidth_, drawableHeight_);
  const Uint64 now = SDL_GetTicks64();
  // A picture like the one on screen is neither drawn nor presented: a still screen costs the
  // scene's walk only. Once a second it is shown again all the same.
  if (shownSignature_ == signature && now - shownAt_ < kStillRefreshMs) {
    ++stillFrames_;
    // A screen that has stood still for a while is looked at less often, and so is one whose
    // frames no longer wait for the display; input ends the wait at once and stays queued.
    if (stillFrames_ >= kStillFramesBeforeIdle) {
      SDL_WaitEventTimeout(nullptr, kIdleWaitMs);
    } else if (vsyncActive_) {
      SDL_WaitEventTimeout(nullptr, kDisplayFrameMs);
    }
    return;
  }
  if (surface_) {
    // The same picture again (the once-a-second showing) or one the display lost is handed over
    // whole; otherwise only what was drawn again.
    if (shownSignature_ == signature || !shownSignature_) surface_->ShowWholeNext();
    surface_->Show(drawer_->DrawChanges());
  } else {
    drawer_->SubmitChanges();
    SDL_RenderPresent(renderer_);
  }
  shownSignature_ = signature;
  shownAt_ = now;
  stillFrames_ = 0;
}


void SdlBackend::ReopenSurface() {
  // A resized window has new pixels; the renderer drawing into the old ones and its textures go.
  drawer_->Release();
  renderer_ = nullptr;
  if (!surface_->Open(window_)) {
    Log::Error(std::string("The resized window has no pixels to draw into: ") + SDL_GetError());
    return;
  }
  renderer_ = surface_->renderer();
}

void SdlBackend::Shutdown(Runtime& /*runtime*/) { Close(); }

void SdlBackend::Close() {
  drawer_->Release();
  audio_.reset();
  if (surface_) {
    surface_.reset();
  } else if (renderer_ != nullptr) {
    SDL_DestroyRenderer(renderer_);
  }
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  renderer_ = nullptr;
  window_ = nullptr;
  vsyncActive_ = false;
  shownSignature_.reset();
  stillFrames_ = 0;
  if (sdlStarted_) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    sdlStarted_ = false;
  }
}

}  // namespace Engine
