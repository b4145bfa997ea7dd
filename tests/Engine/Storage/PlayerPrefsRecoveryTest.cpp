// A damaged store file is kept aside, untouched, with a clear error line, and a fresh store
// takes its place.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Engine::PlayerPrefs;

// Part of each expected file name, so the exact-name checks below hold only while the fixture's
// clock stays at this time.
constexpr const char* kStamp = "20260101T000000Z";  // the stepped clock's default start

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The stream is a temporary, so it is flushed and closed when the statement ends, and the bytes
// can be read back as soon as the function returns.
void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The same size and seed give the same bytes each time, so a test can build the expected content
// again instead of keeping a copy of what it wrote.
std::string RandomBytes(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random() & 0xff);
  return bytes;
}

std::set<std::string> FileNames(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

// A failed ASSERT leaves only this helper, not the test that called it.
void MakeDatabase(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

// A real store, closed, spanning many pages.
void MakeRealStore() {
  // About 300 KB of values, so that half the file, or one page in its middle, is a real loss of
  // content.
  for (int i = 0; i < 300; ++i) PlayerPrefs::SetString("key" + std::to_string(i), std::string(1000, 'a' + i % 26));
  // Closing the store lets SQLite fold its log into the main file, so the damage done next hits
  // the data itself.
  PlayerPrefs::Close();
}

class PlayerPrefsRecoveryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Log::SetConsoleEnabled(false);
    // With a clock that the test holds, the time in the kept file's name can be known beforehand.
    Engine::DeviceClock::SetSource(&clock_);
    Engine::DataFolder::SetOverride(folder_.Path());
    subscription_ = Engine::Log::MessageReceived().Add([this](const std::string& message, const std::string&,
                                                              Engine::LogType type) {
      if (type == Engine::LogType::Error) errors_.push_back(message);
    });
  }
  void TearDown() override {
    // The store is closed first, while its folder is still the current one. The clock source
    // points at a member of this fixture and has to be withdrawn before that member is destroyed.
    PlayerPrefs::Close();
    Engine::DataFolder::SetOverride("");
    Engine::DeviceClock::SetSource(nullptr);
  }
  std::string StorePath() const { return folder_.File("prefs.sqlite"); }

  Engine::SteppedClock clock_;
  Testing::TempFolder folder_{"prefs-recovery"};
  std::vector<std::string> errors_;
  Engine::Subscription subscription_;
};

struct DamageCase {
  const char* name;
  // Makes the store file at the given path as well as damaging it; the folder is empty when it is
  // called.
  std::function<void(const std::string& store)> damage;
  bool withCompanions;  // -wal and -shm files of random bytes lie beside the store
};

