#pragma once
// The signing keystore's passwords are never shipped: assets keep their fields empty, and the
// values come from the build environment when they are asked for, so they reach neither the
// resources nor the compiled program.
#include <string>

namespace Halvex::Framework::Core {

struct KeystoreSecret {
  static constexpr const char* PASSWORD_VARIABLE = "PYREL_KEYSTORE_PASSWORD";
  static constexpr const char* ALIAS_PASSWORD_VARIABLE = "PYREL_KEYSTORE_ALIAS_PASSWORD";

  /// The keystore's password from the environment; empty when it is not set.
  static std::string Password();
  /// The signing key's password from the environment; empty when it is not set.
  static std::string AliasPassword();
};

}  // namespace Halvex::Framework::Core
