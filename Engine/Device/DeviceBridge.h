#pragma once
// The desktop stand-in for the engine's bridge to the phone: what the platform adapter of the
// device, connectivity and share services asks of Android, answered from this machine.
//
// A static facade, like Application: one device per process. Every value can be overridden and
// every call is recorded, so tests set the device up and read back what was asked of it; Reset
// forgets both. Main thread only, as the platform calls are.
//
//   locale, SDK level, automatic network time    Locale, SdkLevel, IsNetworkTimeEnabled
//   clipboard, toast                             SetClipboardText, ClipboardText, ShowToast
//   intents                                      SendEmail, Share
//   local notifications                          ScheduleNotification, CancelNotification,
//                                                ClearDisplayedNotifications
//   active network                               ActiveNetwork
//   device texts, device id                      Info, DeviceId
#include <chrono>
#include <string>
#include <string_view>

#include "Engine/Device/DeviceCallRecord.h"
#include "Engine/Device/DeviceInfo.h"
#include "Engine/Device/DeviceLocale.h"
#include "Engine/Device/MailIntent.h"
#include "Engine/Device/NetworkStatus.h"
#include "Engine/Device/NotificationIntent.h"
#include "Engine/Device/ShareIntent.h"

namespace Engine {

class DeviceBridge {
 public:
  /// What the desktop reports as its platform SDK level: a current phone's.
  static constexpr int kDesktopSdkLevel = 33;
  /// Names the executable that opens outbox mails; it gets the file's path as its one argument.
  static constexpr const char* kMailHandlerVariable = "PYREL_MAIL_HANDLER";
  static constexpr const char* kOutboxFolder = "outbox";

  /// The process locale (DeviceLocale::FromEnvironment), read at each call, unless overridden.
  static DeviceLocale Locale();
  static void SetLocale(const DeviceLocale& locale);

  static int SdkLevel();
  static void SetSdkLevel(int level);

  /// Whether the device takes its clock from the network; true on the desktop.
  static bool IsNetworkTimeEnabled();
  static void SetNetworkTimeEnabled(bool enabled);

  /// An in-process clipboard; the label travels with the clip as on the phone.
  static void SetClipboardText(std::string_view text, std::string_view label = {});
  /// The clip's text; empty when nothing was copied.
  static std::string ClipboardText();

  /// Recorded and written to the log, where a desktop user sees it.
  static void ShowToast(std::string_view text, ToastDuration duration);

  /// Writes the message as a file into the outbox of the data folder and, when
  /// PYREL_MAIL_HANDLER names an executable, starts it on that file without a shell. The asked-for
  /// mail app is recorded and otherwise ignored. False, logged, when the file cannot be written
  /// or the handler cannot be started (the file then stays in the outbox).
  static bool SendEmail(const MailIntent& intent);
  /// Waits up to `timeout` for every started mail handler to finish; true when all have.
  static bool WaitForMailHandlers(std::chrono::milliseconds timeout);

  /// Records the share sheet request. False, logged, when the image is not a readable file
  /// inside the persistent data folder.
  static bool Share(const ShareIntent& intent);

  /// The desktop has no tray: the requests are recorded and logged.
  static void ScheduleNotification(const NotificationIntent& intent);
  static void CancelNotification(int id);
  static void ClearDisplayedNotifications();

  /// Connected by default.
  static NetworkStatus ActiveNetwork();
  static void SetActiveNetwork(const NetworkStatus& status);

  /// This machine's description (read once), unless overridden.
  static DeviceInfo Info();
  static void SetInfo(const DeviceInfo& info);

  /// The installation's id (see DeviceIdStore), read once per run.
  static std::string DeviceId();

  static const DeviceCallRecord& Calls();

  /// Back to a freshly started process: overrides, clipboard, record and the cached id and
  /// description are forgotten (the id file stays).
  static void Reset();
};

}  // namespace Engine