TEST_F(PlayerPrefsRecoveryTest, DamagedStoreIsKeptAsideAndAFreshStoreWorks) {
  const std::vector<DamageCase> cases = {
      {"random bytes", [](const std::string& store) { WriteBytes(store, RandomBytes(8192, 1)); }, false},
      {"random bytes with companions", [](const std::string& store) { WriteBytes(store, RandomBytes(4096, 2)); },
       true},
      {"truncated database",
       [](const std::string& store) {
         MakeRealStore();
         fs::resize_file(store, fs::file_size(store) / 2);
       },
       false},
      {"overwritten page",
       [](const std::string& store) {
         MakeRealStore();
         std::string bytes = ReadBytes(store);
         const std::string garbage = RandomBytes(4096, 3);
         // Rounds the middle of the file down to a 4096-byte boundary: for 350000 bytes, 175000 /
         // 4096 gives 42, and 42 * 4096 is 172032. The garbage is as long as what it replaces, so
         // the file keeps its size.
         bytes.replace(bytes.size() / 2 / 4096 * 4096, garbage.size(), garbage);
         WriteBytes(store, bytes);
       },
       false},
      {"database of another program with a prefs table",
       [](const std::string& store) {
         // The table has the expected name but other columns, so its name alone must not pass for
         // a store.
         MakeDatabase(store, "CREATE TABLE prefs(name TEXT, amount REAL); INSERT INTO prefs VALUES('x', 1)");
       },
       false},
      {"database of another program",
       [](const std::string& store) {
         MakeDatabase(store, "CREATE TABLE scores(name TEXT); INSERT INTO scores VALUES('x')");
       },
       false},
  };

  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder_.Path());
    fs::create_directories(folder_.Path());
    PlayerPrefs::Close();
    errors_.clear();

    c.damage(StorePath());
    // Read after the damage and before the first PlayerPrefs call on it, which is what moves the
    // file away.
    const std::string original = ReadBytes(StorePath());
    if (c.withCompanions) {
      WriteBytes(StorePath() + "-wal", RandomBytes(3000, 4));
      WriteBytes(StorePath() + "-shm", RandomBytes(2000, 5));
    }
    const std::string aside = StorePath() + ".corrupt-" + kStamp;

    // The first read opens the store. MakeRealStore had given key1 a long value, so getting the
    // default shows that the fresh store answers.
    EXPECT_EQ(PlayerPrefs::GetString("key1", "fresh"), "fresh");

    ASSERT_TRUE(fs::is_regular_file(aside));
    EXPECT_TRUE(ReadBytes(aside) == original) << "the kept file is not the original";
    if (c.withCompanions) {
      // SQLite finds a log by the database name plus "-wal", so the kept log has to carry the kept
      // file's new name.
      EXPECT_TRUE(ReadBytes(aside + "-wal") == RandomBytes(3000, 4));
      // The shared-memory index is scratch space that SQLite rewrites; it only has to move along.
      EXPECT_TRUE(fs::is_regular_file(aside + "-shm"));
    }
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("'" + StorePath() + "'"), std::string::npos) << errors_[0];
    EXPECT_NE(errors_[0].find("'" + aside + "'"), std::string::npos) << errors_[0];

    PlayerPrefs::SetString("after", "recovered");
    PlayerPrefs::Close();
    // This read opens the store again from disk; a second error here would mean that the
    // replacement had not been accepted.
    EXPECT_EQ(PlayerPrefs::GetString("after"), "recovered");
    EXPECT_EQ(errors_.size(), 1u) << "the fresh store was taken for damaged";
    for (const std::string& name : FileNames(folder_.Path())) {
      // A search backwards from position 0 can match only at the start, so this is a prefix test
      // that leaves room for endings such as "-wal".
      EXPECT_TRUE(name.rfind("prefs.sqlite", 0) == 0) << name;
      if (name.find(".corrupt-") != std::string::npos) {
        EXPECT_EQ(name.rfind("prefs.sqlite.corrupt-" + std::string(kStamp), 0), 0u) << name;
      }
    }
  }
}

TEST_F(PlayerPrefsRecoveryTest, SecondDamagedStoreInTheSameSecondKeepsTheFirstCopy) {
  // The clock does not advance between the two openings, so both kept files want the same name and
  // the later one gets "-1" added.
  WriteBytes(StorePath(), RandomBytes(4096, 10));
  EXPECT_FALSE(PlayerPrefs::HasKey("x"));
  PlayerPrefs::Close();
  WriteBytes(StorePath(), RandomBytes(4096, 11));
  EXPECT_FALSE(PlayerPrefs::HasKey("x"));

  const std::string aside = StorePath() + ".corrupt-" + kStamp;
  EXPECT_TRUE(ReadBytes(aside) == RandomBytes(4096, 10));
  EXPECT_TRUE(ReadBytes(aside + "-1") == RandomBytes(4096, 11));
  EXPECT_EQ(errors_.size(), 2u);
}

TEST_F(PlayerPrefsRecoveryTest, StoreThatCannotBeOpenedFailsLoudlyAndIsNotMoved) {
  fs::create_directories(StorePath());  // a folder where the store file should be
  EXPECT_THROW(PlayerPrefs::SetString("key", "value"), std::runtime_error);
  // The second call has to fail like the first: a failed opening must not leave something behind
  // that later calls take for an open store.
  EXPECT_THROW(PlayerPrefs::GetString("key"), std::runtime_error);
  EXPECT_TRUE(fs::is_directory(StorePath()));
  EXPECT_EQ(FileNames(folder_.Path()), (std::set<std::string>{"prefs.sqlite"}));
}

}  // namespace
