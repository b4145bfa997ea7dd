/*
 * Reads the two signing passwords from the process environment anew on each call; an unset
 * variable comes back as an empty string, never as null.
 */
#include "Framework/Package/Core/KeystoreSecret.h"

#include <cstdlib>

namespace Halvex::Framework::Core {

namespace {

std::string ReadVariable(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

}  // namespace

std::string KeystoreSecret::Password() { return ReadVariable(PASSWORD_VARIABLE); }

std::string KeystoreSecret::AliasPassword() { return ReadVariable(ALIAS_PASSWORD_VARIABLE); }

}  // namespace Halvex::Framework::Core
