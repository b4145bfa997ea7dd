/*
 * Exercises a saved record through its whole life: fields become JSON text under the record's key
 * in PlayerPrefs, are read back by Load or Init, and can also travel through the cloud save
 * interface. Init additionally enters a synced record in the CloudSaveManager list, which the
 * record leaves when destroyed. The fixture points storage at a temp folder and the device clock
 * at a fixed time, so stored keys and the names of kept copies are predictable.
 */
#include "Framework/Package/Core/BaseProgress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Framework/Package/CloudSave/CloudSaveManager.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TempFolder.h"

namespace {

using Engine::PlayerPrefs;
using Halvex::Framework::CloudSave::CloudSaveManager;

constexpr const char* kKey = "_ErrorProgress_";

// Smallest useful record: one stored field and a switch for cloud syncing. synced_ is not handed
// to Reflect, so it does not appear in the JSON the tests compare.
class ErrorProgress : public Halvex::Framework::Core::Progress<ErrorProgress> {
 public:
  explicit ErrorProgress(bool synced = true) : synced_(synced) {}

  std::string KEYWORD() const override { return kKey; }
  bool SyncWithCloudSave() const override { return synced_; }

  // The name given here is the JSON key, so changing it would leave the field of already stored
  // texts unread and at its default.
  template <class V>
  void Reflect(V& v) {
    v("_errorCount", _errorCount);
  }

  int ErrorCount() const { return _errorCount; }
  void SetErrorCount(int value) { _errorCount = value; }

 private:
  int _errorCount = 0;
  bool synced_;
};

class BaseProgressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Log::SetConsoleEnabled(false);
    Engine::DataFolder::SetOverride(folder_.Path());
    Engine::DeviceClock::SetSource(&clock_);  // 2026-01-01 00:00:00 UTC: the stamp of kept copies
  }
  // PlayerPrefs is closed while the temp folder is still the data folder. The clock source must be
  // cleared because it points at clock_, which dies with the fixture.
  void TearDown() override {
    PlayerPrefs::Close();
    Engine::DataFolder::SetOverride("");
    Engine::DeviceClock::SetSource(nullptr);
  }

  // Compares addresses, not contents. Requiring exactly one match makes a record that was entered
  // twice fail as well as one that is absent.
  static bool IsRegistered(const ErrorProgress& record) {
    const auto& list = CloudSaveManager::Instance().ProviderList();
    return std::count(list.begin(), list.end(), &record) == 1;
  }

  Engine::SteppedClock clock_;
  Testing::TempFolder folder_{"progress"};
  Testing::LogRecorder log_;
};

TEST_F(BaseProgressTest, SaveWritesTheFieldsUnderTheKeyAndFlushes) {
  ErrorProgress record;
  record.SetErrorCount(3);
  // The counter is static, so the test compares against its value just before the call instead of
  // expecting an absolute number.
  const int flushes = PlayerPrefs::SaveCount();
  record.Save();
  EXPECT_EQ(PlayerPrefs::GetString(kKey), R"({"_errorCount":3})");
  EXPECT_EQ(PlayerPrefs::SaveCount(), flushes + 1);
}

// Load's result tells whether a text was read, not whether it held a known field: {"other":1}
// returns true and leaves the count at 0, while a missing or empty text returns false.
TEST_F(BaseProgressTest, LoadReadsOnlyAStoredNonEmptyText) {
  struct Case {
    const char* name;
    std::optional<std::string> stored;
    bool loaded;
    int errorCount;
  };
  const std::vector<Case> cases = {
      {"missing", std::nullopt, false, 0},
      {"empty", "", false, 0},
      {"record", R"({"_errorCount":7})", true, 7},
      {"no known field", R"({"other":1})", true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the previous row's text, so that a row without a stored value really starts with no
    // key.
    PlayerPrefs::DeleteAll();
    if (c.stored) PlayerPrefs::SetString(kKey, *c.stored);
    ErrorProgress record;
    EXPECT_EQ(record.Load(), c.loaded);
    EXPECT_EQ(record.ErrorCount(), c.errorCount);
  }
}

TEST_F(BaseProgressTest, EveryUnreadableStoredTextIsKeptAsideUnderAKeyOfItsOwnAndDefaultsStay) {
  // At the fixture clock's start; a second copy in the same second takes the next free key.
  const std::string aside = std::string(kKey) + ".corrupt-20260101T000000Z";
  // The first text breaks off in the middle of the JSON; the second is well formed but holds a
  // string where a number is due. Both must fail in the same way. The store is not emptied between
  // rows, which is what forces the "-2" suffix.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"{\"_errorCount\":", aside},
      {"{\"_errorCount\":\"many\"}", aside + "-2"},
  };
  for (const auto& [bad, copy] : cases) {
    SCOPED_TRACE(bad);
    // Drops the lines of the previous row, so the count of one error below belongs to this Load
    // alone.
    log_.Clear();
    PlayerPrefs::SetString(kKey, bad);
    ErrorProgress record;
    EXPECT_FALSE(record.Load());
    EXPECT_EQ(record.ErrorCount(), 0);
    EXPECT_EQ(PlayerPrefs::GetString(copy), bad);
    // Load copies the bad text and does not move it: the original stays under its key until the
    // next Save.
    EXPECT_EQ(PlayerPrefs::GetString(kKey), bad);
    const auto errors = log_.OfType(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].message.find(copy), std::string::npos) << errors[0].message;

    // Saving afterwards replaces the record but not the copy.
    record.Save();
    EXPECT_EQ(PlayerPrefs::GetString(kKey), R"({"_errorCount":0})");
    EXPECT_EQ(PlayerPrefs::GetString(copy), bad);
  }
  EXPECT_EQ(PlayerPrefs::GetString(aside), cases[0].first) << "the second copy replaced the first";
}

