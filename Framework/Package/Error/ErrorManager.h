#pragma once
// The error package: every exception that reaches the engine log on the main thread is counted
// in a cloud-synced record, sent to analytics as "qvr.error" and answered with the error popup,
// whose one button mails the exception to support and then quits the application.
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "Engine/Core/Log.h"
#include "Engine/Core/Ref.h"
#include "Framework/Package/Core/BaseManager.h"

namespace Halvex::Framework::Error {

namespace Config {
class ErrorConfig;
}
class ErrorDebug;
class ErrorLanguageDetector;
class ErrorMailSender;
class ErrorPopup;
class ErrorProgress;
class ErrorTracker;

class ErrorManager : public Core::BaseManager<ErrorManager> {
 public:
  ErrorManager();
  ~ErrorManager();
  ErrorManager(const ErrorManager&) = delete;
  ErrorManager& operator=(const ErrorManager&) = delete;

  bool IsInitialized() const { return _isInitialized; }
  /// Loads the settings and the record and starts watching the engine log for good; later
  /// calls do nothing.
  void Init();

  /// The engine log handler. Exceptions logged while one is being reported, and entries from
  /// other threads, are left alone.
  void DetectError(const std::string& message, const std::string& stackTrace, Engine::LogType type);
  /// Counts, tracks and shows the latest exception; each step is tried even when one before it
  /// failed.
  void ProcessError();
  void ShowErrorPopup();
  /// Builds the popup for the screen's orientation, once.
  void CreateErrorPopup();
  /// The popup button's action: mails the latest exception, and quits one frame later whatever
  /// became of the mail.
  void SendEmailErrorStackTrace();

  /// Null before Init.
  const ErrorProgress* Progress() const { return _progress.get(); }
  ErrorPopup* Popup() const { return _popup.Get(); }
  /// The latest exception's message, a line break and its stack text; none before the first.
  const std::optional<std::string>& StackTrace() const { return _stackTrace; }

 private:
  /// The settings, looked for again while they are missing; their absence is logged once.
  Config::ErrorConfig* RefreshConfig();

  bool _isInitialized = false;
  Config::ErrorConfig* _config = nullptr;
  std::unique_ptr<ErrorDebug> _debug;
  Engine::Ref<ErrorPopup> _popup;
  std::unique_ptr<ErrorProgress> _progress;
  std::unique_ptr<ErrorTracker> _tracker;
  std::unique_ptr<ErrorLanguageDetector> _language;
  std::unique_ptr<ErrorMailSender> _mail;
  std::optional<std::string> _stackTrace;

  std::thread::id mainThread_;
  bool reporting_ = false;
  bool missingConfigLogged_ = false;
};

}  // namespace Halvex::Framework::Error
