/*
 * Answers device questions and carries out device requests from one process-wide BridgeState.
 * Queries raise a counter and return the override or the value found on this machine; requests
 * append a record to the call list that Calls exposes. SendEmail goes furthest: it composes a
 * message, writes it into the outbox folder and may start a handler program, whose exit code is
 * collected later by the next SendEmail, WaitForMailHandlers or Reset. Nothing here locks, so the
 * state relies on calls coming from one thread.
 */
#include "Engine/Device/DeviceBridge.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <optional>
#include <utility>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Device/ChildProcess.h"
#include "Engine/Device/DeviceIdStore.h"
#include "Engine/Device/MailMessage.h"
#include "Engine/Device/SecureRandom.h"
#include "Engine/Storage/AtomicFile.h"
#include "Engine/Storage/DataFolder.h"

namespace Engine {

namespace {

// An empty `locale` means no override. `info` and `deviceId` are empty until first asked for and
// then act as caches. The defaults here are also what Reset returns to.
struct BridgeState {
  std::optional<DeviceLocale> locale;
  int sdkLevel = DeviceBridge::kDesktopSdkLevel;
  bool networkTime = true;
  NetworkStatus network;
  std::optional<DeviceInfo> info;
  std::optional<std::string> deviceId;
  std::string clipboard;
  DeviceCallRecord calls;
};

// Built on first use and never replaced as an object, so a reference from Calls stays valid across
// Reset and then shows the emptied record.
BridgeState& State() {
  static BridgeState state;
  return state;
}

// The enum value is the array index, so a new DeviceQuery also needs a larger kDeviceQueryKinds,
// or this writes past the end.
void Count(DeviceQuery query) { ++State().calls.queries[static_cast<std::size_t>(query)]; }

// Keeps the characters that an address's local part and domain may hold without quoting.
std::string AddressPart(std::string_view text, std::string_view fallback) {
  // ".dev box." becomes "devbox": the space is dropped, then the dots at both ends. Bytes of
  // non-ASCII characters match no range and are dropped too; if nothing is left, the fallback is
  // used.
  std::string out;
  for (const char c : text) {
    const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                      c == '-' || c == '_';
    if (keep) out += c;
  }
  while (!out.empty() && out.front() == '.') out.erase(out.begin());
  while (!out.empty() && out.back() == '.') out.pop_back();
  return out.empty() ? std::string(fallback) : out;
}

std::string HostName() {
  char name[256] = {};
  // The last byte of the zeroed buffer is never offered to gethostname, so even a truncated name
  // ends with NUL.
  if (gethostname(name, sizeof name - 1) != 0) return "localhost";
  return AddressPart(name, "localhost");
}

// On the phone the mail app sends from its account; here the draft is the local user's.
std::string LocalSender(const std::string& host) {
  std::string login;
  // The account database comes first; USER is asked only when it has no login name for this user
  // id.
  if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_name != nullptr) login = entry->pw_name;
  if (login.empty()) {
    if (const char* user = std::getenv("USER"); user != nullptr) login = user;
  }
  return AddressPart(login, "pyrel") + "@" + host;
}

std::optional<std::string> OutboxFolder() {
  std::string folder;
  try {
    folder = DataFolder::Path() + "/" + DeviceBridge::kOutboxFolder;
  } catch (const std::exception& e) {
    Log::Error(std::string("Mail: no data folder for the outbox: ") + e.what());
    return std::nullopt;
  }
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    Log::Error("Mail: cannot create '" + folder + "': " + std::strerror(errno));
    return std::nullopt;
  }
  // EEXIST above is also reported when a plain file has this name, so the type is checked. stat
  // follows links, so a link to a folder is accepted.
  struct stat info {};
  if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
    Log::Error("Mail: '" + folder + "' is not a folder");
    return std::nullopt;
  }
  return folder;
}

// The test for 0 matters beyond skipping records without a handler: waitpid takes 0 as any child
// of the process group and could collect another child's exit code.
bool HandlerRunning(const MailRecord& mail) { return mail.handlerProcess != 0 && !mail.handlerExitCode; }

// An empty `exitCode` leaves the mail counted as running, so callers can pass on a TryReap or Wait
// result unchecked.
void Collected(MailRecord& mail, std::optional<int> exitCode) {
  mail.handlerExitCode = exitCode;
  if (exitCode && *exitCode != 0) {
    Log::Warning("Mail: the handler for '" + mail.filePath + "' ended with code " + std::to_string(*exitCode));
  }
}

// Collects finished handlers so that none lingers as a zombie.
void ReapMailHandlers() {
  for (MailRecord& mail : State().calls.mails) {
    if (HandlerRunning(mail)) Collected(mail, ChildProcess::TryReap(mail.handlerProcess));
  }
}

