/*
 * Drives the SDL back end through a real Runtime on SDL's dummy video driver, with a clock the
 * fixture advances by hand. Most tests push made-up events into SDL's queue, run a frame and read
 * the outcome from engine-wide state such as Input and Application, or from a behaviour's
 * callbacks. The last one compares the window's pixels with a full redraw. The back end is
 * initialised after its Runtime exists and shut down before that Runtime is destroyed, also where
 * a test replaces the Runtime midway.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Backend/SDL/SdlBackend.h"
#include "Engine/Backend/SDL/SdlSceneDrawer.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Screen.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

namespace {

using Engine::Input;
using Engine::KeyCode;
using Engine::TouchPhase;
using Engine::Vector2;

// Width and height differ, so mixing them up would fail the size checks.
constexpr int kWidth = 270;
constexpr int kHeight = 480;

// Records the platform notifications the back end turns window events into.
class NotificationRecorder final : public Engine::Behaviour {
 public:
  // Kept in order of arrival and with repeats, so a test can check the sequence as well as the
  // absence of duplicates.
  std::vector<std::string> seen;

 protected:
  void OnApplicationFocus(bool focused) override { seen.push_back(focused ? "focus" : "blur"); }
  void OnApplicationPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
};

class SdlBackendTest : public ::testing::Test {
 protected:
  SdlBackendTest() {
    // Members are constructed before this body runs, so backend_ already exists; what matters is
    // that both driver names are set before Init is called.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Engine::Log::SetConsoleEnabled(false);
    // Application state is static and outlives a test. Without the reset, a quit requested by an
    // earlier test could carry over into this one.
    Engine::Application::Reset();
    Engine::RuntimeOptions options;
    options.clock = &clock_;
    options.backend = &backend_;
    runtime_ = std::make_unique<Engine::Runtime>(options);
    backend_.Init(*runtime_);
  }
  ~SdlBackendTest() override {
    // Shutdown takes the Runtime by reference, so it has to come before the reset.
    backend_.Shutdown(*runtime_);
    runtime_.reset();
  }

  void Step() {
    // The clock moves before the step, so the frame sees a sixtieth of a second pass.
    clock_.Advance(1.0 / 60.0);
    runtime_->Step();
  }

  // SDL copies the event into its queue, so passing the address of the parameter is enough. A
  // result of 1 means queued; 0 means a filter dropped it. A failed assertion returns from this
  // helper only, and the test body carries on.
  static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
  static SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    // SDL_Event is a union, and motion and button events lay out their coordinates differently, so
    // the member matching the type has to be filled. The motion state reports the left button as
    // held, which makes the movement a drag.
    if (type == SDL_MOUSEMOTION) {
      event.motion.x = x;
      event.motion.y = y;
      event.motion.state = SDL_BUTTON_LMASK;
    } else {
      event.button.button = SDL_BUTTON_LEFT;
      event.button.x = x;
      event.button.y = y;
    }
    return event;
  }
  static SDL_Event Key(Uint32 type, SDL_Keycode key) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    return event;
  }
  static SDL_Event Window(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
  }

  // The Runtime receives raw pointers to the clock and the back end. Members are destroyed in
  // reverse order, so runtime_ has to stay declared after both.
  Engine::SteppedClock clock_;
  Engine::SdlBackend backend_{Engine::SdlBackendOptions{kWidth, kHeight, "Test", false, false}};
  std::unique_ptr<Engine::Runtime> runtime_;
};

TEST_F(SdlBackendTest, WindowSizeBecomesTheScreenSize) {
  ASSERT_TRUE(backend_.initialised());
  EXPECT_EQ(Engine::Screen::Width(), kWidth);
  EXPECT_EQ(Engine::Screen::Height(), kHeight);
  EXPECT_FALSE(backend_.PacesFrames()) << "vsync was not asked for";
}

TEST_F(SdlBackendTest, MouseBecomesATouchWithPhasesFromTheBottomLeft) {
  struct Frame {
    const char* what;
    std::vector<SDL_Event> events;
    int touches;
    TouchPhase phase;
    Vector2 position;
  };
  // SDL counts y down from the top while touches count up from the bottom, so a press at 200 is
  // expected at 480 - 200 = 280. A frame without events keeps the touch as Stationary at its last
  // place, and a release is still reported for one frame as Ended before the count drops to zero.
  const std::vector<Frame> frames = {
      {"press", {Mouse(SDL_MOUSEBUTTONDOWN, 100, 200)}, 1, TouchPhase::Began, {100, kHeight - 200}},
      {"drag", {Mouse(SDL_MOUSEMOTION, 120, 250)}, 1, TouchPhase::Moved, {120, kHeight - 250}},
      {"hold", {}, 1, TouchPhase::Stationary, {120, kHeight - 250}},
      {"release", {Mouse(SDL_MOUSEBUTTONUP, 130, 260)}, 1, TouchPhase::Ended, {130, kHeight - 260}},
      {"gone", {}, 0, TouchPhase::Ended, {}},
  };
  // One frame without input first, so the press arrives in a loop that is already running.
  Step();
  for (const Frame& frame : frames) {
    for (const SDL_Event& event : frame.events) Push(event);
    Step();
    ASSERT_EQ(Input::TouchCount(), frame.touches) << frame.what;
    // With no touches there is no index 0 to read, so the phase and position in the last row are
    // placeholders.
    if (frame.touches == 0) continue;
    const Engine::Touch& touch = Input::GetTouch(0);
    EXPECT_EQ(touch.fingerId, 0) << frame.what;
    EXPECT_EQ(touch.phase, frame.phase) << frame.what;
    EXPECT_FLOAT_EQ(touch.position.x, frame.position.x) << frame.what;
    EXPECT_FLOAT_EQ(touch.position.y, frame.position.y) << frame.what;
  }
}

TEST_F(SdlBackendTest, EscapeIsTheBackKey) {
  Step();
  Push(Key(SDL_KEYDOWN, SDLK_ESCAPE));
  Step();
  // On the frame of the press both the edge and the held state are true. On the frame of the
  // release the key already counts as not held.
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  Push(Key(SDL_KEYUP, SDLK_ESCAPE));
  Step();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST_F(SdlBackendTest, ClosingTheWindowEndsTheLoopAfterThatFrame) {
  struct CloseCase {
    const char* what;
    SDL_Event event;
  };
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  for (const CloseCase& c : {CloseCase{"window close", Window(SDL_WINDOWEVENT_CLOSE)}, CloseCase{"quit", quit}}) {
    SCOPED_TRACE(c.what);
    Engine::Application::Reset();
    Engine::RuntimeOptions options;
    options.clock = &clock_;
    options.backend = &backend_;
    // The back end is detached from the old Runtime before that is dropped. The explicit reset
    // matters as well: assignment alone would construct the new Runtime while the old one was
    // still alive.
    backend_.Shutdown(*runtime_);
    runtime_.reset();
    runtime_ = std::make_unique<Engine::Runtime>(options);
    backend_.Init(*runtime_);
    // Creating a window can queue events of its own. Clearing them leaves the pushed event as the
    // only one the loop sees.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    Push(c.event);
    runtime_->Run(50);
    // Run was given 50, so a count of 1 shows that the request ended the loop, and that the frame
    // which received it was still completed.
    EXPECT_EQ(runtime_->frameCount(), 1);
    EXPECT_TRUE(backend_.closeRequested());
    EXPECT_TRUE(Engine::Application::QuitRequested());
  }
}

TEST_F(SdlBackendTest, FocusAndMinimiseBecomeFocusAndPauseNotifications) {
  auto& recorder = Engine::GameObject::Create("Recorder").AddComponent<NotificationRecorder>();
  Step();
  Step();
  // Drops whatever was reported during the first two frames, leaving only the effects of the
  // events below.
  recorder.seen.clear();
  // The window is minimised twice on purpose: five events have to give four notifications, as a
  // window already paused must not report another pause. All five arrive in one frame and must
  // keep their order.
  for (Uint8 what : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_MINIMIZED,
                     SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}) {
    Push(Window(what));
  }
  Step();
  EXPECT_EQ(recorder.seen, (std::vector<std::string>{"blur", "focus", "pause", "resume"}));
}

// Without a graphics card the window is drawn into its own pixels, only where a frame changed.
// Those pixels equal the frame drawn whole, frame after frame, and again after a resize gave the
// window new ones.
TEST_F(SdlBackendTest, TheWindowsOwnPixelsHoldEachFrameAsDrawnWholeAlsoAfterAResize) {
  ASSERT_TRUE(backend_.drawsIntoWindowPixels()) << "the dummy display has no graphics card";
  auto& eye = Engine::GameObject::Create("Camera");
  eye.transform().SetPosition({0.0f, 0.0f, -10.0f});
  eye.AddComponent<Engine::Camera>().SetOrthographicSize(5.0f);
  auto sprite = std::make_shared<Engine::Sprite>();
  sprite->size = {100.0f, 100.0f};
  auto& square = Engine::GameObject::Create("Square").AddComponent<Engine::SpriteRenderer>(sprite);
  square.SetColor(Engine::Color::Red());
  auto& canvas = Engine::GameObject::Create("Overlay").AddComponent<Engine::Canvas>();
  auto& counter = Engine::RectTransform::Of(Engine::GameObject::Create("Counter", &canvas.transform()));
  counter.SetAnchorMin({0.5f, 0.5f});
  counter.SetAnchorMax({0.5f, 0.5f});
  counter.SetSizeDelta({120.0f, 40.0f});
  auto& label = counter.gameObject().AddComponent<Engine::Text>();
  label.SetColor(Engine::Color::White());
  label.SetFontSize(16);

  // A drawer separate from the back end's, so the reference picture does not depend on what the
  // window has drawn so far.
  Engine::SdlSceneDrawer wholeDrawer;
  const auto compare = [&](int frame) {
    // Fetched again on each call because a resize invalidates the old surface. It belongs to the
    // window and is not freed here, unlike the reference surface.
    SDL_Surface* shown = SDL_GetWindowSurface(backend_.window());
    ASSERT_NE(shown, nullptr) << SDL_GetError();
    ASSERT_EQ(shown->w, Engine::Screen::Width());
    ASSERT_EQ(shown->h, Engine::Screen::Height());
    // In the window's own pixel format: blending rounds a little differently in another.
    SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, shown->w, shown->h, 32, shown->format->format);
    ASSERT_NE(whole, nullptr) << SDL_GetError();
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(whole);
    wholeDrawer.Draw(renderer, shown->w, shown->h);
    // SDL may batch drawing commands, so without the flush the surface could be read before they
    // have reached its pixels.
    SDL_RenderFlush(renderer);
    int differing = 0;
    // Stops at the first differing pixel, so a bad frame gives one message instead of thousands.
    for (int y = 0; y < shown->h && differing == 0; ++y) {
      // Pitch is the row length in bytes and may exceed the visible width. Dividing by 4 turns it
      // into a step in 32-bit pixels.
      const auto* a = static_cast<const Uint32*>(shown->pixels) + y * shown->pitch / 4;
      const auto* b = static_cast<const Uint32*>(whole->pixels) + y * whole->pitch / 4;
      for (int x = 0; x < shown->w; ++x) {
        // The window's pixels carry no alpha.
        if ((a[x] & 0xffffffu) != (b[x] & 0xffffffu)) {
          ADD_FAILURE() << "frame " << frame << " differs at " << x << "," << y << ": " << std::hex << a[x]
                        << " in the window, " << b[x] << " drawn whole";
          ++differing;
          break;
        }
      }
    }
    // The order counts: the drawer lets go first, then the renderer is destroyed, and last the
    // surface it draws into.
    wholeDrawer.Release();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(whole);
  };

  for (int frame = 0; frame < 12; ++frame) {
    // Six frames run before the resize and six from it onwards. One side grows and the other
    // shrinks, giving 330 by 400.
    if (frame == 6) SDL_SetWindowSize(backend_.window(), kWidth + 60, kHeight - 80);
    square.transform().SetPosition({-2.0f + 0.4f * static_cast<float>(frame), 0.5f * static_cast<float>(frame % 3), 0.0f});
    // The number changes every second frame (10, 10, 11, 11 and so on) while the square moves in
    // each one, so some frames change only the square and others change both.
    label.SetText(std::to_string(10 + frame / 2));
    Step();
    compare(frame);
    // A failed assertion inside compare leaves only the lambda, so the loop has to check for
    // failure itself.
    if (HasFailure()) break;
  }
  EXPECT_EQ(Engine::Screen::Width(), kWidth + 60) << "the resize reached the screen";
  EXPECT_EQ(Engine::Screen::Height(), kHeight - 80);
}

}  // namespace
