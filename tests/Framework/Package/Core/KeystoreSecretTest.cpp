/*
 * Checks that keystore passwords stay out of the shipped settings and come from two environment
 * variables instead. Both settings records are read through their stored fields, which must stay
 * empty, and through their accessor methods, which ask the environment at call time. The fixture
 * clears the variables before a test, so a test that wants a password sets it itself.
 */
#include "Framework/Package/Core/KeystoreSecret.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Storage/Resources.h"
#include "Framework/Package/Core/AppConfig.h"
#include "Framework/Package/Core/BrimlockData.h"
#include "Framework/Package/Core/SettingsAsset.h"

namespace Halvex::Framework::Core {
namespace {

class KeystoreSecretTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Log::SetConsoleEnabled(false);
    // The environment belongs to the whole process, so a value exported by the shell or left by an
    // earlier test would make the empty-password checks fail.
    unsetenv(KeystoreSecret::PASSWORD_VARIABLE);
    unsetenv(KeystoreSecret::ALIAS_PASSWORD_VARIABLE);
  }
};

TEST_F(KeystoreSecretTest, ShippedAssetsHoldNoSecret) {
  for (const std::string path : {"Core/AppConfig", "_Core_/AppConfig"}) {
    SCOPED_TRACE(path);
    // Load takes an explicit path, so both copies are checked, not just the one that Instance
    // would pick.
    const std::optional<AppConfig> config = SettingsAsset<AppConfig>::Load(path);
    ASSERT_TRUE(config.has_value());
    EXPECT_EQ(config->android.keystorePassword, "");
    EXPECT_EQ(config->android.keystoreAliasPassword, "");
    EXPECT_EQ(config->android.KeystorePassword(), "");
    EXPECT_EQ(config->android.KeystoreAliasPassword(), "");
  }
  const BrimlockData* data = BrimlockData::Instance();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->keystorePassword, "");
  EXPECT_EQ(data->keystoreAliasPassword, "");
  EXPECT_EQ(data->KeystorePassword(), "");
}

TEST_F(KeystoreSecretTest, EnvironmentSuppliesTheSecretsWhenAskedFor) {
  const AppConfig* config = AppConfig::Instance();
  const BrimlockData* data = BrimlockData::Instance();
  ASSERT_NE(config, nullptr);
  ASSERT_NE(data, nullptr);

  // Set after loading: the values are read at the moment they are asked for.
  setenv(KeystoreSecret::PASSWORD_VARIABLE, "store-pass", 1);
  setenv(KeystoreSecret::ALIAS_PASSWORD_VARIABLE, "key-pass", 1);
  EXPECT_EQ(config->android.KeystorePassword(), "store-pass");
  EXPECT_EQ(config->android.KeystoreAliasPassword(), "key-pass");
  EXPECT_EQ(data->KeystorePassword(), "store-pass");
  EXPECT_EQ(data->KeystoreAliasPassword(), "key-pass");
  // The loaded records themselves never hold them.
  EXPECT_EQ(config->android.keystorePassword, "");
  EXPECT_EQ(data->keystoreAliasPassword, "");

  // The final argument 1 lets setenv replace the existing value. Reading "rotated" after
  // "store-pass" shows that the accessor keeps no copy from its first call.
  setenv(KeystoreSecret::PASSWORD_VARIABLE, "rotated", 1);
  EXPECT_EQ(config->android.KeystorePassword(), "rotated");
}

}  // namespace
}  // namespace Halvex::Framework::Core
