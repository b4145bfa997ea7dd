#pragma once
// Android build settings carried inside AppConfig; nothing at run time reads them.
#include <string>

#include "Framework/Package/Core/KeystoreSecret.h"

namespace Halvex::Framework::Core {

struct AndroidAppConfig {
  /// The Android application id.
  std::string packageName;
  /// Leaves the engine's splash logo out of builds.
  bool removeSplashLogo = true;
  std::string keystorePath = "halvex-release.keystore";
  /// Kept empty in assets; KeystorePassword() gives the value.
  std::string keystorePassword;
  std::string keystoreAlias = "casual";
  /// Kept empty in assets; KeystoreAliasPassword() gives the value.
  std::string keystoreAliasPassword;

  std::string KeystorePassword() const { return KeystoreSecret::Password(); }
  std::string KeystoreAliasPassword() const { return KeystoreSecret::AliasPassword(); }

  template <class V>
  void Reflect(V& v) {
    v("packageName", packageName);
    v("removeSplashLogo", removeSplashLogo);
    v("keystorePath", keystorePath);
    v("keystorePassword", keystorePassword);
    v("keystoreAlias", keystoreAlias);
    v("keystoreAliasPassword", keystoreAliasPassword);
  }
};

}  // namespace Halvex::Framework::Core
