/*
 * Keeps the process-wide settings and requests in one static state; setters and Quit only record
 * values, which other code has to read and act on.
 */
#include "Engine/Core/Application.h"

#include "Engine/Core/Log.h"

namespace Engine {

namespace {
struct ApplicationState {
  int targetFrameRate = -1;
  int vSyncCount = 1;
  bool quitRequested = false;
  int exitCode = 0;
  std::string productName = "Pyrel";
  std::vector<std::string> openedUrls;
};
ApplicationState& State() {
  // Built on first use, so it is ready even for calls made during static initialisation.
  static ApplicationState state;
  return state;
}
}  // namespace

int Application::TargetFrameRate() { return State().targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond; }
int Application::VSyncCount() { return State().vSyncCount; }
void Application::SetVSyncCount(int count) { State().vSyncCount = count; }

const std::string& Application::ProductName() { return State().productName; }
void Application::SetProductName(std::string name) { State().productName = std::move(name); }

void Application::OpenURL(const std::string& url) {
  // Recorded before the event is raised, so handlers already find the address in OpenedURLs.
  State().openedUrls.push_back(url);
  Log::Info("Open URL: " + url);
  URLOpened().Invoke(url);
}
const std::vector<std::string>& Application::OpenedURLs() { return State().openedUrls; }
Event<const std::string&>& Application::URLOpened() {
  // Kept outside ApplicationState, so Reset leaves its subscribers in place.
  static Event<const std::string&> event;
  return event;
}

// Leaves the exit code alone: Quit(3) followed by Quit() still gives 3.
void Application::Quit() { State().quitRequested = true; }
void Application::Quit(int exitCode) {
  State().exitCode = exitCode;
  State().quitRequested = true;
}
int Application::ExitCode() { return State().exitCode; }
bool Application::QuitRequested() { return State().quitRequested; }

void Application::Reset() { State() = ApplicationState{}; }

}  // namespace Engine