// Both paths canonical: compared element by element, so "/data2" is not inside "/data".
bool InsideFolder(const std::filesystem::path& file, const std::filesystem::path& folder) {
  // For "/data/img/a.png" and "/data" the folder runs out first, at "img", so the file is inside.
  // For "/data2/a.png" the walk stops at "data2" against "data" with the folder not used up. The
  // folder itself is refused by the second condition.
  const auto [f, d] = std::mismatch(file.begin(), file.end(), folder.begin(), folder.end());
  return d == folder.end() && f != file.end();
}

// The file provider offers only the data folder; anything else would leak another file.
bool ShareableImage(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code error;
  // canonical resolves links and "..", so a link in the data folder that points elsewhere is
  // judged by its target. It fails when the path does not exist.
  const fs::path image = fs::canonical(path, error);
  if (error) {
    Log::Error("Share: cannot open the image '" + path + "': " + error.message());
    return false;
  }
  fs::path folder;
  try {
    folder = fs::canonical(DataFolder::Path(), error);
  } catch (const std::exception& e) {
    Log::Error(std::string("Share: no data folder: ") + e.what());
    return false;
  }
  if (error || !InsideFolder(image, folder)) {
    Log::Error("Share: the image '" + path + "' is outside the data folder");
    return false;
  }
  if (!fs::is_regular_file(image, error) || access(image.c_str(), R_OK) != 0) {
    Log::Error("Share: the image '" + path + "' is not a readable file");
    return false;
  }
  return true;
}

}  // namespace

// Without an override the environment is read anew each time and not stored, unlike Info and
// DeviceId, which keep their first result.
DeviceLocale DeviceBridge::Locale() {
  Count(DeviceQuery::Locale);
  return State().locale ? *State().locale : DeviceLocale::FromEnvironment();
}
void DeviceBridge::SetLocale(const DeviceLocale& locale) { State().locale = locale; }

int DeviceBridge::SdkLevel() {
  Count(DeviceQuery::SdkLevel);
  return State().sdkLevel;
}
void DeviceBridge::SetSdkLevel(int level) { State().sdkLevel = level; }

bool DeviceBridge::IsNetworkTimeEnabled() {
  Count(DeviceQuery::NetworkTime);
  return State().networkTime;
}
void DeviceBridge::SetNetworkTimeEnabled(bool enabled) { State().networkTime = enabled; }

void DeviceBridge::SetClipboardText(std::string_view text, std::string_view label) {
  // Only the latest text can be read back; the record keeps each write together with its label.
  State().clipboard = std::string(text);
  State().calls.clipboardWrites.push_back(ClipboardWrite{std::string(text), std::string(label)});
}

std::string DeviceBridge::ClipboardText() {
  Count(DeviceQuery::Clipboard);
  return State().clipboard;
}

void DeviceBridge::ShowToast(std::string_view text, ToastDuration duration) {
  State().calls.toasts.push_back(ToastRecord{std::string(text), duration});
  Log::Info("Toast: " + std::string(text));
}

bool DeviceBridge::SendEmail(const MailIntent& intent) {
  // Each send also clears up after earlier ones, so finished handlers do not pile up when
  // WaitForMailHandlers is never called.
  ReapMailHandlers();
  std::vector<MailRecord>& mails = State().calls.mails;
  // Recorded before any step that can fail: a failed send stays in the list with `sent` false, and
  // `filePath` tells whether the message was written.
  mails.push_back(MailRecord{intent, {}, 0, std::nullopt, false});
  // Later pushes may move the vector; the record is found again by position.
  const std::size_t index = mails.size() - 1;

  const std::optional<std::string> outbox = OutboxFolder();
  if (!outbox) return false;

  const std::int64_t now = DeviceClock::UtcNowMilliseconds();
  const std::string host = HostName();
  MailMessage message;
  message.from = LocalSender(host);
  message.to = intent.address;
  message.subject = intent.subject;
  message.body = intent.body;
  message.dateMilliseconds = now;
  // The time and the random part make the id unique; the host after the "@" is the same one as in
  // the sender's address.
  message.messageId = std::to_string(now) + "." + SecureRandom::Hex(8) + "@" + host;

  std::string path;
  for (int attempt = 0; attempt < 8 && path.empty(); ++attempt) {
    std::string candidate = *outbox + "/mail-" + std::to_string(now) + "-" + SecureRandom::Hex(8) + ".eml";
    struct stat info {};
    // lstat does not follow links, so even a dangling link counts as a taken name. Only ENOENT
    // proves the name free; with another error, such as a denied folder, the eight attempts run
    // out and the send fails.
    if (lstat(candidate.c_str(), &info) != 0 && errno == ENOENT) path = std::move(candidate);
  }
  if (path.empty()) {
    Log::Error("Mail: no free file name in '" + *outbox + "'");
    return false;
  }
  try {
    WriteFileAtomic(path, message.Compose());
  } catch (const std::exception& e) {
    Log::Error(std::string("Mail: cannot write the message: ") + e.what());
    return false;
  }
  mails[index].filePath = path;

  const char* handler = std::getenv(kMailHandlerVariable);
  // A variable set to an empty string counts as no handler. Writing the file is then the whole
  // job, and the mail counts as sent.
  if (handler == nullptr || *handler == '\0') {
    Log::Info("Mail: written to '" + path + "'; no mail handler is set");
    mails[index].sent = true;
    return true;
  }
  std::string error;
  // Spawn requires an absolute path, so a bare program name in the variable ends in the error
  // branch. The file's path is passed as one argument, so spaces in it do no harm.
  const std::optional<pid_t> process = ChildProcess::Spawn(handler, {path}, error);
  if (!process) {
    Log::Error("Mail: the handler did not start (" + error + "); the message stays in '" + path + "'");
    return false;
  }
  mails[index].handlerProcess = *process;
  // Set once the handler has started; its later exit code does not change `sent`.
  mails[index].sent = true;
  Log::Info("Mail: '" + path + "' handed to '" + handler + "'");
  return true;
}

