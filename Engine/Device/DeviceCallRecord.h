#pragma once
#include <sys/types.h>

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Device/MailIntent.h"
#include "Engine/Device/NotificationIntent.h"
#include "Engine/Device/ShareIntent.h"

namespace Engine {

enum class ToastDuration { Short = 0, Long = 1 };

/// The bridge's read-only questions, counted in the record.
enum class DeviceQuery { Locale, SdkLevel, NetworkTime, Clipboard, ActiveNetwork, Info, Id };
inline constexpr std::size_t kDeviceQueryKinds = 7;

struct ToastRecord {
  std::string text;
  ToastDuration duration = ToastDuration::Short;
};

struct ClipboardWrite {
  std::string text;
  std::string label;
};

struct MailRecord {
  MailIntent intent;
  std::string filePath;  // the message in the outbox; empty when it could not be written
  pid_t handlerProcess = 0;             // 0 when no handler was started
  std::optional<int> handlerExitCode;   // once the handler has finished and been collected
  bool sent = false;                    // written, and handed to the handler when one is set
};

struct ShareRecord {
  ShareIntent intent;
  std::string type;  // "text/plain" or "image/*"
  bool shared = false;
};

/// Every call made of the device bridge since the last reset, in call order.
struct DeviceCallRecord {
  std::vector<ToastRecord> toasts;
  std::vector<ClipboardWrite> clipboardWrites;
  std::vector<MailRecord> mails;
  std::vector<ShareRecord> shares;
  std::vector<NotificationRecord> notifications;
  std::array<int, kDeviceQueryKinds> queries{};

  int QueryCount(DeviceQuery query) const { return queries[static_cast<std::size_t>(query)]; }
};

}  // namespace Engine
