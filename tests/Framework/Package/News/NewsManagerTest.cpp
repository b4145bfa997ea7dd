#include "Framework/Package/News/NewsManager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Storage/StorageManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using Halvex::Framework::Core::QVR;

class NewsManagerTest : public Testing::EngineFixture {};

TEST_F(NewsManagerTest, InitBuildsThePictureCacheFolderAndStartsTheFileStoreOnce) {
  const std::filesystem::path folder = dataFolder_.File("news/cache/img");
  QVR::News();
  EXPECT_FALSE(QVR::News().IsInitialized());
  EXPECT_FALSE(std::filesystem::exists(folder));

  QVR::News().Init();
  EXPECT_TRUE(QVR::News().IsInitialized());
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_TRUE(QVR::Storage().IsInitialized());

  // A second Init builds nothing again, even when the folder went away.
  std::filesystem::remove_all(folder);
  QVR::News().Init();
  EXPECT_FALSE(std::filesystem::exists(folder));
}

}  // namespace
