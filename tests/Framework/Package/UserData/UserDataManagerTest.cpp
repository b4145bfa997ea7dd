/*
 * Exercises how a progress document is stored, read back and protected from bad data. Init ties a
 * manager to a document owned by the caller and loads the stored text into it; from then on Save
 * writes that same object out, and Load and ApplyCloudData fill it. The text lives in PlayerPrefs,
 * which tests share, so closing the store and using a new manager stands for a restart. Unreadable
 * text is moved to a key of its own instead of being lost.
 */
#include "Framework/Package/UserData/UserDataManager.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Framework/Package/CloudSave/CloudSaveData.h"
#include "Framework/Package/CloudSave/CloudSaveManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/UserData/UserDataDebug.h"
#include "Framework/Package/UserData/UserProgressData.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::PlayerPrefs;
using Halvex::Framework::CloudSave::CloudSaveData;
using Halvex::Framework::Core::QVR;
using Halvex::Framework::UserData::UserDataDebug;
using Halvex::Framework::UserData::UserDataManager;
using Halvex::Framework::UserData::UserProgress;

constexpr const char* kKey = "_UserData_";
// The stepped clock starts at 2026-01-01 00:00:00 UTC.
constexpr const char* kAsideKey = "_UserData_.unreadable-20260101T000000Z";

// Reflect lists completedCount before level, the reverse of the declarations; the stored text
// follows Reflect, as the expected strings show.
struct RankProgress {
  int level = 0;
  int completedCount = 0;
  template <class V>
  void Reflect(V& v) {
    v("completedCount", completedCount);
    v("level", level);
  }
};

// The fields cover the shapes a document may hold: number, text, list, map with integer keys and
// nested struct.
class GameProgress : public UserProgress<GameProgress> {
 public:
  double money = 0;
  std::string version;
  std::vector<int> buildProgressId;
  std::map<int, bool> tutorial;
  RankProgress rank;

  // One list of fields serves both writing and reading. Its names are the stored keys, so renaming
  // one orphans saved values, and its order is the order in the text.
  template <class V>
  void Reflect(V& v) {
    v("money", money);
    v("version", version);
    v("buildProgressId", buildProgressId);
    v("tutorial", tutorial);
    v("rank", rank);
  }
};

// What an untouched document serializes to, with the double written as 0.0 and not 0.
constexpr const char* kDefaultText =
    R"({"money":0.0,"version":"","buildProgressId":[],"tutorial":{},"rank":{"completedCount":0,"level":0}})";

// The money value is the largest finite double, so digits lost in the text would show up when it
// is read back.
GameProgress Played() {
  GameProgress progress;
  progress.money = 1.7976931348623157e308;
  progress.version = "1.0.2.0.0";
  progress.buildProgressId = {2, 3};
  progress.tutorial = {{0, true}, {3, false}};
  progress.rank.level = 4;
  return progress;
}

// Passing nullopt makes a snapshot without a document, which differs from one holding an empty
// text.
CloudSaveData Snapshot(std::optional<std::string> text) {
  CloudSaveData snapshot;
  snapshot.SetData(std::move(text), std::nullopt);
  return snapshot;
}

class UserDataManagerTest : public Testing::EngineFixture {
 protected:
  std::vector<Testing::LogEntry> Errors() const { return log_.OfType(Engine::LogType::Error); }

  UserDataManager store_;  // a fresh manager, as in a new process
};

// The stored text is valid, so the refusals can only come from the missing Init. Neither the text
// nor the flush count may change.
TEST_F(UserDataManagerTest, BeforeInitNothingIsReadOrWritten) {
  PlayerPrefs::SetString(kKey, Played().Serialize());
  const int flushes = PlayerPrefs::SaveCount();
  EXPECT_FALSE(store_.Load());
  EXPECT_FALSE(store_.Save(false));
  EXPECT_FALSE(store_.ApplyCloudData(Snapshot(Played().Serialize())));
  EXPECT_EQ(PlayerPrefs::GetString(kKey), Played().Serialize());
  EXPECT_EQ(PlayerPrefs::SaveCount(), flushes);
}

