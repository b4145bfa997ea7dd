/*
 * Prepares the launch, then feeds one progress value from the loading work to the screen. Awake
 * starts the services unless the store has a problem, in which case Start reports it.
 * LoaderVersionChecker later starts Loading as a coroutine, which along with that gate writes
 * _percentage, while Update clamps and draws it. The game scene stays held in _async until
 * OnLoadingAnimationComplete releases it.
 */
#include "Game/Loading/LoaderMain.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/ClipEventHandlers.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Framework/Package/Audio/AudioManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Device/DeviceManager.h"
#include "Framework/Package/Error/ErrorManager.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Loading/LoaderVersionChecker.h"
#include "Game/Shell/PQ.h"
#include "Game/UserData/UserDataManager.h"

namespace Halvex::Vadozu::Pyrel::Loading {

namespace {

using Framework::Core::QVR;

constexpr const char* kMusic = "ambient";
constexpr float kMusicFadeIn = 2.0f;
constexpr float kRoutineStart = 0.44f;
constexpr float kRoutineDelay = 0.1f;
// An asynchronous load stops at this progress while its activation is held.
constexpr float kHeldProgress = 0.9f;
// Added once a frame while the load is held, so the bar runs smoothly to its end: from 0.44 it
// takes 12 frames, from 0.85 three.
constexpr float kClimbStep = 0.05f;

}  // namespace

void LoaderMain::ForceFPS(int target) {
  // Vertical sync goes off first, because it would otherwise set the pace in place of the target
  // rate.
  Engine::Application::SetVSyncCount(0);
  Engine::Application::SetTargetFrameRate(target);
}

void LoaderMain::Awake() {
  ForceFPS(60);
  // Every service below reads the store; without it the launch stops at its message (Start).
  storeProblem_ = Engine::PlayerPrefs::OpenProblem();
  // Leaves before the services, the music and the clip event are set up; Start then takes over.
  if (!storeProblem_.empty()) return;
  QVR::Error().Init();
  QVR::Device().Init();
  Framework::Audio::AudioManager& audio = QVR::Audio();
  audio.Init();
  if (Database::DatabaseMain* database = Shell::PQ::Database()) {
    // The clip is registered under its name before PlayBGM asks for that name.
    database->LoadBGM(kMusic);
    audio.PlayBGM(kMusic, kMusicFadeIn);
  } else {
    Engine::Log::Warning("LoaderMain: the scene has no DatabaseMain, so the music cannot be registered");
  }
  // Clip events reach the handlers of the object whose animator plays them.
  Engine::GameObject& events = loadingAnimator ? loadingAnimator->gameObject() : gameObject();
  // The subscription is kept in a member because the handler captures this and must not outlive
  // the component.
  completeEvent_ = Engine::ClipEventHandlers::For(events).Add(COMPLETE_EVENT, [this] { OnLoadingAnimationComplete(); });
}

void LoaderMain::Start() {
  // Reported here and not in Awake, since the gate looks up its own references in its Awake.
  if (storeProblem_.empty()) return;
  if (LoaderVersionChecker* gate = GetComponent<LoaderVersionChecker>()) {
    gate->ShowStoreFailure(storeProblem_);
  } else {
    Engine::Log::Error("The game cannot start: its saved data cannot be opened. " + storeProblem_);
    Engine::Application::Quit(LoaderVersionChecker::STORE_FAILURE_EXIT_CODE);
  }
}

void LoaderMain::Update() {
  // A NaN would pass every later comparison untouched and freeze the routine.
  _percentage = std::isnan(_percentage) ? 0.0f : std::clamp(_percentage, 0.0f, 1.0f);
  if (loadingBar) loadingBar->SetValue(_percentage);
  // Rounds to the nearest percent, so 0.446 shows 45. The starting shownPercent_ of -1 makes the
  // first frame write its label even at 0.
  const long whole = std::lround(_percentage * 100.0f);
  // The text is only rebuilt when the whole percent changes.
  if (loadingInfo && whole != shownPercent_) {
    loadingInfo->SetText(std::string(LOADING_PREFIX) + std::to_string(whole) + " %");
    shownPercent_ = whole;
  }
}

Engine::Routine LoaderMain::Loading() {
  _percentage = kRoutineStart;
  co_await Engine::WaitForSeconds(kRoutineDelay);

  Database::DatabaseMain* database = Shell::PQ::Database();
  if (database == nullptr) throw std::logic_error("LoaderMain: the loading scene has no DatabaseMain to load");
  database->LoadDatabase();
  database->LoadAudio();
  UserData::UserDataManager::CheckData();
  // Set only once tables, audio and save are all through; an exception in any of them skips this
  // and the scene load.
  Database::DatabaseMain::isLoaded = true;

  _async = Engine::SceneManager::LoadSceneAsync(GAME_SCENE);
  // Held at once, before the first wait, so the game scene cannot appear ahead of the closing
  // animation.
  _async->SetAllowSceneActivation(false);
  while (true) {
    co_await Engine::NextFrame();
    if (_async->isDone()) co_return;
    // Tested a frame after the last step, which lets Update draw the full bar before it is hidden.
    if (_percentage >= 1.0f) {
      if (loadingBar) loadingBar->gameObject().SetActive(false);
      if (loadingAnimator) {
        loadingAnimator->SetBool(LOADED_PARAMETER, true);
      } else {
        // Without the animation there is no closing event to wait for.
        OnLoadingAnimationComplete();
      }
      co_return;
    }
    const float progress = _async->progress();
    if (progress >= kHeldProgress) {
      _percentage += kClimbStep;
    } else if (progress > kRoutineStart) {
      // Progress of 0.44 or less is ignored, so the bar does not fall back below the routine's
      // starting value.
      _percentage = progress;
    }
  }
}

void LoaderMain::OnLoadingAnimationComplete() {
  // An event that comes before the scene load was requested finds no operation and does nothing.
  if (_async) _async->SetAllowSceneActivation(true);
}

}  // namespace Halvex::Vadozu::Pyrel::Loading
