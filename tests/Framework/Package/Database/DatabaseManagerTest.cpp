/*
 * Checks the loading and saving of named JSON tables that can live in two places: shipped
 * resources and the writable data folder, where a file overrides the shipped one. Tests put raw
 * text in either place, then read it back as text, as a list of rows or as a single record. Save
 * writes to the data folder, so a later load sees the saved table. Failures are expected both as
 * an exception and as a logged error, except that a failed write is checked by its exception
 * alone.
 */
#include "Framework/Package/Database/DatabaseManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/Resources.h"
#include "Framework/Package/Core/QVR.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempFolder.h"

namespace {

using Halvex::Framework::Core::QVR;
using Halvex::Framework::Database::DatabaseException;
using Halvex::Framework::Database::DatabaseManager;

// A sample row. The order of the calls in Reflect is also the order of the keys in saved JSON,
// which the save test compares character by character.
struct BuildingRow {
  int id = 0;
  std::string name;
  double cost = 0;

  template <class V>
  void Reflect(V& v) {
    v("id", id);
    v("name", name);
    v("cost", cost);
  }
  // Needed to compare whole vectors of rows. The cost is compared exactly, so a number must
  // survive saving and loading without any rounding.
  friend bool operator==(const BuildingRow&, const BuildingRow&) = default;
};

struct TableSettings {
  int roomsPerBuilding = 0;
  std::vector<int> unlockRanks;

  template <class V>
  void Reflect(V& v) {
    v("roomsPerBuilding", roomsPerBuilding);
    v("unlockRanks", unlockRanks);
  }
};

// Creates the missing parent folders first, because an ofstream would not. Binary mode keeps the
// bytes as given on platforms that translate line ends.
void WriteFile(const std::string& path, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// A file that cannot be opened reads as empty text, so callers compare against non-empty contents
// to notice a missing file.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class DatabaseManagerTest : public Testing::EngineFixture {
 protected:
  // The members, including the temporary folder declared further down, are initialised before this
  // body runs, so the path already exists here.
  DatabaseManagerTest() { Engine::Resources::SetRoots({shipped_.Path()}); }

  void Ship(const std::string& name, const std::string& text) {
    WriteFile(shipped_.File("Database/" + name + ".json"), text);
  }
  // Writes the same relative path as Ship, but under the data folder, so one name can exist in
  // both places with different contents.
  void Override(const std::string& name, const std::string& text) {
    WriteFile(dataFolder_.File("Database/" + name + ".json"), text);
  }

  std::vector<Testing::LogEntry> Errors() const { return log_.OfType(Engine::LogType::Error); }

  // A reference to the shared manager, not one made for this test; what separates tests is the
  // folders it reads from.
  DatabaseManager& database_ = QVR::Database();
  Testing::TempFolder shipped_{"shipped"};
};

TEST_F(DatabaseManagerTest, TheDataFolderFileTakesPrecedenceOverTheShippedTable) {
  // An absent optional means that the file is not written at all, which differs from an empty
  // file. Absent rows mean that the table is expected to read as none.
  struct Case {
    const char* name;
    std::optional<std::string> shipped;
    std::optional<std::string> override;
    std::optional<std::vector<BuildingRow>> rows;
  };
  const std::string shippedRows = R"([{"id":0,"name":"Kos A","cost":0},{"id":1,"name":"Kos B","cost":250.5}])";
  const std::string overrideRows = R"([{"id":7,"name":"Kos Z","cost":1e6}])";
  const std::vector<Case> cases = {
      {"ShippedOnly", shippedRows, std::nullopt, std::vector<BuildingRow>{{0, "Kos A", 0}, {1, "Kos B", 250.5}}},
      {"Both", shippedRows, overrideRows, std::vector<BuildingRow>{{7, "Kos Z", 1e6}}},
      {"OverrideOnly", std::nullopt, overrideRows, std::vector<BuildingRow>{{7, "Kos Z", 1e6}}},
      // An empty override still wins: the table reads as none although the shipped one has rows.
      {"EmptyOverride", shippedRows, "", std::nullopt},
  };
  // Every case has its own table name, so files left by earlier cases cannot affect it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.shipped) Ship(c.name, *c.shipped);
    if (c.override) Override(c.name, *c.override);
    // The choice depends on whether an override exists, not on whether it has text: for
    // EmptyOverride the expected result is "" and not the shipped rows.
    EXPECT_EQ(database_.Load(c.name), c.override ? *c.override : *c.shipped);
    EXPECT_EQ(database_.LoadArray<BuildingRow>(c.name), c.rows);
  }
  EXPECT_TRUE(Errors().empty());
}