// Clear removes the stored text and flushes once, but the object keeps its 4, so a later Save
// would write that value again.
TEST_F(BaseProgressTest, ClearDeletesTheKeyFlushesAndKeepsMemory) {
  ErrorProgress record;
  record.SetErrorCount(4);
  record.Save();
  const int flushes = PlayerPrefs::SaveCount();
  record.Clear();
  EXPECT_FALSE(PlayerPrefs::HasKey(kKey));
  EXPECT_EQ(PlayerPrefs::SaveCount(), flushes + 1);
  EXPECT_EQ(record.ErrorCount(), 4);
}

// Both records load the stored 2, but just the synced one is listed, and its second Init adds no
// second entry. Registering must not start the manager either.
TEST_F(BaseProgressTest, InitLoadsAndRegistersOnlySyncedRecordsOnce) {
  PlayerPrefs::SetString(kKey, R"({"_errorCount":2})");
  ErrorProgress local(false);
  ErrorProgress synced(true);
  local.Init();
  synced.Init();
  synced.Init();
  EXPECT_EQ(local.ErrorCount(), 2);
  EXPECT_EQ(synced.ErrorCount(), 2);
  EXPECT_FALSE(IsRegistered(local));
  EXPECT_TRUE(IsRegistered(synced));
  EXPECT_EQ(CloudSaveManager::Instance().ProviderList().size(), 1u);
  EXPECT_FALSE(CloudSaveManager::Instance().IsInitialized());
}

// The inner braces end the record's life before the last check. The list refers to records by
// address, so an entry left behind would dangle.
TEST_F(BaseProgressTest, ADestroyedRecordLeavesTheProviderList) {
  {
    ErrorProgress synced(true);
    synced.Init();
    EXPECT_EQ(CloudSaveManager::Instance().ProviderList().size(), 1u);
  }
  EXPECT_TRUE(CloudSaveManager::Instance().ProviderList().empty());
}

TEST_F(BaseProgressTest, CloudDataIsTheEngineJsonAndIsAppliedOnlyInMemory) {
  ErrorProgress record;
  record.SetErrorCount(3);
  // Goes through the interface, the view of the record that the cloud side has.
  Halvex::Framework::CloudSave::ICloudSaveDataProvider& provider = record;
  EXPECT_EQ(provider.GetProviderID(), kKey);
  EXPECT_EQ(provider.GetCloudSaveData(), R"({"_errorCount":3})");
  EXPECT_EQ(record.Serialize(), provider.GetCloudSaveData());

  const int flushes = PlayerPrefs::SaveCount();
  provider.SetCloudSaveData(R"({"_errorCount":9})");
  EXPECT_EQ(record.ErrorCount(), 9);
  // The record was never saved here, so a key in the store could come only from SetCloudSaveData
  // writing to it.
  EXPECT_FALSE(PlayerPrefs::HasKey(kKey));
  EXPECT_EQ(PlayerPrefs::SaveCount(), flushes);

  // Cloud text comes from outside: unreadable text is reported and not applied.
  provider.SetCloudSaveData(R"({"_errorCount":)");
  EXPECT_EQ(record.ErrorCount(), 9);
  EXPECT_TRUE(log_.Contains(kKey));

  // Deserialize lets the parse error out to its caller, whereas SetCloudSaveData above logs it and
  // keeps the old value of 9.
  EXPECT_THROW(record.Deserialize("{bad"), nlohmann::json::parse_error);
  record.Deserialize(R"({"_errorCount":1})");
  EXPECT_EQ(record.ErrorCount(), 1);
}

}  // namespace
