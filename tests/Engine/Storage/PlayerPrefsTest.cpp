/*
 * Checks the PlayerPrefs key-value store through its own calls and through the SQLite files it
 * leaves on disk. The fixture points the data folder at a temporary folder, and the first call
 * that needs the store opens it there. Closing and then reading again is how the tests show that a
 * value came from disk and not from the open store. Where that is not enough, they open
 * prefs.sqlite with a connection of their own or count the commits in the raw bytes of the
 * write-ahead log.
 */
#include "Engine/Storage/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Storage/DataFolder.h"
#include "tests/support/TempFolder.h"

namespace {

using Engine::PlayerPrefs;
using Value = std::variant<std::string, int, float>;

class PlayerPrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Log::SetConsoleEnabled(false);
    Engine::DataFolder::SetOverride(folder_.Path());
  }
  void TearDown() override {
    // PlayerPrefs is one store for the whole process, so a store left open would carry over into
    // the next test. It is closed while the override still names its folder.
    PlayerPrefs::Close();
    Engine::DataFolder::SetOverride("");
  }
  std::string StorePath() const { return folder_.File("prefs.sqlite"); }

  Testing::TempFolder folder_{"prefs"};
};

// Picks the setter by the exact type held in the variant, so an int never reaches SetFloat by
// conversion.
void Set(const std::string& key, const Value& value) {
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string>) PlayerPrefs::SetString(key, v);
        if constexpr (std::is_same_v<T, int>) PlayerPrefs::SetInt(key, v);
        if constexpr (std::is_same_v<T, float>) PlayerPrefs::SetFloat(key, v);
      },
      value);
}

// Reads the key with the getter of `expected`'s type and compares exactly (floats by bits).
void ExpectStored(const std::string& key, const Value& expected) {
  if (const auto* s = std::get_if<std::string>(&expected)) {
    // The defaults passed here and below differ from the values the tests store, so a missing key
    // or a wrong type cannot pass for a match.
    EXPECT_EQ(PlayerPrefs::GetString(key, "<default>"), *s);
  } else if (const auto* i = std::get_if<int>(&expected)) {
    EXPECT_EQ(PlayerPrefs::GetInt(key, 12345), *i);
  } else {
    const float f = std::get<float>(expected);
    // Compared as numbers, -0.0f would equal 0.0f and a NaN would not equal itself; the bits tell
    // the first two apart and let the NaN payload be checked.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(PlayerPrefs::GetFloat(key, 12345.0f)), std::bit_cast<std::uint32_t>(f));
  }
}

// Printable text from 'A' to 'y' whose 57-character cycle slips by one every 251 bytes, so that a
// lost or repeated block shows. Index 1 gives 7, an 'H'; index 251 gives (1757 + 1) % 57 = 48, a
// 'q', where the plain cycle would give 'p'. A longer text begins with the shorter one.
std::string Patterned(std::size_t size) {
  std::string text(size, '\0');
  for (std::size_t i = 0; i < size; ++i) text[i] = static_cast<char>('A' + (i * 7 + i / 251) % 57);
  return text;
}

struct RoundTripCase {
  std::string key;
  Value value;
};

TEST_F(PlayerPrefsTest, ValuesRoundTripExactlyAndSurviveReopen) {
  // Texts and keys with a nul inside are built with an explicit length, since a plain literal
  // would end at the first nul. The keys "nul\0key" and "nul" would fall together if a key were
  // cut there.
  const std::vector<RoundTripCase> cases = {
      {"empty string", std::string()},
      {"text", std::string("hé llo \xe2\x9c\x93 \"quoted\" 'single'")},
      {"embedded nul", std::string("a\0b\0", 4)},
      {"invalid utf-8", std::string("\xff\xfe\x80 tail")},
      {"one mebibyte", Patterned(1 << 20)},
      {"json", std::string(R"({"_errorCount":3,"list":[1,2,3]})")},
      {"", std::string("the empty key is a key")},
      {std::string("nul\0key", 7), std::string("distinct from 'nul'")},
      {"nul", std::string("distinct from 'nul\\0key'")},
      {"int zero", 0},
      {"int minus one", -1},
      {"int min", INT_MIN},
      {"int max", INT_MAX},
      {"float tenth", 0.1f},
      {"float negative zero", -0.0f},
      {"float nan payload", std::bit_cast<float>(std::uint32_t{0x7fc01234})},
      {"float infinity", std::numeric_limits<float>::infinity()},
      {"float minus infinity", -std::numeric_limits<float>::infinity()},
      {"float denormal", std::numeric_limits<float>::denorm_min()},
      {"float max", std::numeric_limits<float>::max()},
      {"float lowest", std::numeric_limits<float>::lowest()},
  };
  // Everything is written before anything is read, so two keys that collide show up as a wrong
  // value for one of them.
  for (const RoundTripCase& c : cases) Set(c.key, c.value);
  for (const RoundTripCase& c : cases) {
    SCOPED_TRACE("key '" + c.key + "'");
    EXPECT_TRUE(PlayerPrefs::HasKey(c.key));
    ExpectStored(c.key, c.value);
  }
  EXPECT_TRUE(std::filesystem::is_regular_file(StorePath()));

  // The second pass has to open the store anew, so these values come from the files.
  PlayerPrefs::Close();
  for (const RoundTripCase& c : cases) {
    SCOPED_TRACE("after reopen, key '" + c.key + "'");
    ExpectStored(c.key, c.value);
  }
}

