#pragma once
#include <cstddef>
#include <string>

namespace Engine {

/// Random bytes from the kernel, for identifiers that must not repeat across installations.
class SecureRandom {
 public:
  /// `bytes` random bytes as lower-case hexadecimal (two digits a byte).
  static std::string Hex(std::size_t bytes);
};

}  // namespace Engine