TEST_F(UserDataManagerTest, InitFillsTheDocumentOnlyFromAStoredNonEmptyText) {
  // Each case starts from money 5 and list {1}, so a value left alone can be told from one that
  // was read.
  struct Case {
    const char* name;
    std::optional<std::string> stored;
    bool loaded;
    double money;
    std::vector<int> buildProgressId;
  };
  const std::vector<Case> cases = {
      {"missing", std::nullopt, false, 5, {1}},
      {"empty", "", false, 5, {1}},
      // Lists are appended to what the document holds, absent keys keep their values.
      {"partial", R"({"buildProgressId":[2,3],"unknown":1})", true, 5, {1, 2, 3}},
      {"full", R"({"money":9.5,"buildProgressId":[]})", true, 9.5, {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerPrefs::DeleteAll();
    if (c.stored) PlayerPrefs::SetString(kKey, *c.stored);
    GameProgress progress;
    progress.money = 5;
    progress.buildProgressId = {1};
    UserDataManager store;
    store.Init(&progress);
    EXPECT_EQ(progress.money, c.money);
    EXPECT_EQ(progress.buildProgressId, c.buildProgressId);
    // Load comes after the comparisons because it reads the text again: in the "partial" case it
    // would append 2 and 3 a second time.
    EXPECT_EQ(store.Load(), c.loaded);
  }
  EXPECT_TRUE(Errors().empty());
}

TEST_F(UserDataManagerTest, SaveIsDurableAndTheDocumentComesBackAfterARestart) {
  GameProgress progress = Played();
  store_.Init(&progress);
  // The rise by exactly one shows that Save flushes the store itself and does so once.
  const int flushes = PlayerPrefs::SaveCount();
  ASSERT_TRUE(store_.Save(false));
  EXPECT_EQ(PlayerPrefs::SaveCount(), flushes + 1);
  EXPECT_EQ(PlayerPrefs::GetString(kKey),
            R"({"money":1.7976931348623157e+308,"version":"1.0.2.0.0","buildProgressId":[2,3],)"
            R"("tutorial":{"0":true,"3":false},"rank":{"completedCount":0,"level":4}})");

  // A new process: the store file is opened again and a new manager reads into a new document.
  PlayerPrefs::Close();
  // The new document starts empty, so whatever it holds afterwards came from the file.
  GameProgress restored;
  UserDataManager restarted;
  restarted.Init(&restored);
  EXPECT_EQ(restored.Serialize(), progress.Serialize());
  EXPECT_EQ(restored.money, 1.7976931348623157e308);
  EXPECT_EQ(restored.tutorial, (std::map<int, bool>{{0, true}, {3, false}}));
}

// The keyword given to Init is used for reading and writing alike, so the default key must never
// appear.
TEST_F(UserDataManagerTest, AnotherKeywordKeepsTheDocumentUnderThatKey) {
  PlayerPrefs::SetString("Slot2", R"({"money":3})");
  GameProgress progress;
  store_.Init(&progress, "Slot2");
  EXPECT_EQ(progress.money, 3);
  progress.money = 4;
  ASSERT_TRUE(store_.Save(false));
  EXPECT_EQ(PlayerPrefs::GetString("Slot2"), R"({"money":4.0,"version":"","buildProgressId":[],"tutorial":{},)"
                                             R"("rank":{"completedCount":0,"level":0}})");
  EXPECT_FALSE(PlayerPrefs::HasKey(kKey));
}

// The local save must succeed in all three cases; the cloud is an extra step that needs both the
// flag and an initialised cloud save.
TEST_F(UserDataManagerTest, CloudSaveIsAskedOnlyWithTheFlagAndOnceInitialised) {
  struct Case {
    const char* name;
    bool cloudInitialized;
    bool alsoSaveToCloudSave;
    int passes;  // save passes that follow two saves in one frame
  };
  // Cloud save cannot be taken down again, so the case without it comes first.
  const std::vector<Case> cases = {
      {"not initialised", false, true, 0},
      {"no flag", true, false, 0},
      // Cloud save collapses the second request into the scheduled one.
      {"both", true, true, 1},
  };
  auto& cloudSave = QVR::CloudSave();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.cloudInitialized && !cloudSave.IsInitialized()) {
      cloudSave.Init(nullptr);
      StepSeconds(1);  // the first load finds no copy and the first pass uploads
    }
    // Without this, Init would read the previous case's text and append its list to the {2, 3}
    // already in the document.
    PlayerPrefs::DeleteKey(kKey);
    int passes = 0;
    // Counting starts after the start-up pass above, so that pass is not included.
    const Engine::Subscription counting = cloudSave.OnAutoSaved().Add([&passes] { ++passes; });
    GameProgress progress = Played();
    UserDataManager store;
    store.Init(&progress);
    EXPECT_TRUE(store.Save(c.alsoSaveToCloudSave));
    EXPECT_TRUE(store.Save(c.alsoSaveToCloudSave));
    EXPECT_EQ(PlayerPrefs::GetString(kKey), progress.Serialize());
    // Checked before time moves on: Save only schedules the pass, which then runs during the
    // second stepped below.
    EXPECT_EQ(cloudSave.IsAutoSaveScheduled(), c.passes > 0);
    StepSeconds(1);
    EXPECT_EQ(passes, c.passes);
  }
}

