/*
 * Listens to the engine log and carries each accepted exception through count, analytics and
 * popup, then through mail and quit once the player presses the button. Init builds the helpers
 * and subscribes last; after that DetectError filters entries, stores the text and calls
 * ProcessError. The steps share the settings pointer, the popup reference and the latest exception
 * text, which the button reads only when it is pressed. Most steps run inside Attempt, so a
 * failure in one does not stop the next.
 */
#include "Framework/Package/Error/ErrorManager.h"

#include <exception>
#include <string>
#include <utility>

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Framework/Package/Core/GeneralCoroutine.h"
#include "Framework/Package/Core/GeneralUtility.h"
#include "Framework/Package/Error/Config/ErrorConfig.h"
#include "Framework/Package/Error/ErrorDebug.h"
#include "Framework/Package/Error/ErrorLanguageDetector.h"
#include "Framework/Package/Error/ErrorMailSender.h"
#include "Framework/Package/Error/ErrorPopup.h"
#include "Framework/Package/Error/ErrorPopupTemplate.h"
#include "Framework/Package/Error/ErrorProgress.h"
#include "Framework/Package/Error/ErrorTracker.h"

namespace Halvex::Framework::Error {

namespace {

// The reporter's own failures become error lines, never exceptions: it must not feed itself.
template <class F>
void Attempt(const char* step, F&& action) {
  try {
    action();
  } catch (const std::exception& error) {
    Engine::Log::Error(std::string("The error service could not ") + step + ": " + error.what());
  } catch (...) {
    // Catches thrown values that do not derive from std::exception, which would otherwise escape
    // into the log handler.
    Engine::Log::Error(std::string("The error service could not ") + step + ": unknown exception");
  }
}

// Gives "?" for a value that has no row in the member table, so the log line can still be written.
std::string OrientationName(ErrorOrientation orientation) {
  return std::string(Core::FindEnumName(orientation).value_or("?"));
}

}  // namespace

// Constructor and destructor are defined here because the unique_ptr members point to types the
// header only declares; destroying them needs the full definitions.
ErrorManager::ErrorManager() = default;
ErrorManager::~ErrorManager() = default;

void ErrorManager::Init() {
  if (_isInitialized) return;
  // Set before the work below, so a nested call to Init returns at once instead of building
  // everything twice.
  _isInitialized = true;
  // Whichever thread calls Init counts as the main thread from here on, so Init has to be called
  // on that thread.
  mainThread_ = std::this_thread::get_id();
  ErrorPopupTemplate::Register();
  _language = std::make_unique<ErrorLanguageDetector>();
  _mail = std::make_unique<ErrorMailSender>();
  // Needs both helpers above to exist, since it hands them any settings it finds through unchecked
  // pointers.
  RefreshConfig();
  _progress = std::make_unique<ErrorProgress>();
  _progress->Init();
  _tracker = std::make_unique<ErrorTracker>();
  _debug = std::make_unique<ErrorDebug>();
  _debug->Init(_progress.get());
  // Subscribed last, so the handler never meets a half-built service. It captures this and keeps
  // no subscription to cancel, so the manager must live as long as the log can call it.
  Engine::Log::MessageReceived().AddForever(
      [this](const std::string& message, const std::string& stackTrace, Engine::LogType type) {
        DetectError(message, stackTrace, type);
      });
}

Config::ErrorConfig* ErrorManager::RefreshConfig() {
  Config::ErrorConfig* found = Config::ErrorConfig::Instance();
  // The helpers hold their own copy of the pointer, so they are updated only when it changes, for
  // example when settings first turn up after a null result.
  if (found != _config) {
    _config = found;
    _language->Init(found);
    _mail->Init(found);
  }
  if (found == nullptr && !missingConfigLogged_) {
    missingConfigLogged_ = true;
    Engine::Log::Error("No error settings at \"" + std::string(Config::ErrorConfig::CUSTOM) + "\" or \"" +
                       std::string(Config::ErrorConfig::DEFAULT) +
                       "\": exceptions are still counted and tracked, but no error popup or support mail can be "
                       "shown.");
  }
  return found;
}

void ErrorManager::DetectError(const std::string& message, const std::string& stackTrace, Engine::LogType type) {
  if (type != Engine::LogType::Exception) return;
  // The thread test comes before reporting_ and _stackTrace are touched; neither has a lock, so
  // other threads must be turned away here.
  if (!_isInitialized || std::this_thread::get_id() != mainThread_) return;
  // An exception raised by the reporting itself (a failing popup, a vendor, a save) would
  // otherwise report itself again without end; the mail keeps the text of the first one.
  if (reporting_) return;
  reporting_ = true;
  // Clears the flag on every way out, exceptions included; a flag left set would silence all later
  // reports.
  struct Reporting {
    bool& flag;
    ~Reporting() { flag = false; }
  } reporting{reporting_};

  // Stored before the switch is checked, so it is the latest exception even when detection is off.
  // Message "boom" and stack "at A" become "boom", a line break and "at A".
  _stackTrace = message + "\n" + stackTrace;
  const Config::ErrorConfig* config = nullptr;
  Attempt("read its settings", [this, &config] { config = RefreshConfig(); });
  // Without settings, detection stays on: the count and the event still matter.
  if (config == nullptr || config->EnableAutoDetectError) ProcessError();
}

void ErrorManager::ProcessError() {
  // A direct call skips the detection switch and the reporting_ flag, but the helpers used below
  // exist only after Init.
  if (!_isInitialized) return;
  // The count is saved first, so it survives whatever goes wrong in the steps after it.
  Attempt("save the error count", [this] { _progress->AddCount(); });
  // Reads the count after the step above, so the event normally includes the current exception.
  Attempt("track the error", [this] { _tracker->TrackError(_progress->ErrorCount()); });
  Attempt("show the error popup", [this] { ShowErrorPopup(); });
}

void ErrorManager::ShowErrorPopup() {
  CreateErrorPopup();
  ErrorPopup* popup = _popup.Get();
  if (_config == nullptr || popup == nullptr) return;
  if (const ErrorString* errorString = _config->GetErrorString(_language->GetErrorLanguage())) {
    // The callback reads _stackTrace when pressed, so if another exception arrives while the popup
    // is open, the newer one is mailed.
    popup->ShowError(*errorString, [this] { SendEmailErrorStackTrace(); });
  }
}

void ErrorManager::CreateErrorPopup() {
  // An existing popup is reused, so turning the screen later does not switch it to the other
  // template.
  if (_config == nullptr || _popup) return;
  const ErrorOrientation orientation = Core::GeneralUtility::GetDeviceCurrentOrientation() == Core::Orientation::Portrait
                                           ? ErrorOrientation::Portrait
                                           : ErrorOrientation::Landscape;
  const Engine::ObjectTemplate* prefab = _config->GetErrorPopupPrefab(orientation);
  if (prefab == nullptr) {
    Engine::Log::Error("No error popup template for " + OrientationName(orientation) + " at \"" +
                       _config->GetErrorPopupPrefabPath(orientation) + "\"");
    return;
  }
  Engine::GameObject& root = prefab->Instantiate();
  // The popup stays until the application ends, whatever scene comes next.
  Engine::Object::DontDestroyOnLoad(root);
  ErrorPopup* popup = root.GetComponent<ErrorPopup>();
  if (popup == nullptr) {
    // The root was already marked to survive scene loads, so it would linger if it were not
    // destroyed. _popup stays empty, and the next exception tries again.
    Engine::Object::Destroy(root);
    Engine::Log::Error("The error popup template \"" + prefab->path() + "\" has no ErrorPopup on its root");
    return;
  }
  _popup = popup;
}

void ErrorManager::SendEmailErrorStackTrace() {
  if (_config == nullptr) return;
  // Asked for before the mail, so that nothing the mail meets can keep the player here.
  Core::GeneralCoroutine::CallNextFrame([] { Engine::Application::Quit(); });
  Attempt("send the support mail", [this] {
    // The language is chosen again at the press, so the mail follows a change made since the popup
    // appeared.
    if (const ErrorString* errorString = _config->GetErrorString(_language->GetErrorLanguage())) {
      _mail->SendErrorEmail(*errorString, _stackTrace.value_or(std::string()));
    }
  });
}

}  // namespace Halvex::Framework::Error
