/*
 * Checks that replacing a file yields exactly the new content, and that a failed replacement
 * throws, keeps the old content and leaves no extra file behind. Both tests run a table of cases,
 * each in its own temporary folder. Listing the folder afterwards is what exposes a leftover
 * temporary file, so nothing else may be created there.
 */
#include "Engine/Storage/AtomicFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::set<std::string> Entries(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

struct ReplaceCase {
  const char* name;
  std::optional<std::string> before;
  std::string after;
};

TEST(WriteFileAtomic, ReplacesTheWholeContent) {
  std::string binary(1 << 20, '\0');
  // 31 shares no factor with 256, so all byte values occur, including zero and line breaks that
  // text handling would damage.
  for (std::size_t i = 0; i < binary.size(); ++i) binary[i] = static_cast<char>(i * 31 % 256);
  const std::vector<ReplaceCase> cases = {
      {"new file", std::nullopt, "{\"rows\":[]}"},
      {"shorter content", std::string(5000, 'x'), "short"},
      {"empty content", std::string("old"), ""},
      {"binary mebibyte", std::string("old"), binary},
  };
  for (const ReplaceCase& c : cases) {
    SCOPED_TRACE(c.name);
    Testing::TempFolder folder("atomic");
    const std::string target = folder.File("table.json");
    // The stream is a temporary that closes at the end of this statement, so the old content is on
    // file before the replacement starts.
    if (c.before) std::ofstream(target, std::ios::binary) << *c.before;
    Engine::WriteFileAtomic(target, c.after);
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing the whole mebibyte.
    EXPECT_TRUE(ReadAll(target) == c.after);
    EXPECT_EQ(Entries(folder.Path()), (std::set<std::string>{"table.json"})) << "a temporary file was left";
  }
}

struct FailureCase {
  const char* name;
  std::function<std::string(const Testing::TempFolder&)> prepare;  // returns the target
  int error;
  bool needsUnprivilegedUser;  // root writes into read-only folders
};

TEST(WriteFileAtomic, FailureThrowsAndLeavesNoTemporaryFile) {
  const std::vector<FailureCase> cases = {
      {"folder missing", [](const Testing::TempFolder& f) { return f.File("missing/table.json"); }, ENOENT, false},
      {"target is a folder",
       [](const Testing::TempFolder& f) {
         // The inner folder makes the target a non-empty directory, which a rename cannot replace
         // with a file.
         fs::create_directories(f.File("table.json/inside"));
         return f.File("table.json");
       },
       EISDIR, false},
      {"read-only folder",
       [](const Testing::TempFolder& f) {
         std::ofstream(f.File("table.json")) << "old";
         // Mode 0500 still allows listing and entering the folder, but not creating a file in it.
         chmod(f.Path().c_str(), 0500);
         return f.File("table.json");
       },
       EACCES, true},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needsUnprivilegedUser && geteuid() == 0) continue;
    Testing::TempFolder folder("atomic");
    const std::string target = c.prepare(folder);
    // Taken after prepare, so the entries a case sets up itself are not counted as leftovers.
    const std::set<std::string> before = Entries(folder.Path());
    try {
      Engine::WriteFileAtomic(target, "new content");
      ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
      const std::string message = e.what();
      // The message must name the target the caller passed and the system's text for the expected
      // error code.
      EXPECT_NE(message.find(target), std::string::npos) << message;
      EXPECT_NE(message.find(std::strerror(c.error)), std::string::npos) << message;
    }
    // Write permission has to return before the temporary folder can be emptied and removed.
    chmod(folder.Path().c_str(), 0700);
    EXPECT_EQ(Entries(folder.Path()), before) << "a temporary file was left";
    if (fs::is_regular_file(target)) {
      EXPECT_EQ(ReadAll(target), "old");
    }
  }
}

}  // namespace
