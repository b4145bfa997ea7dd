/*
 * Plays a lesson's script step by step and records progress in the saved tutorial map, where false
 * means triggered and true means completed. StartTutorial copies the script, prepares the scene
 * and enters NextStep, which hands the current content to ExecuteStep. Some steps advance at once;
 * dialogue, taps, waits and the dialogue height leave it to a routine, the dialoguer or Update to
 * call NextStep again. Past the last step HasCompleteTutorial saves, chains the next lesson or
 * lets queued popups out. The onProgress flag keeps a second lesson from starting over a running
 * one.
 */
#include "Game/Tutorial/TutorialMain.h"

#include <algorithm>
#include <optional>
#include <string>

#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Animation.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Scheduler/SchedulerManager.h"
#include "Game/Analytics/AnalyticsMain.h"
#include "Game/Camera/CameraPagination.h"
#include "Game/Camera/CameraRaycaster.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Mission/MissionManager.h"
#include "Game/Room/RoomMain.h"
#include "Game/Room/RoomUI.h"
#include "Game/Room/RoomUpgrader.h"
#include "Game/Shell/PQ.h"
#include "Game/Shell/PyrelDebug.h"
#include "Game/Tutorial/TutorialArgument.h"
#include "Game/Tutorial/TutorialDialoguer.h"
#include "Game/Tutorial/TutorialSpotlight.h"
#include "Game/UI/Page/UIPageMain.h"
#include "Game/UI/Page/UIPageRoomMain.h"
#include "Game/UI/Page/UIPageTenantMain.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UI/UIHeader.h"
#include "Game/UI/UIMain.h"
#include "Game/UserData/UserDataManager.h"
#include "Game/Vorn/VornMain.h"
#include "Game/Vorn/VornModifier.h"