bool DeviceBridge::WaitForMailHandlers(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (MailRecord& mail : State().calls.mails) {
    if (!HandlerRunning(mail)) continue;
    // All handlers share one deadline: with a timeout of 1000 ms and a first handler that takes
    // 700, the second gets about 300. A negative rest is raised to 0, which still lets Wait check
    // once.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    Collected(mail, ChildProcess::Wait(mail.handlerProcess, std::max(left, std::chrono::milliseconds(0))));
    if (!mail.handlerExitCode) return false;
  }
  return true;
}

bool DeviceBridge::Share(const ShareIntent& intent) {
  const bool image = intent.imagePath.has_value();
  // Recorded before the image is checked, so a refused share remains visible with `shared` false.
  // An image decides the type even when the intent also holds text.
  State().calls.shares.push_back(ShareRecord{intent, image ? "image/*" : "text/plain", false});
  const std::size_t index = State().calls.shares.size() - 1;
  if (image && !ShareableImage(*intent.imagePath)) return false;
  State().calls.shares[index].shared = true;
  Log::Info("Share: " + intent.title + (image ? " (image '" + *intent.imagePath + "')" : std::string()));
  return true;
}

void DeviceBridge::ScheduleNotification(const NotificationIntent& intent) {
  State().calls.notifications.push_back(NotificationRecord{NotificationRequest::Schedule, intent});
  Log::Info("Notification " + std::to_string(intent.id) + " scheduled in " + std::to_string(intent.delaySeconds) +
            " s: " + intent.title);
}

void DeviceBridge::CancelNotification(int id) {
  NotificationIntent intent;
  // Only the id means anything in a cancel record; the other intent fields keep their defaults.
  intent.id = id;
  State().calls.notifications.push_back(NotificationRecord{NotificationRequest::CancelPending, intent});
  Log::Info("Notification " + std::to_string(id) + " cancelled");
}

void DeviceBridge::ClearDisplayedNotifications() {
  State().calls.notifications.push_back(NotificationRecord{NotificationRequest::ClearDisplayed, {}});
  Log::Info("Displayed notifications cleared");
}

NetworkStatus DeviceBridge::ActiveNetwork() {
  Count(DeviceQuery::ActiveNetwork);
  return State().network;
}
void DeviceBridge::SetActiveNetwork(const NetworkStatus& status) { State().network = status; }

DeviceInfo DeviceBridge::Info() {
  Count(DeviceQuery::Info);
  // SetInfo fills the same slot, so an override set before the first call prevents the machine
  // from being read, and a later one replaces what was read.
  if (!State().info) State().info = DeviceInfo::Read();
  return *State().info;
}
void DeviceBridge::SetInfo(const DeviceInfo& info) { State().info = info; }

std::string DeviceBridge::DeviceId() {
  Count(DeviceQuery::Id);
  // Caching also keeps an id that could not be stored the same until Reset; without it each call
  // could return a different one.
  if (!State().deviceId) State().deviceId = DeviceIdStore::LoadOrCreate();
  return *State().deviceId;
}

const DeviceCallRecord& DeviceBridge::Calls() { return State().calls; }

void DeviceBridge::Reset() {
  // Finished handlers are collected first because their process ids are lost with the record.
  ReapMailHandlers();
  State() = BridgeState{};
}

}  // namespace Engine
