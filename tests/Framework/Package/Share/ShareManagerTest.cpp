/*
 * Checks that reaching the share manager has no side effects, and that Init() loads the saved
 * counter and registers it as a cloud save provider.
 */
#include "Framework/Package/Share/ShareManager.h"

#include <gtest/gtest.h>

#include "Engine/Storage/PlayerPrefs.h"
#include "Framework/Package/CloudSave/CloudSaveManager.h"
#include "Framework/Package/Core/QVR.h"
#include "tests/support/EngineFixture.h"

namespace {

using Halvex::Framework::Core::QVR;

class ShareManagerTest : public Testing::EngineFixture {};

TEST_F(ShareManagerTest, InitLoadsTheCounterOnceAndPutsItInTheCloudSnapshot) {
  // Stored before Init(), which reads it.
  Engine::PlayerPrefs::SetString("_ShareProgress_", R"({"shareCount":4})");
  QVR::Share();
  EXPECT_FALSE(QVR::Share().IsInitialized());
  EXPECT_TRUE(QVR::CloudSave().ProviderList().empty()) << "reaching the manager starts nothing";

  QVR::Share().Init();
  // The repeated call must not register a second provider.
  QVR::Share().Init();
  EXPECT_TRUE(QVR::Share().IsInitialized());
  ASSERT_EQ(QVR::CloudSave().ProviderList().size(), 1u);
  EXPECT_EQ(QVR::CloudSave().ProviderList()[0]->GetProviderID(), "_ShareProgress_");
  EXPECT_EQ(QVR::CloudSave().ProviderList()[0]->GetCloudSaveData(), R"({"shareCount":4})");
  // Registering a provider does not initialise cloud save itself.
  EXPECT_FALSE(QVR::CloudSave().IsInitialized());
}

}  // namespace
