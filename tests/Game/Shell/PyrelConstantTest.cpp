/*
 * Checks where GAME_LINK gets its address. One test points the resource roots at an empty
 * temporary folder and then adds the settings file; the other reads the project's own resources
 * and wants an https address.
 */
#include "Game/Shell/PyrelConstant.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Engine/Storage/Resources.h"
#include "support/LogRecorder.h"
#include "support/TempFolder.h"

namespace {

using Halvex::Vadozu::Pyrel::Shell::PyrelConstant;

class PyrelConstantLink : public ::testing::Test {
 protected:
  PyrelConstantLink() {
    Engine::Log::SetConsoleEnabled(false);
    Engine::Resources::SetRoots({resources_.Path()});
  }
  ~PyrelConstantLink() override { Engine::Resources::ResetRoots(); }

  Testing::TempFolder resources_{"resources"};
  Testing::LogRecorder log_;
};

TEST_F(PyrelConstantLink, ComesFromTheSettingsAssetOnceItExists) {
  EXPECT_EQ(PyrelConstant::GAME_LINK(), "");
  EXPECT_EQ(log_.OfType(Engine::LogType::Warning).size(), 1u);

  const std::string path = resources_.File("Pyrel/PyrelConfig.json");
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // next read. That read must look again, although the earlier miss returned an empty link.
  std::ofstream(path) << R"({"gameLink": "https://store.example/app?id=pyrel"})";
  EXPECT_EQ(PyrelConstant::GAME_LINK(), "https://store.example/app?id=pyrel");
  EXPECT_EQ(log_.OfType(Engine::LogType::Warning).size(), 1u);
}

TEST(PyrelConstantShipped, TheProjectCarriesAStorePageAddress) {
  Engine::Resources::ResetRoots();
  EXPECT_EQ(PyrelConstant::GAME_LINK().rfind("https://", 0), 0u) << PyrelConstant::GAME_LINK();
}

}  // namespace