TEST_F(PlayerPrefsTest, MissingKeysAndOtherTypesGiveTheDefault) {
  EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
  EXPECT_EQ(PlayerPrefs::GetString("missing", "fallback"), "fallback");
  EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("missing", -7), -7);
  EXPECT_EQ(PlayerPrefs::GetFloat("missing"), 0.0f);
  EXPECT_EQ(PlayerPrefs::GetFloat("missing", -1.0f), -1.0f);
  EXPECT_FALSE(PlayerPrefs::HasKey("missing"));

  // Values that a careless getter could mistake for another type: "7" as an int, 7 as a float.
  PlayerPrefs::SetString("string", "7");
  PlayerPrefs::SetInt("int", 7);
  PlayerPrefs::SetFloat("float", 7.0f);
  // Nine reads, each key through each getter: only the getter of the stored type may see the
  // value, the other two give their default.
  for (const char* key : {"string", "int", "float"}) {
    SCOPED_TRACE(key);
    // Comparing the loop's char pointer with == would compare addresses; the string compares the
    // text.
    const std::string name = key;
    EXPECT_EQ(PlayerPrefs::GetString(key, "d"), name == "string" ? "7" : "d");
    EXPECT_EQ(PlayerPrefs::GetInt(key, -1), name == "int" ? 7 : -1);
    EXPECT_EQ(PlayerPrefs::GetFloat(key, -1.0f), name == "float" ? 7.0f : -1.0f);
  }

  // A key holds one value: writing another type replaces it.
  PlayerPrefs::SetInt("string", 3);
  EXPECT_EQ(PlayerPrefs::GetString("string", "gone"), "gone");
  EXPECT_EQ(PlayerPrefs::GetInt("string"), 3);
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAllAreDurable) {
  PlayerPrefs::SetString("a", "1");
  PlayerPrefs::SetInt("b", 2);
  PlayerPrefs::SetFloat("c", 3.0f);
  PlayerPrefs::DeleteKey("b");
  // Deleting a key that does not exist is allowed and leaves the others as they are.
  PlayerPrefs::DeleteKey("never written");
  EXPECT_TRUE(PlayerPrefs::HasKey("a"));
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
  EXPECT_TRUE(PlayerPrefs::HasKey("c"));

  // Without the close, a deletion remembered only by the open store would pass as well.
  PlayerPrefs::Close();
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
  EXPECT_EQ(PlayerPrefs::GetString("a"), "1");

  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  EXPECT_FALSE(PlayerPrefs::HasKey("c"));
  // A write after DeleteAll must outlast the close while the deleted keys stay gone, so the
  // deletion may not be applied late, over newer values.
  PlayerPrefs::SetInt("after", 1);
  PlayerPrefs::Close();
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  EXPECT_FALSE(PlayerPrefs::HasKey("c"));
  EXPECT_EQ(PlayerPrefs::GetInt("after"), 1);
}