TEST_F(DatabaseManagerTest, LoadObjectReadsOneRecordAndAnEmptyTableAsTheDefault) {
  // The record type has no field called "unknown"; such a key is skipped and does not make the
  // table malformed.
  Ship("Settings", R"({"roomsPerBuilding":5,"unlockRanks":[0,1,3],"unknown":true})");
  Ship("Blank", "");
  const TableSettings settings = database_.LoadObject<TableSettings>("Settings");
  EXPECT_EQ(settings.roomsPerBuilding, 5);
  EXPECT_EQ(settings.unlockRanks, (std::vector<int>{0, 1, 3}));
  EXPECT_EQ(database_.LoadObject<TableSettings>("Blank").roomsPerBuilding, 0);
}

TEST_F(DatabaseManagerTest, AMissingTableFailsWithAnErrorNamingIt) {
  EXPECT_THROW(database_.Load("Tenant"), DatabaseException);
  EXPECT_THROW(database_.LoadArray<BuildingRow>("Tenant"), DatabaseException);
  const auto errors = Errors();
  // One entry for each of the two calls: LoadArray fails on the same missing table without logging
  // it twice.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].message.find("\"Tenant\""), std::string::npos) << errors[0].message;
  EXPECT_NE(errors[0].message.find("not found"), std::string::npos) << errors[0].message;
}

TEST_F(DatabaseManagerTest, AMalformedTableFailsWithOneErrorNamingTheTableAndItsSource) {
  struct Case {
    const char* name;
    bool inDataFolder;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"Truncated", true, R"([{"id":0,"name":"Kos)"},
      {"WrongType", false, R"([{"id":"zero"}])"},
      {"NotAnArray", false, R"({"id":0})"},
      {"ElementNotARecord", true, "[1,2]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log_.Clear();
    if (c.inDataFolder) {
      Override(c.name, c.text);
    } else {
      Ship(c.name, c.text);
    }
    // Rebuilds the source description expected in the message: a file path for the data folder, or
    // a quoted resource path for a shipped table.
    const std::string source = c.inDataFolder ? database_.GetPersistentFilePath(c.name)
                                              : "resource \"" + database_.GetResourcesPath(c.name) + "\"";
    // Written with try and catch because the exception text is checked too. Without ADD_FAILURE, a
    // load that returned normally would go unnoticed.
    try {
      database_.LoadArray<BuildingRow>(c.name);
      ADD_FAILURE() << "a malformed table was read";
    } catch (const DatabaseException& error) {
      EXPECT_NE(std::string(error.what()).find(source), std::string::npos) << error.what();
    }
    const auto errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].message.find("\"" + std::string(c.name) + "\""), std::string::npos) << errors[0].message;
    EXPECT_NE(errors[0].message.find(source), std::string::npos) << errors[0].message;
    EXPECT_NE(errors[0].message.find("malformed"), std::string::npos) << errors[0].message;
  }
  // The truncated file from the loop is still in the data folder, so the single-record form is
  // shown to reject it as well.
  EXPECT_THROW(database_.LoadObject<TableSettings>("Truncated"), DatabaseException);
}

