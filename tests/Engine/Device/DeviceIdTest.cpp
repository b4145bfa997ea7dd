/*
 * Checks how the device id is created, stored and read back. The id lives in a file in the data
 * folder and is also held in memory, so tests call Reset to make the bridge forget it and go to
 * the file again, as a new run would. They edit, remove or block that file between calls and
 * compare the id, the file's content and the logged messages.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "Engine/Device/DeviceBridge.h"
#include "Engine/Device/DeviceIdStore.h"
#include "tests/Engine/Device/DeviceFixture.h"

namespace {

namespace fs = std::filesystem;
using Engine::DeviceBridge;

class DeviceIdTest : public Testing::DeviceFixture {
 protected:
  // The whole text must be 32 lowercase hex digits, because regex_match does not accept a partial
  // match.
  static bool LooksLikeAnId(const std::string& id) { return std::regex_match(id, std::regex("[0-9a-f]{32}")); }
  static std::string IdFile() { return DataFile(Engine::DeviceIdStore::kFileName); }

  // Lists the files kept aside, known by the store's file name followed by .bad- and some ending.
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  static std::vector<std::string> SetAside() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Engine::DataFolder::Path())) {
      const std::string name = entry.path().filename().string();
      if (name.rfind(std::string(Engine::DeviceIdStore::kFileName) + ".bad-", 0) == 0) names.push_back(name);
    }
    return names;
  }
};

TEST_F(DeviceIdTest, StaysTheSameForOneInstallation) {
  const std::string id = DeviceBridge::DeviceId();
  EXPECT_TRUE(LooksLikeAnId(id)) << id;
  EXPECT_EQ(DeviceBridge::DeviceId(), id);
  // The stored form is the id and one line feed, with nothing else around it.
  EXPECT_EQ(ReadAll(IdFile()), id + "\n");

  DeviceBridge::Reset();  // the next run of the same installation
  EXPECT_EQ(DeviceBridge::DeviceId(), id);
  EXPECT_TRUE(log_.OfType(Engine::LogType::Error).empty());
  EXPECT_TRUE(log_.OfType(Engine::LogType::Warning).empty());
}

TEST_F(DeviceIdTest, ANewInstallationGetsANewId) {
  const std::string first = DeviceBridge::DeviceId();
  fs::remove(IdFile());
  // Removing the file is not enough while the id is still in memory, so both must go.
  DeviceBridge::Reset();
  const std::string second = DeviceBridge::DeviceId();
  EXPECT_TRUE(LooksLikeAnId(second)) << second;
  EXPECT_NE(second, first);
  EXPECT_EQ(ReadAll(IdFile()), second + "\n");
}

TEST_F(DeviceIdTest, ReadsAStoredIdWrittenByHandOrWithSpaces) {
  std::ofstream(IdFile()) << "0123456789ABCDEF0123456789abcdef\r\n";
  // Upper case is lowered and the line end is trimmed, so a hand-edited file keeps its id and is
  // not replaced.
  EXPECT_EQ(DeviceBridge::DeviceId(), "0123456789abcdef0123456789abcdef");
}

TEST_F(DeviceIdTest, KeepsABadFileAsideInsteadOfOverwritingIt) {
  // Empty, plain text, 32 characters with a final g that is no hex digit, 34 digits, and a file
  // far too long.
  const std::vector<std::string> contents = {"", "not an id", "0123456789abcdef0123456789abcdeg",
                                             "0123456789abcdef0123456789abcdef00", std::string(10000, '7')};
  for (const std::string& content : contents) {
    SCOPED_TRACE(content.substr(0, 40));
    // Clears what the previous case put aside, so that exactly one file is expected below.
    for (const std::string& name : SetAside()) fs::remove(DataFile(name));
    std::ofstream(IdFile(), std::ios::binary | std::ios::trunc) << content;
    DeviceBridge::Reset();
    log_.Clear();

    const std::string id = DeviceBridge::DeviceId();
    EXPECT_TRUE(LooksLikeAnId(id)) << id;
    EXPECT_EQ(ReadAll(IdFile()), id + "\n");
    const std::vector<std::string> aside = SetAside();
    ASSERT_EQ(aside.size(), 1u);
    // The bad content moves over unchanged, so nothing that a user may want back is lost.
    EXPECT_EQ(ReadAll(DataFile(aside[0])), content);
    EXPECT_EQ(log_.OfType(Engine::LogType::Warning).size(), 1u);
  }
}

TEST_F(DeviceIdTest, AnUnreadableStoreGivesAnIdForThisRunOnly) {
  // The inner folder keeps the outer one from being empty, so it cannot be removed or replaced by
  // a simple file operation.
  fs::create_directories(IdFile() + "/inside");  // a folder where the file should be

  const std::string id = DeviceBridge::DeviceId();
  EXPECT_TRUE(LooksLikeAnId(id)) << id;
  EXPECT_EQ(DeviceBridge::DeviceId(), id);
  // One error for two calls: the second is answered from memory and does not try the store again.
  EXPECT_EQ(log_.OfType(Engine::LogType::Error).size(), 1u);
  EXPECT_TRUE(fs::is_directory(IdFile() + "/inside")) << "the store was touched";

  DeviceBridge::Reset();
  // Nothing could be stored, so after a reset a different id is made.
  EXPECT_NE(DeviceBridge::DeviceId(), id);
}

}  // namespace