TEST_F(PlayerPrefsTest, SaveCountsAndTheFilesOnDiskHoldTheValue) {
  EXPECT_EQ(PlayerPrefs::SaveCount(), 0);
  PlayerPrefs::SetString("_UserData_", "{\"money\":10}");
  PlayerPrefs::Save();
  // Nothing has changed since the first Save, and the call is counted all the same. Close sets the
  // count back to 0, as the last line of the test checks.
  PlayerPrefs::Save();
  EXPECT_EQ(PlayerPrefs::SaveCount(), 2);

  // What a power cut leaves while the store is open: the file and its write-ahead log as they
  // are on disk now, opened by someone else, hold the value.
  Testing::TempFolder copy("prefs-copy");
  std::filesystem::copy_file(StorePath(), copy.File("prefs.sqlite"));
  if (std::filesystem::exists(StorePath() + "-wal")) {
    // The log must be named after the copied database, or SQLite would not find it and would show
    // only what the main file holds. The "-shm" index needs no copy, as SQLite rebuilds it from
    // the log.
    std::filesystem::copy_file(StorePath() + "-wal", copy.File("prefs.sqlite-wal"));
  }
  sqlite3* db = nullptr;
  // Opened for writing so that SQLite can recover the log, but without the create flag, so a
  // missing copy is an error and not an empty database.
  ASSERT_EQ(sqlite3_open_v2(copy.File("prefs.sqlite").c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  sqlite3_stmt* statement = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = '_UserData_'", -1, &statement, nullptr),
            SQLITE_OK);
  ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
  // The text belongs to the statement and is valid only until the statement is finalized, so it is
  // compared first.
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "{\"money\":10}");
  sqlite3_finalize(statement);
  sqlite3_close(db);

  PlayerPrefs::Close();
  EXPECT_EQ(PlayerPrefs::SaveCount(), 0);
}

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The caller must make sure that four bytes can be read from the position. The cast to unsigned
// char matters: a byte of 0x80 or more in a signed char would fill the upper bits with ones. The
// bytes 00 00 10 00 give 4096.
std::uint32_t BigEndian32(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// The transactions in a write-ahead log: its frames that end a commit, counted until the first
// frame left over from an earlier use of the file (another salt).
int CommitsInLog(const std::string& log) {
  // A log shorter than its 32-byte header, such as a missing or empty file, holds no commits.
  if (log.size() < 32) return 0;
  // A frame is a 24-byte header and one page, whose size stands at offset 8 of the log: 4096-byte
  // pages give frames of 4120 bytes, at offsets 32, 4152 and so on.
  const std::size_t frameSize = 24 + BigEndian32(log, 8);
  int commits = 0;
  // A last frame that was cut short fails the bound and is not counted.
  for (std::size_t at = 32; at + frameSize <= log.size(); at += frameSize) {
    // The salt stands at bytes 16 to 23 of the log header and is repeated at bytes 8 to 15 of each
    // frame written in the same round.
    if (log.compare(at + 8, 8, log, 16, 8) != 0) break;
    // This field is zero except in the frame that ends a commit, where it holds the database size
    // in pages.
    if (BigEndian32(log, at + 4) != 0) ++commits;
  }
  return commits;
}

TEST_F(PlayerPrefsTest, EachSaveIsOneCommitToTheLogAndLeavesTheStoreFileAlone) {
  PlayerPrefs::SetString("_UserData_", Patterned(20000));
  PlayerPrefs::Save();
  const std::string storeBefore = FileBytes(StorePath());
  const int commitsBefore = CommitsInLog(FileBytes(StorePath() + "-wal"));
  // Makes sure that there is a log to count in before its growth is measured.
  ASSERT_GT(commitsBefore, 0);

  for (int save = 1; save <= 5; ++save) {
    // The length changes each time, so each round has something new to store. Setting and saving
    // must together add one commit, hence 5 in all and not 10.
    PlayerPrefs::SetString("_UserData_", Patterned(20000 + save));
    PlayerPrefs::Save();
  }
  EXPECT_EQ(CommitsInLog(FileBytes(StorePath() + "-wal")), commitsBefore + 5);
  // Nothing folded the log back into the file on the way.
  EXPECT_TRUE(FileBytes(StorePath()) == storeBefore) << "the store file changed";
  ExpectStored("_UserData_", Patterned(20005));
}

TEST_F(PlayerPrefsTest, ChangingTheDataFolderSwitchesToThatFolderStore) {
  Testing::TempFolder other("prefs-other");
  PlayerPrefs::SetString("where", "first");
  // There is no explicit Close here: the next call has to notice the new folder and leave the
  // first store by itself.
  Engine::DataFolder::SetOverride(other.Path());
  EXPECT_FALSE(PlayerPrefs::HasKey("where"));
  PlayerPrefs::SetString("where", "second");
  EXPECT_TRUE(std::filesystem::is_regular_file(other.File("prefs.sqlite")));

  // The other folder is a local and is gone before TearDown runs, so the store is moved back out
  // of it first.
  Engine::DataFolder::SetOverride(folder_.Path());
  EXPECT_EQ(PlayerPrefs::GetString("where"), "first");
  PlayerPrefs::Close();
}

TEST_F(PlayerPrefsTest, CallsFromSeveralThreadsDoNotCorruptEachOther) {
  constexpr int kThreads = 4;
  constexpr int kWrites = 40;
  std::vector<std::thread> threads;
  // Each thread touches only its own element, and the vector is not resized, so the counters need
  // no lock. They are checked on the main thread after the joins.
  std::vector<int> mismatches(kThreads, 0);
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t, &mismatches] {
      const std::string key = "thread" + std::to_string(t);
      for (int i = 0; i < kWrites; ++i) {
        // The text names its thread and round, and its tail grows by 97 characters a round up to
        // 3783, so a foreign, stale or cut value differs.
        const std::string value = key + ":" + std::to_string(i) + std::string(static_cast<std::size_t>(i) * 97, 'x');
        PlayerPrefs::SetString(key, value);
        if (PlayerPrefs::GetString(key) != value) ++mismatches[t];
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t) {
    EXPECT_EQ(mismatches[t], 0) << "thread " << t;
    const std::string key = "thread" + std::to_string(t);
    EXPECT_EQ(PlayerPrefs::GetString(key), key + ":" + std::to_string(kWrites - 1) +
                                               std::string(static_cast<std::size_t>(kWrites - 1) * 97, 'x'));
  }
}

// Values set together are stored together: they replace values of other types and survive a
// reopen; while another connection holds the write lock the call fails and stores none of them.
TEST_F(PlayerPrefsTest, FloatsSetTogetherAreStoredAllOrNone) {
  // A text under one of the three keys shows that SetFloats also replaces a value of another type.
  PlayerPrefs::SetString("TenantDurationGold", "was text");
  PlayerPrefs::SetFloats({{"TenantDurationBronze", -1.0f}, {"TenantDurationSilver", 2.5f}, {"TenantDurationGold", -0.0f}});
  PlayerPrefs::Close();
  ExpectStored("TenantDurationBronze", -1.0f);
  ExpectStored("TenantDurationSilver", 2.5f);
  ExpectStored("TenantDurationGold", -0.0f);
  EXPECT_EQ(PlayerPrefs::GetString("TenantDurationGold", "<default>"), "<default>");

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open_v2(StorePath().c_str(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  // Takes SQLite's write lock at once, without having to change anything, so that the store's own
  // write finds it held.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_THROW(PlayerPrefs::SetFloats({{"first", 1.0f}, {"second", 2.0f}}), std::runtime_error);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_FALSE(PlayerPrefs::HasKey("first"));
  EXPECT_FALSE(PlayerPrefs::HasKey("second"));
  // The same call goes through once the lock is released, so the failed attempt has left the store
  // usable.
  PlayerPrefs::SetFloats({{"first", 1.0f}, {"second", 2.0f}});
  ExpectStored("second", 2.0f);
}

// A first launch's store is made under a name of its own and linked into place: what stands in
// the folder afterwards is the store (with its log), already in write-ahead mode, and nothing else.
TEST_F(PlayerPrefsTest, AFreshStoreStandsAloneInWriteAheadModeAndKeepsItsValues) {
  ASSERT_FALSE(std::filesystem::exists(StorePath()));
  PlayerPrefs::SetInt("first launch", 1);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) {
    names.push_back(entry.path().filename().string());
  }
  // A directory is listed in no particular order, so the names are sorted before they are
  // compared.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"prefs.sqlite", "prefs.sqlite-shm", "prefs.sqlite-wal"}));
  PlayerPrefs::Close();

  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(StorePath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* statement = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &statement, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "wal");
  sqlite3_finalize(statement);
  sqlite3_close(db);
  EXPECT_EQ(PlayerPrefs::GetInt("first launch"), 1);
}

}  // namespace
