/*
 * Checks how Resources finds text files under an ordered list of root folders, how it lists one
 * folder, and that it refuses paths leading out of a root. The fixture fills two roots with files
 * of the same name but different extensions, so each lookup is settled by one rule: root order,
 * extension order or file kind. Warnings are counted from the log, because a refused path and a
 * missing one give the same empty result and differ only there.
 */
#include "Engine/Storage/Resources.h"

#include <stdlib.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Log.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Engine::Resources;
using Listing = std::vector<std::pair<std::string, std::string>>;

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Log::SetConsoleEnabled(false);
    // The order of this list is the search order. Neither folder exists yet; Put creates them
    // below.
    Resources::SetRoots({temp_.File("first"), temp_.File("second")});
    subscription_ = Engine::Log::MessageReceived().Add([this](const std::string&, const std::string&,
                                                              Engine::LogType type) {
      if (type == Engine::LogType::Warning) ++warnings_;
    });
    Put("first/Settings/A.json", "first A json");
    Put("first/Settings/A.txt", "first A txt");
    Put("second/Settings/A.json", "second A json");
    Put("first/Settings/B.csv", "first B csv");
    Put("second/Settings/B.json", "second B json");
    Put("second/Settings/C.xml", "second C xml");
    Put("first/Settings/D.png", "not text");
    Put("first/Settings/E.pyrel", "first E pyrel");
    Put("first/Settings/E.bytes", "first E bytes");
    fs::create_directories(temp_.File("first/Settings/F.json"));
    Put("second/Settings/F.txt", "second F txt");
    Put("first/Settings/Nested/G.json", "nested");
    Put("first/Top.json", "top");
    // Lies beside the two roots, so one ".." from either of them reaches it.
    Put("secret.json", "outside every root");
  }
  // The roots are shared by the whole process and would otherwise keep naming a deleted folder.
  void TearDown() override { Resources::ResetRoots(); }

  void Put(const std::string& relative, const std::string& text) {
    const fs::path path = temp_.File(relative);
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }

  Testing::TempFolder temp_{"resources"};
  Engine::Subscription subscription_;
  int warnings_ = 0;
};

struct LookupCase {
  std::string path;
  // Without a value, the lookup must find nothing.
  std::optional<std::string> text;
};

TEST_F(ResourcesTest, FirstRootThenExtensionOrderDecides) {
  const std::vector<LookupCase> cases = {
      {"Settings/A", "first A json"},        // .json before .txt
      {"Settings/A.txt", "first A txt"},     // an explicit extension
      {"Settings/B", "first B csv"},         // an earlier root beats an earlier extension
      {"Settings/C", "second C xml"},        // found in a later root
      {"Settings/C.xml", "second C xml"},
      {"Settings/E", "first E bytes"},       // .bytes before .pyrel
      {"Settings/F", "second F txt"},        // a folder named F.json is no resource
      {"Settings/D", std::nullopt},          // not a text extension
      {"Settings/D.png", std::nullopt},
      {"Settings/Missing", std::nullopt},
      {"Settings/Nested/G", "nested"},
      {"Top", "top"},
  };
  for (const LookupCase& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(Resources::LoadText(c.path), c.text);
    EXPECT_EQ(Resources::Exists(c.path), c.text.has_value());
  }
  // A resource that is merely missing is a normal answer and gives no warning.
  EXPECT_EQ(warnings_, 0);
}

TEST_F(ResourcesTest, LoadAllTextListsOneFolderByPath) {
  // Each name comes once, with the text LoadText would choose, so the three A files make one
  // entry. D.png is left out, and G stays out because subfolders are not entered.
  const Listing settings = {
      {"Settings/A", "first A json"}, {"Settings/B", "first B csv"},  {"Settings/C", "second C xml"},
      {"Settings/E", "first E bytes"}, {"Settings/F", "second F txt"},
  };
  EXPECT_EQ(Resources::LoadAllText("Settings"), settings);
  EXPECT_EQ(Resources::LoadAllText("Settings/"), settings);
  EXPECT_EQ(Resources::LoadAllText(""), (Listing{{"Top", "top"}}));
  EXPECT_EQ(Resources::LoadAllText("Settings/Nested"), (Listing{{"Settings/Nested/G", "nested"}}));
  EXPECT_TRUE(Resources::LoadAllText("Nowhere").empty());
  EXPECT_EQ(warnings_, 0);
}

TEST_F(ResourcesTest, PathsLeavingTheRootAreRefusedWithAWarning) {
  // The file can be reached this way, so an empty result below is a refusal and not a missing
  // file.
  ASSERT_TRUE(fs::exists(temp_.File("first/../secret.json")));
  // The last path has a nul after "Settings/A" and is 24 bytes long. Code that stopped at the nul
  // would see a harmless path and find A.
  const std::vector<std::string> paths = {
      "../secret",
      "Settings/../../secret",
      "../secret.json",
      temp_.File("secret"),
      temp_.File("secret.json"),
      "..",
      std::string("Settings/A\0/../../secret", 24),
  };
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    warnings_ = 0;
    EXPECT_EQ(Resources::LoadText(path), std::nullopt);
    EXPECT_FALSE(Resources::Exists(path));
    // One warning from LoadText and one from Exists.
    EXPECT_EQ(warnings_, 2);
  }
  warnings_ = 0;
  EXPECT_TRUE(Resources::LoadAllText("..").empty());
  EXPECT_TRUE(Resources::LoadAllText(temp_.Path()).empty());
  EXPECT_EQ(warnings_, 2);
}

TEST(ResourcesRoots, DefaultRootFollowsTheAssetsVariable) {
  setenv("PYREL_ASSETS_DIR", "/opt/pyrel-assets", 1);
  // The roots are worked out again on a reset, so each change of the variable is followed by one.
  Resources::ResetRoots();
  EXPECT_EQ(Resources::Roots(), (std::vector<std::string>{"/opt/pyrel-assets/Resources"}));
  unsetenv("PYREL_ASSETS_DIR");
  Resources::ResetRoots();
  const char* source = std::getenv("PYREL_SOURCE_DIR");
  // The source folder comes from the environment if it is set there, and otherwise from the macro
  // fixed at build time.
  const std::string expected = std::string(source != nullptr ? source : PYREL_SOURCE_DIR) + "/Assets/Resources";
  EXPECT_EQ(Resources::Roots(), (std::vector<std::string>{expected}));
}

}  // namespace
