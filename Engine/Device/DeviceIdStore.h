#pragma once
#include <cstddef>
#include <string>

namespace Engine {

/// The installation's unique device id: 128 random bits as 32 lower-case hexadecimal digits,
/// kept in the file "device_id" of the persistent data folder.
class DeviceIdStore {
 public:
  static constexpr const char* kFileName = "device_id";
  static constexpr std::size_t kDigits = 32;

  /// The stored id; a new one, stored, when the file is missing. A file that holds no id is
  /// kept aside as "device_id.bad-<ms>" and replaced. When the id cannot be read or stored,
  /// the error is logged and a fresh id serves this run only; a file is never overwritten
  /// unless it was moved aside first.
  static std::string LoadOrCreate();
};

}  // namespace Engine
