/*
 * Checks how the data folder is chosen: an override first, then PYREL_DATA_DIR, XDG_DATA_HOME and
 * finally HOME. Asking for the path also creates the folder, including missing parents. The
 * override and the environment are shared by the whole process, so a test that sets an override
 * clears it again before it ends.
 */
#include "Engine/Storage/DataFolder.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Engine::DataFolder;

// Keeps an unset variable apart from one set to an empty string, since the cases cover both.
void SetEnvironment(const char* name, const std::optional<std::string>& value) {
  if (value) {
    setenv(name, value->c_str(), 1);
  } else {
    unsetenv(name);
  }
}

struct EnvironmentCase {
  const char* name;
  std::optional<std::string> data;  // PYREL_DATA_DIR, relative to the temp folder unless empty
  std::optional<std::string> xdg;   // XDG_DATA_HOME, likewise (a value without '/' stays relative)
  std::string expected;             // relative to the temp folder
};

TEST(DataFolder, FollowsTheEnvironmentAndCreatesTheFolder) {
  const std::vector<EnvironmentCase> cases = {
      {"data dir first", "game/data", "xdg", "game/data"},
      {"xdg next", std::nullopt, "xdg", "xdg/pyrel"},
      {"empty data dir is unset", "", "xdg", "xdg/pyrel"},
      {"home last", std::nullopt, std::nullopt, "home/.local/share/pyrel"},
      {"empty xdg is unset", std::nullopt, "", "home/.local/share/pyrel"},
      {"relative xdg is ignored", std::nullopt, "relative", "home/.local/share/pyrel"},
  };
  for (const EnvironmentCase& c : cases) {
    SCOPED_TRACE(c.name);
    Testing::TempFolder temp("data-folder");
    auto absolute = [&](const std::optional<std::string>& v) -> std::optional<std::string> {
      // Unset, empty and deliberately relative values pass through unchanged; the others are
      // placed under the temporary folder.
      if (!v || v->empty() || *v == "relative") return v;
      return temp.File(*v);
    };
    SetEnvironment("PYREL_DATA_DIR", absolute(c.data));
    SetEnvironment("XDG_DATA_HOME", absolute(c.xdg));
    SetEnvironment("HOME", temp.File("home"));

    const std::string path = DataFolder::Path();
    EXPECT_EQ(path, temp.File(c.expected));
    EXPECT_TRUE(fs::is_directory(path));
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    // The mask drops the file type bits, leaving only the permissions to compare.
    EXPECT_EQ(info.st_mode & 0777, 0700u) << "a new data folder is private to the user";
  }
}

TEST(DataFolder, OverrideWinsUntilCleared) {
  Testing::TempFolder temp("data-folder");
  setenv("PYREL_DATA_DIR", temp.File("from-env").c_str(), 1);
  DataFolder::SetOverride(temp.File("override/nested/"));
  // The trailing slash is dropped from the result, so callers can append a slash and a file name.
  EXPECT_EQ(DataFolder::Path(), temp.File("override/nested"));
  EXPECT_TRUE(fs::is_directory(temp.File("override/nested")));
  DataFolder::SetOverride("");
  EXPECT_EQ(DataFolder::Path(), temp.File("from-env"));
}

TEST(DataFolder, FileInThePlaceOfTheFolderIsAnError) {
  Testing::TempFolder temp("data-folder");
  std::ofstream(temp.File("occupied")) << "not a folder";
  // The parent of the requested folder is a regular file, so the folder cannot be created beneath
  // it.
  DataFolder::SetOverride(temp.File("occupied/pyrel"));
  EXPECT_THROW(DataFolder::Path(), std::runtime_error);
  // Without this the unusable override would stay in force for later tests in the same process.
  DataFolder::SetOverride("");
}

}  // namespace