namespace Halvex::Vadozu::Pyrel::Tutorial {

namespace {

using Shell::PQ;
using UserData::UserDataManager;

// Derived from the name table, so a new marker needs its name there as well; with the nine names
// listed, the valid keys are 0 to 8.
constexpr int kMarkerCount = static_cast<int>(EnumMemberNames(TutorialMarker{}).size());
constexpr const char* UPPER_AREA_NAME = "Upper Area";

int Key(TutorialMarker marker) { return static_cast<int>(marker); }

// A key outside the name table, such as 12, is printed as its number instead of indexing past the
// array.
std::string MarkerName(TutorialMarker marker) {
  const int key = Key(marker);
  return key >= 0 && key < kMarkerCount ? std::string(EnumMemberNames(TutorialMarker{})[key]) : std::to_string(key);
}

void TrackFunnel(const std::string& name) {
  if (Analytics::AnalyticsMain* analytics = PQ::Analytics()) analytics->TrackFunnel(name);
}

// An entry holding false is a lesson triggered but not finished. Keys are not compared with the
// number of scripts here, unlike in FirstMarked.
bool HasMarked() {
  return std::ranges::any_of(UserDataManager::data.tutorial, [](const auto& entry) { return !entry.second; });
}

// Without a database the enum's size bounds the search in FirstMarked.
int LessonCount() {
  const Database::DatabaseMain* database = PQ::Database();
  return database != nullptr ? static_cast<int>(database->tutorials().size()) : kMarkerCount;
}

// The first lesson with a script that is stored as triggered but not completed.
std::optional<TutorialMarker> FirstMarked() {
  // Keys are tried in ascending order, so the enum's values also set the priority: with 0
  // completed and both 3 and 7 pending, 3 is returned.
  const int lessons = LessonCount();
  for (int marker = 0; marker < lessons; ++marker) {
    const auto found = UserDataManager::data.tutorial.find(marker);
    if (found != UserDataManager::data.tutorial.end() && !found->second) return static_cast<TutorialMarker>(marker);
  }
  return std::nullopt;
}

void SetScale(Engine::RectTransform* rect, float scale) {
  if (rect != nullptr) rect->transform().SetLocalScale({scale, scale, 1.0f});
}

// Back to the room page at its normal height with the single-level upgrade selected.
void ResetPanel() {
  UI::Page::UIPageMain* panel = PQ::UI::Page::Main();
  // The page and the selector are touched only when they are off their first entry, while the
  // panel size is requested on each call.
  if (panel != nullptr && panel->index() != 0) panel->OnClickPageButton(0);
  UI::Page::UIPageRoomMain* rooms = PQ::UI::Page::Room();
  if (rooms != nullptr && rooms->upgradeIndex() != 0) rooms->ForceUpgradeSelectorIndex(0);
  if (panel != nullptr) panel->RefreshPanelTargetSize(static_cast<int>(UI::Page::PanelState::Normal));
}

// Searches building by building, slots 0 to 4 in each, and skips slots without a room. Returns
// null when there is no complex or no room is accepted, so callers must check the result.
template <class F>
Room::RoomMain* FirstRoom(F&& accepts) {
  const Vorn::VornMain* complex = PQ::Vorn::Main();
  if (complex == nullptr) return nullptr;
  for (const auto& [building, attribute] : complex->buildings) {
    for (int slot = 0; slot < 5; ++slot) {
      Room::RoomMain* room = complex->GetRoom(building, slot);
      if (room != nullptr && accepts(*room)) return room;
    }
  }
  return nullptr;
}

}  // namespace

// --- The saved markers ---------------------------------------------------------------------

bool TutorialMain::IsCompleteTutorial(TutorialMarker marker) {
  const auto found = UserDataManager::data.tutorial.find(Key(marker));
  return found != UserDataManager::data.tutorial.end() && found->second;
}

void TutorialMain::AddMarker(TutorialMarker marker) {
  // An entry that exists is left alone whatever its value; writing false over it would turn a
  // completed lesson back into a pending one.
  if (UserDataManager::data.tutorial.contains(Key(marker))) return;
  UserDataManager::data.tutorial[Key(marker)] = false;
  UserDataManager::Save(false);
}

bool TutorialMain::ExecuteMarkedTutorial() {
  // The result tells whether a marker is pending, not whether a lesson began: StartTutorial can
  // still decline, for example while another lesson runs.
  if (!HasMarked()) return false;
  if (const std::optional<TutorialMarker> marked = FirstMarked()) StartTutorial(*marked);
  return true;
}

// --- Running a lesson ----------------------------------------------------------------------

void TutorialMain::Awake() {
  // The scene's overlay colour is taken before any step can change it, because ShowOverlay steps
  // and ShowMainComponent restore this value. Without an image it stays white.
  if (const Engine::GameObject* dim = overlay.Get()) {
    if (const Engine::Image* image = dim->GetComponent<Engine::Image>()) _overlayDefault = image->color();
  }
}

void TutorialMain::Start() {
  // The complex raises its load event in its own first frame, which comes after this one.
  if (Vorn::VornMain* complex = PQ::Vorn::Main()) {
    _loadComplete = complex->OnVornLoadComplete.Add([this] { OnVornLoadComplete(); });
  }
  _initialized = true;
}

// isPaused is static and so outlives this object; a Pause step's value would carry over into the
// next scene.
void TutorialMain::OnDestroy() {
  // A lesson cut off by leaving the scene must not leave the economy standing still.
  if (onProgress) isPaused = false;
}

void TutorialMain::OnVornLoadComplete() {
  // Until the first lesson is completed it is started on each load, which also resumes one that
  // was interrupted. After that, the lowest pending marker gets its turn.
  if (IsCompleteTutorial(TutorialMarker::FirstUnlock)) {
    ExecuteMarkedTutorial();
  } else {
    StartTutorial(TutorialMarker::FirstUnlock);
  }
}

void TutorialMain::StartTutorial(TutorialMarker marker) {
  // This test must precede AddMarker, which inserts the key; afterwards a fresh first lesson could
  // not be told from a resumed one.
  if (marker == TutorialMarker::FirstUnlock && !UserDataManager::data.tutorial.contains(Key(marker))) {
    TrackFunnel("startTutorial");
  }
  AddMarker(marker);
  // Completing here also runs the chain in HasCompleteTutorial, which calls back into this method:
  // skipping FirstUnlock completes FirstGacha, FirstCollect and FirstUpgrade in the same call.
  if (skipTutorial) {
    HasCompleteTutorial(marker);
    return;
  }
  // The marker is already stored at this point, so a lesson refused because another runs stays
  // pending for ExecuteMarkedTutorial.
  if (onProgress) return;
  const Database::DatabaseMain* database = PQ::Database();
  if (database == nullptr || Key(marker) >= static_cast<int>(database->tutorials().size())) {
    // Without its script the lesson waits, marked, for a scene that has one.
    Shell::PyrelDebug::LogWarning("Tutorial " + MarkerName(marker) + " has no script");
    return;
  }
  onProgress = true;
  _index = marker;
  // The script is copied into the member and _currentContent points into that copy, so the pointer
  // is cleared below before any step runs. With _step at -1, the first NextStep lands on step 0.
  _event = database->tutorials()[static_cast<std::size_t>(Key(marker))];
  _step = -1;
  _currentContent = nullptr;
  _hasClicked = false;
  _targetHiddenFor = 0.0f;
  ShowMainComponent();
  PreEvent(marker);
  // PreEvent may cancel the lesson, as FirstStaff does when no room qualifies; the check stops a
  // cancelled lesson from running its first step.
  if (onProgress && _index == marker) NextStep();
}

void TutorialMain::ShowMainComponent() {
  const TutorialDialoguer* speech = dialoguer.Get();
  Engine::RectTransform* panel = speech != nullptr ? speech->rect.Get() : nullptr;
  // A panel still playing its Out state counts as hidden although its object is active. One that
  // is really visible, as between chained lessons, gets neither a second In trigger nor a reset
  // overlay colour.
  const bool wasHidden = panel == nullptr || !panel->gameObject().activeSelf() ||
                         (speech->animator && speech->animator->IsInState(TutorialDialoguer::OUT_TRIGGER));
  if (Engine::GameObject* dim = overlay.Get()) {
    dim->SetActive(true);
    // A new screen starts dimmed, whatever the last lesson left.
    if (Engine::Image* image = dim->GetComponent<Engine::Image>(); image != nullptr && wasHidden) image->SetColor(_overlayDefault);
  }
  if (panel == nullptr) return;
  panel->gameObject().SetActive(true);
  // Undoes the height that a SetDialogueHeight step of an earlier lesson may have left.
  panel->SetAnchoredPosition({panel->anchoredPosition().x, 0.0f});
  if (wasHidden && speech->animator) speech->animator->SetTrigger(TutorialDialoguer::IN_TRIGGER);
}

void TutorialMain::PreEvent(TutorialMarker marker) {
  switch (marker) {
    case TutorialMarker::FirstUnlock:
      if (UI::Page::UIPageMain* panel = PQ::UI::Page::Main()) {
        panel->RefreshPanelTargetSize(static_cast<int>(UI::Page::PanelState::Minimize));
      }
      break;
    case TutorialMarker::FirstCollect:
      // The first unlocked room starts its progress over and the base speed drops to 0.1, a tenth
      // of the 1.0 that HasCompleteTutorial sets when this lesson completes.
      if (Room::RoomMain* room = FirstRoom([](Room::RoomMain& r) { return r.progressData() && r.progressData()->isUnlocked; })) {
        room->ResetElapsedTime();
      }
      if (Vorn::VornModifier* modifier = PQ::Vorn::Modifier()) modifier->SetBaseProgressSpeed(0.1f);
      break;
    case TutorialMarker::FirstUpgrade:
      ResetPanel();
      break;
    case TutorialMarker::FirstMission:
      if (Mission::MissionManager* missions = PQ::MissionManager()) missions->ForceResetMission(0);
      break;
    case TutorialMarker::FirstStaff: {
      // The lesson needs a room that is unlocked, filled and has a staff upgrade to offer. If none
      // exists, or its action button is missing, the lesson is cancelled and its marker erased, so
      // a later trigger can store it afresh.
      Room::RoomMain* room = FirstRoom([](Room::RoomMain& r) {
        const UserData::RoomProgress* record = r.progressData();
        const Room::RoomUpgrader* seller = r.upgrader();
        return record != nullptr && record->isUnlocked && record->isFilled && seller != nullptr && seller->staffIsUpgradeable();
      });
      Room::RoomUI* ui = room != nullptr ? room->managerUI() : nullptr;
      if (ui == nullptr || !ui->content.actionButton) {
        CancelTutorial(TutorialMarker::FirstStaff);
        return;
      }
      Engine::GameObject& button = ui->content.actionButton->gameObject();
      // The component is reused if a former run already added it. With removeChildren set,
      // AddSpotlight copies the button alone and leaves its children out.
      auto* target = button.GetComponent<TutorialSpotlightable>();
      if (target == nullptr) target = &button.AddComponent<TutorialSpotlightable>();
      target->removeChildren = true;
      target->Register(TutorialSpotlightable::STAFF_BUTTON);
      if (UI::Page::UIPageRoomMain* rooms = PQ::UI::Page::Room()) rooms->isFocusing = true;
      if (Camera::CameraPagination* camera = PQ::Camera::Page(); camera != nullptr && camera->currentPage() != room->buildingId) {
        // SwipePage gets a distance, not a page number: from page 2 to building 5 it is called
        // with 3, and going back the value is negative.
        camera->SwipePage(room->buildingId - camera->currentPage());
      }
      ResetPanel();
      break;
    }
    default:
      break;
  }
}

// Moves to the next content or finishes the lesson: with three contents, steps 0 to 2 run and the
// call that raises _step to 3 completes it. Steps that need no waiting call this again from
// ExecuteStep, so a run of them is worked through within one call.
void TutorialMain::NextStep() {
  if (!onProgress) return;
  _step += 1;
  if (_step < static_cast<int>(_event.contents.size())) {
    // The picture and bubble of the previous line are put away before the next step; a Dialogue
    // step switches the picture on again itself.
    if (DialogueShown()) {
      TutorialDialoguer& speech = *dialoguer.Get();
      speech.person->gameObject().SetActive(false);
      SetScale(speech.bubbleRect.Get(), 0.0f);
    }
    ExecuteStep();
    return;
  }
  // Highlights are removed before completion, because HasCompleteTutorial may start the next
  // lesson, whose first steps can add highlights of their own.
  if (TutorialSpotlight* spotlight = spotlighter.Get(); spotlight != nullptr && !spotlight->lastSpotlights.empty()) {
    spotlight->RemoveAllSpotlight();
  }
  HasCompleteTutorial(_index);
}

// The guide's picture stands for the whole dialogue here: it is switched on by Dialogue steps and
// off by NextStep.
bool TutorialMain::DialogueShown() const {
  const TutorialDialoguer* speech = dialoguer.Get();
  return speech != nullptr && speech->person && speech->person->gameObject().activeSelf();
}

void TutorialMain::HasCompleteTutorial(TutorialMarker marker) {
  UserDataManager::data.tutorial[Key(marker)] = true;
  _step = -1;
  _currentContent = nullptr;
  // The flag has to drop before the switch below, since StartTutorial returns early while it is
  // set and the next lesson in the chain would never begin.
  onProgress = false;
  UserDataManager::Save(true);

  switch (marker) {
    case TutorialMarker::FirstUnlock:
      TrackFunnel("tutorialBasic.unlockRoom");
      StartTutorial(TutorialMarker::FirstGacha);
      break;
    case TutorialMarker::FirstGacha:
      TrackFunnel("tutorialBasic.gachaTenant");
      // The tenant page is opened only when there is a tenant to show on it.
      if (!UserDataManager::data.tenants.empty()) {
        if (UI::Page::UIPageTenantMain* page = PQ::UI::Page::Tenant()) page->EnablePage();
      }
      StartTutorial(TutorialMarker::FirstCollect);
      break;
    case TutorialMarker::FirstCollect:
      TrackFunnel("tutorialBasic.collectMoney");
      if (Vorn::VornModifier* modifier = PQ::Vorn::Modifier()) modifier->SetBaseProgressSpeed(1.0f);
      StartTutorial(TutorialMarker::FirstUpgrade);
      break;
    case TutorialMarker::FirstUpgrade:
      TrackFunnel("tutorialBasic.upgradeRoom");
      if (Mission::MissionManager* missions = PQ::MissionManager()) missions->ForceResetMission(0);
      break;
    case TutorialMarker::FirstMission:
      ShowRankBlock();
      if (UI::UIMain* display = PQ::UI::Main(); display != nullptr && display->Header() != nullptr) {
        if (UI::UIGridRankProgress* bar = display->Header()->rankProgress.Get()) {
          if (Engine::Transform* parent = bar->transform().parent()) parent->gameObject().SetActive(true);
        }
      }
      // This marker is only stored here. Since no lesson runs now, ExecuteMarkedTutorial below may
      // start it in this same call.
      AddMarker(TutorialMarker::AfterFirstMission);
      break;
    case TutorialMarker::FirstStaff:
      TrackFunnel("tutorialStaff");
      break;
    default:
      break;
  }

  // A chained lesson has taken over the screen by now, so popups and the closing of the dialogue
  // panel are left until it completes.
  if (onProgress) return;
  UI::Popop::UIPopupMain* popup = PQ::UI::Popop();
  const bool popupShown = popup != nullptr && popup->lastPopop.has_value();
  if (!popupShown) {
    // Pending lessons go ahead of queued popups; the queue is reached only when no marker is
    // pending.
    if (ExecuteMarkedTutorial()) return;
    if (popup != nullptr && popup->queuedNotifKey) {
      popup->descriptionIndex = 1;
      popup->isCloseable = false;
      popup->ShowPopUp(true, true, true, std::string("Periodic"));
    } else if (popup != nullptr && !popup->nextPopopIDs.empty()) {
      // Everything queued while the lesson held the screen comes out now, the cloud-save choice
      // forced as always; otherwise the popup manager would stay disabled with no popup up.
      if (Engine::Animation* dim = popup->OverlayAnimation.Get()) dim->Stop();
      if (popup->nextPopopIDs.front() == "Cloudsave") {
        popup->isCloseable = false;
        popup->ShowPopUp(true, true, true, std::string("Cloudsave"));
        popup->DequeuePopUp(std::string("Cloudsave"));
      } else {
        popup->ShowQueuedPopUp();
      }
    }
  }

  TutorialDialoguer* speech = dialoguer.Get();
  // Keys 0 to 2 end here because those lessons chain into another one that goes on using the
  // panel.
  if (Key(marker) < Key(TutorialMarker::FirstUpgrade) || speech == nullptr) return;
  // These two hide the panel at once; the other lessons that get this far let it leave through its
  // Out animation.
  if (marker == TutorialMarker::FirstUpgrade || marker == TutorialMarker::FirstStaff) {
    speech->HideMainComponent();
    return;
  }
  const Engine::RectTransform* panel = speech->rect.Get();
  if (panel != nullptr && panel->gameObject().activeSelf()) {
    // Earlier steps may have left the picture off and the bubble at scale 0, so both are restored
    // for the Out clip to show.
    if (speech->person) speech->person->gameObject().SetActive(true);
    SetScale(speech->bubbleRect.Get(), 1.0f);
    if (speech->animator) speech->animator->SetTrigger(TutorialDialoguer::OUT_TRIGGER);
  }
}

void TutorialMain::ClearScreen() {
  // Each routine is stopped through the behaviour that started it: waits belong to this object,
  // typing to the dialoguer. Left running, either could call NextStep on a later lesson.
  if (_stepRoutine) StopCoroutine(_stepRoutine);
  _stepRoutine = {};
  if (TutorialDialoguer* speech = dialoguer.Get()) {
    if (_dialogueRoutine) speech->StopCoroutine(_dialogueRoutine);
    speech->HideMainComponent();
  }
  _dialogueRoutine = {};
  if (TutorialSpotlight* spotlight = spotlighter.Get()) spotlight->RemoveAllSpotlight();
}

// Unlike completion, this removes the map entry instead of setting it to true, so
// IsCompleteTutorial stays false and AddMarker can store the lesson again. Nothing is chained and
// no popup is released.
void TutorialMain::CancelTutorial(TutorialMarker marker) {
  onProgress = false;
  _step = -1;
  _currentContent = nullptr;
  // A lesson given up mid-way must not leave the economy paused.
  isPaused = false;
  ClearScreen();
  UserDataManager::data.tutorial.erase(Key(marker));
}

void TutorialMain::ShowRankBlock() {
  UI::UIMain* display = PQ::UI::Main();
  UI::UIHeader* header = display != nullptr ? display->Header() : nullptr;
  if (header == nullptr) return;
  if (Engine::RectTransform* rank = header->rankParent.Get()) rank->gameObject().SetActive(true);
  Engine::Animation* animation = header->rankAnim.Get();
  if (animation == nullptr) return;
  animation->SetEnabled(false);
  // The callback holds a reference and looks the animation up again, because the header may be
  // destroyed before the next frame.
  Engine::Ref<Engine::Animation> ref(animation);
  Framework::Core::QVR::Scheduler().CallNextFrame(
      [ref] {
        if (Engine::Animation* again = ref.Get()) again->SetEnabled(true);
      },
      "Tutorial Rank Block");
}

// --- Its steps -----------------------------------------------------------------------------

const TutorialEvent::Content* TutorialMain::currentContent() const { return onProgress ? _currentContent : nullptr; }

// The message is built before NextStep, which changes _step and possibly _index. Going on instead
// of stopping lets a script with one bad step still reach its end.
void TutorialMain::SkipStep(const std::string& problem) {
  Shell::PyrelDebug::LogError("Tutorial " + MarkerName(_index) + " step " + std::to_string(_step) + ": " + problem +
                              "; the step is skipped");
  NextStep();
}

Engine::Routine TutorialMain::WaitStep(float seconds) {
  co_await Engine::WaitForSeconds(seconds);
  // The handle is cleared before advancing: the next step may be another Wait that stores its own
  // handle here, and clearing afterwards would lose it.
  _stepRoutine = {};
  NextStep();
}

// Runs the content at _step. A case either calls NextStep itself or leaves that to whatever it
// waits for, never both, or a step would be passed over. Each case returns right after advancing,
// because the last step can chain a lesson that replaces _event, and content and v would then
// refer to the old script.
void TutorialMain::ExecuteStep() {
  _currentContent = &_event.contents[static_cast<std::size_t>(_step)];
  const TutorialEvent::Content& content = *_currentContent;
  const std::string& v = content.value;
  // The parsed arguments below are dereferenced without a check of their own; they rely on this
  // validation having rejected values that do not parse.
  if (const std::optional<std::string> problem = TutorialArgument::Problem(content, TutorialSpotlight::CUSTOM_SPOTLIGHT_COUNT)) {
    SkipStep(*problem);
    return;
  }
  TutorialSpotlight* spotlight = spotlighter.Get();
  TutorialDialoguer* speech = dialoguer.Get();
  switch (content.phase) {
    case TutorialPhase::Dialogue:
      if (speech == nullptr) return SkipStep("no dialogue in the scene");
      if (Engine::GameObject* sign = speech->signEffect.Get()) sign->SetActive(true);
      if (speech->person) speech->person->gameObject().SetActive(true);
      // No NextStep here: TypeDialogue calls it after the player's tap. The handle is kept so that
      // ClearScreen can stop the typing.
      _dialogueRoutine = speech->StartCoroutine(speech->TypeDialogue(v));
      return;
    case TutorialPhase::AddSpotlight:
      if (spotlight == nullptr || !spotlight->AddSpotlight(v)) return SkipStep("\"" + v + "\" is not registered");
      NextStep();
      return;
    case TutorialPhase::ClearSpotlight:
      if (spotlight != nullptr) spotlight->RemoveAllSpotlight();
      NextStep();
      return;
    case TutorialPhase::TapSpotlight:
      if (spotlight == nullptr || spotlight->lastSpotlights.empty()) return SkipStep("nothing is highlighted to tap");
      // The count, the press and the hidden time start from zero, so nothing left from an earlier
      // tap step counts. UpdateSpotlightTap advances the script from here.
      _currentClickCount = 0;
      _targetClickCount = *TutorialArgument::Int(v);
      _hasClicked = false;
      _targetHiddenFor = 0.0f;
      return;
    case TutorialPhase::Pause:
      isPaused = *TutorialArgument::Bool(v);
      NextStep();
      return;
    case TutorialPhase::ShowOverlay:
      if (Engine::GameObject* dim = overlay.Get()) {
        if (Engine::Image* image = dim->GetComponent<Engine::Image>()) {
          // False makes the overlay transparent but leaves its object active, so a later true only
          // has to restore the colour.
          image->SetColor(*TutorialArgument::Bool(v) ? _overlayDefault : Engine::Color::Clear());
        }
      }
      NextStep();
      return;
    case TutorialPhase::Wait:
      _stepRoutine = StartCoroutine(WaitStep(*TutorialArgument::Float(v)));
      return;
    case TutorialPhase::AddNavigationHand:
      if (spotlight == nullptr || !spotlight->AddNavigationHand(*TutorialArgument::Vector3(v))) {
        return SkipStep("no highlight to point at");
      }
      NextStep();
      return;
    case TutorialPhase::RemoveNavigationHand:
      if (spotlight != nullptr) spotlight->RemoveNavigationHand();
      NextStep();
      return;
    case TutorialPhase::AddCustomSpotlight:
      if (spotlight == nullptr || !spotlight->AddCustomSpotlight(*TutorialArgument::Int(v))) {
        return SkipStep("no highlight to shape");
      }
      NextStep();
      return;
    case TutorialPhase::SetDialogueHeight:
      if (speech == nullptr) return SkipStep("no dialogue in the scene");
      // The dialoguer calls NextStep itself once the height is set; a second call here would skip
      // a step.
      speech->SetDialogueHeight(*TutorialArgument::Float(v));
      return;
  }
}

void TutorialMain::Update() {
  if (!onProgress) return;
  const TutorialEvent::Content* content = _currentContent;
  if (content != nullptr && content->phase == TutorialPhase::TapSpotlight) {
    // A tap awaited on an element that was destroyed, or hidden for good, can never come.
    const TutorialSpotlight* spotlight = spotlighter.Get();
    // All highlighted elements must still exist, but only the newest is timed for being hidden,
    // since it is the one that receives the tap.
    const TutorialSpotlightable* last =
        spotlight != nullptr && !spotlight->lastSpotlights.empty() ? spotlight->lastSpotlights.back().Get() : nullptr;
    if (spotlight == nullptr || !spotlight->TargetsAlive() || last == nullptr) {
      Shell::PyrelDebug::LogWarning("Tutorial " + MarkerName(_index) + ": its highlighted element is gone; the lesson is cancelled");
      CancelTutorial(_index);
      return;
    }
    // Only unbroken hiding adds up: 2.9 seconds hidden, one visible frame and another 2.9 seconds
    // do not cancel the lesson. Unscaled time keeps the count going when the time scale is 0.
    _targetHiddenFor = last->gameObject().activeInHierarchy() ? 0.0f : _targetHiddenFor + Engine::Time::UnscaledDeltaTime();
    if (_targetHiddenFor > LOST_TARGET_SECONDS) {
      Shell::PyrelDebug::LogWarning("Tutorial " + MarkerName(_index) + ": its highlighted element stays hidden; the lesson is cancelled");
      CancelTutorial(_index);
      return;
    }
  }
  UpdateSpotlightTap();
}

// A tap is a press and a release that both land on the newest highlight's images. The press is
// remembered only during a TapSpotlight step, so one begun in an earlier step does not count when
// released.
void TutorialMain::UpdateSpotlightTap() {
  TutorialSpotlight* spotlight = spotlighter.Get();
  if (spotlight == nullptr) return;
  const bool down = Engine::Input::PointerDown();
  const bool up = Engine::Input::PointerUp();
  if (!down && !up) return;
  if (!spotlight->IsRaycasted(Engine::Input::PointerPosition())) {
    // Letting go outside the highlight drops the press, so the player can slide off to abandon a
    // tap.
    if (up) _hasClicked = false;
    return;
  }
  const bool tapPhase = _currentContent != nullptr && _currentContent->phase == TutorialPhase::TapSpotlight;
  if (down && tapPhase) _hasClicked = true;
  if (!up || !_hasClicked) return;
  _hasClicked = false;
  TutorialSpotlightable* target = spotlight->lastSpotlights.empty() ? nullptr : spotlight->lastSpotlights.back().Get();
  if (target == nullptr) return;
  const TutorialMarker lesson = _index;
  const int stepAtTap = _step;
  // An element whose name contains this text passes the tap to the camera's raycaster; for the
  // others the registered callback runs, if there is one.
  if (target->gameObject().Name().find(UPPER_AREA_NAME) != std::string::npos) {
    if (Camera::CameraRaycaster* caster = PQ::Camera::Cast()) caster->InvokeOnTapEvent();
  } else if (target->callback) {
    target->callback();
  }
  // The action may have ended or replaced the lesson (a popup's own flow); only the same step counts on.
  if (!onProgress || _index != lesson || _step != stepAtTap) return;
  // With a target of 2 the first tap leaves the count at 1 and the second reaches 2 and advances.
  _currentClickCount += 1;
  if (_currentClickCount >= _targetClickCount) NextStep();
}

}  // namespace Halvex::Vadozu::Pyrel::Tutorial
