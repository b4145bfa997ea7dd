#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// What the device says about itself for support mails.
struct DeviceInfo {
  std::string operatingSystem;  // "Debian GNU/Linux 12 (bookworm) / Linux 6.1.0-18-amd64"
  std::string deviceModel;
  std::string processorType;
  int systemMemorySize = 0;  // megabytes

  /// Reads this machine: /etc/os-release and uname, the firmware's product name or the device
  /// tree's model, /proc/cpuinfo and /proc/meminfo. A part that cannot be read says "Unknown"
  /// (memory falls back to the page count of sysconf, then 0).
  static DeviceInfo Read();

  /// The processor's name from /proc/cpuinfo text, whatever the architecture calls the field.
  static std::optional<std::string> ParseProcessorType(std::string_view cpuinfo);
  /// MemTotal of /proc/meminfo text, in megabytes.
  static std::optional<int> ParseMemoryMegabytes(std::string_view meminfo);
  /// PRETTY_NAME (else NAME and VERSION) of os-release text, without its quotes.
  static std::optional<std::string> ParseOsReleaseName(std::string_view osRelease);

  friend bool operator==(const DeviceInfo&, const DeviceInfo&) = default;
};

}  // namespace Engine