TEST_F(DatabaseManagerTest, SaveWritesTheOverrideFileThatLoadThenReads) {
  Ship("Building", R"([{"id":0,"name":"Kos A","cost":0}])");
  const std::vector<BuildingRow> rows = {{3, "Kos C", 12.25}, {4, "Kos \"D\"", 0.1}};
  database_.Save("Building", rows);

  const std::string file = dataFolder_.File("Database/Building.json");
  EXPECT_EQ(database_.GetPersistentFilePath("Building"), file);
  EXPECT_EQ(database_.GetResourcesPath("Building"), "Database/Building");
  // The output is compact, keys follow Reflect, inner quotes are escaped, and 0.1 is written in
  // its short form, not with seventeen digits.
  EXPECT_EQ(ReadFile(file), R"([{"id":3,"name":"Kos C","cost":12.25},{"id":4,"name":"Kos \"D\"","cost":0.1}])");
  EXPECT_EQ(database_.LoadArray<BuildingRow>("Building"), rows);

  // A later save replaces the whole file, even with a shorter text.
  database_.Save("Building", "[]");
  EXPECT_EQ(ReadFile(file), "[]");
  // The text "[]" is a present table with no rows, so the result holds an empty vector. A file
  // with no text at all gives no vector, as the EmptyOverride case shows.
  EXPECT_EQ(database_.LoadArray<BuildingRow>("Building"), std::vector<BuildingRow>{});

  TableSettings settings;
  settings.roomsPerBuilding = 5;
  database_.Save("Settings", settings);
  // An empty list is still written as [], not left out.
  EXPECT_EQ(ReadFile(dataFolder_.File("Database/Settings.json")), R"({"roomsPerBuilding":5,"unlockRanks":[]})");
  EXPECT_EQ(database_.LoadObject<TableSettings>("Settings").roomsPerBuilding, 5);
}

TEST_F(DatabaseManagerTest, AFailedWriteReachesTheCaller) {
  // A file where the table folder belongs makes the folder impossible to create.
  WriteFile(dataFolder_.File("Database"), "not a folder");
  // The expected type is the general std::runtime_error, which filesystem errors derive from, so
  // the caller sees the failure whichever layer raises it.
  EXPECT_THROW(database_.Save("Building", "[]"), std::runtime_error);
}

TEST_F(DatabaseManagerTest, NamesThatAreNotPlainFileNamesAreRefused) {
  // Bait files that the refused names would reach if they became paths.
  WriteFile(dataFolder_.File("secret.json"), "[]");
  WriteFile(dataFolder_.File("Database/sub/Room.json"), "[]");
  Ship("sub/Room", "[]");
  // The length 6 is passed explicitly because the string would otherwise end at the embedded null
  // and become the valid name "Room". "a..b" shows that two dots are refused anywhere in a name,
  // not just as a whole path part.
  const std::vector<std::string> names = {"../secret", "sub/Room", "sub\\Room", "..",
                                          "a..b",      std::string("Room\0x", 6), ""};
  for (const std::string& name : names) {
    SCOPED_TRACE(testing::PrintToString(name));
    log_.Clear();
    EXPECT_THROW(database_.Load(name), DatabaseException);
    EXPECT_THROW(database_.LoadArray<BuildingRow>(name), DatabaseException);
    EXPECT_THROW(database_.Save(name, "[{\"id\":1}]"), DatabaseException);
    EXPECT_THROW(database_.GetPersistentFilePath(name), DatabaseException);
    // Four refused calls give four errors, including GetPersistentFilePath, which touches no file.
    EXPECT_EQ(Errors().size(), 4u);
    EXPECT_TRUE(log_.Contains("refused the table name"));
  }
  // The text passed to Save differs from the bait, so a write that got through would show up as
  // changed contents.
  EXPECT_EQ(ReadFile(dataFolder_.File("secret.json")), "[]");
  EXPECT_EQ(ReadFile(dataFolder_.File("Database/sub/Room.json")), "[]");
  std::vector<std::string> written;
  for (const auto& entry : std::filesystem::directory_iterator(dataFolder_.File("Database"))) {
    written.push_back(entry.path().filename().string());
  }
  // The folder still holds just the bait subfolder, so no refused Save left a file under some
  // altered name.
  EXPECT_EQ(written, std::vector<std::string>{"sub"});
}

}  // namespace