// The first text breaks off after a readable money value, yet the document must end up at its
// defaults, so a failed read may not leave half its values behind.
TEST_F(UserDataManagerTest, AnUnreadableStoredDocumentIsKeptAsideAndPlayStartsEmpty) {
  const std::vector<std::string> unreadable = {
      R"({"money":1e3,"version":"1.0)",   // cut off mid-write
      R"({"money":"lots"})",               // a value that does not fit
      R"([{"money":1}])",                  // not a document
  };
  for (const std::string& bad : unreadable) {
    SCOPED_TRACE(bad);
    PlayerPrefs::DeleteAll();
    log_.Clear();
    PlayerPrefs::SetString(kKey, bad);

    GameProgress progress;
    UserDataManager store;
    store.Init(&progress);
    EXPECT_EQ(progress.Serialize(), kDefaultText);
    EXPECT_FALSE(store.Load());  // the next launch finds nothing to fail on
    // The bad text is moved, not copied: its key is gone and the aside key holds it unchanged.
    EXPECT_FALSE(PlayerPrefs::HasKey(kKey));
    EXPECT_EQ(PlayerPrefs::GetString(kAsideKey), bad);
    const auto errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].message.find(kKey), std::string::npos) << errors[0].message;
    EXPECT_NE(errors[0].message.find(kAsideKey), std::string::npos) << errors[0].message;

    // Saving the new progress leaves the kept copy alone, also on disk.
    progress.money = 10;
    ASSERT_TRUE(store.Save(false));
    PlayerPrefs::Close();
    EXPECT_EQ(PlayerPrefs::GetString(kAsideKey), bad);
    GameProgress relaunched;
    UserDataManager restarted;
    restarted.Init(&relaunched);
    EXPECT_EQ(relaunched.money, 10);
    // Still one error, so the relaunch read the new progress without complaint.
    EXPECT_EQ(Errors().size(), 1u);
  }
}

// The clock does not move between the two failures, so both want the same time-stamped key. The
// second gets the suffix "-2" instead of overwriting "{first".
TEST_F(UserDataManagerTest, ASecondUnreadableDocumentNeverReplacesAnEarlierKeptCopy) {
  GameProgress progress;
  PlayerPrefs::SetString(kKey, "{first");
  store_.Init(&progress);
  PlayerPrefs::SetString(kKey, "{second");
  EXPECT_FALSE(store_.Load());
  EXPECT_EQ(PlayerPrefs::GetString(kAsideKey), "{first");
  EXPECT_EQ(PlayerPrefs::GetString(std::string(kAsideKey) + "-2"), "{second");
  EXPECT_EQ(Errors().size(), 2u);
}

// Cloud data changes only the document in memory; nothing reaches the store until someone calls
// Save.
TEST_F(UserDataManagerTest, ApplyCloudDataFillsTheDocumentWithoutStoringIt) {
  GameProgress progress;
  progress.money = 1;
  store_.Init(&progress);
  const int flushes = PlayerPrefs::SaveCount();

  // A missing or empty cloud copy is refused quietly: the single error counted at the end belongs
  // to the unreadable copy.
  EXPECT_FALSE(store_.ApplyCloudData(Snapshot(std::nullopt)));
  EXPECT_FALSE(store_.ApplyCloudData(Snapshot("")));
  EXPECT_EQ(progress.money, 1);

  EXPECT_TRUE(store_.ApplyCloudData(Snapshot(R"({"money":77,"version":"1.0.3.0.0"})")));
  EXPECT_EQ(progress.money, 77);
  EXPECT_EQ(progress.version, "1.0.3.0.0");
  EXPECT_FALSE(PlayerPrefs::HasKey(kKey));
  EXPECT_EQ(PlayerPrefs::SaveCount(), flushes);

  // A copy from outside that cannot be read is refused whole.
  EXPECT_FALSE(store_.ApplyCloudData(Snapshot(R"({"money":5,"version":7})")));
  EXPECT_EQ(progress.money, 77);
  EXPECT_EQ(Errors().size(), 1u);
  EXPECT_TRUE(log_.Contains("Cloud copy"));
}

// Clearing is not limited to the manager's own key: entries of other owners in the same store go
// too, in one flush.
TEST_F(UserDataManagerTest, ClearDataEmptiesTheWholeStoreAndKeepsTheDocument) {
  GameProgress progress = Played();
  store_.Init(&progress);
  ASSERT_TRUE(store_.Save(false));
  PlayerPrefs::SetString("_ErrorProgress_", R"({"_errorCount":2})");
  PlayerPrefs::SetFloat("TenantDurationBronze", -1);
  const int flushes = PlayerPrefs::SaveCount();

  store_.ClearData();
  EXPECT_EQ(PlayerPrefs::SaveCount(), flushes + 1);
  PlayerPrefs::Close();
  for (const char* key : {kKey, "_ErrorProgress_", "TenantDurationBronze"}) {
    EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
  }
  EXPECT_EQ(progress.Serialize(), Played().Serialize());

  // Nothing is left to load, but the document in memory is intact, so saving it makes Load succeed
  // again.
  EXPECT_FALSE(store_.Load());
  ASSERT_TRUE(store_.Save(false));
  EXPECT_TRUE(store_.Load());
}

// ResetData takes no manager, so the test sets up the shared one from QVR instead of store_.
TEST_F(UserDataManagerTest, TheResetDataActionClearsTheStoreAndQuits) {
  GameProgress progress = Played();
  QVR::UserData().Init(&progress);
  ASSERT_TRUE(QVR::UserData().Save(false));
  UserDataDebug::ResetData();
  EXPECT_FALSE(PlayerPrefs::HasKey(kKey));
  EXPECT_TRUE(Engine::Application::QuitRequested());
}

}  // namespace
