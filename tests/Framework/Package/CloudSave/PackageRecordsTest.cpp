// The online packages' persisted records: their keys, whether they travel in the cloud-save
// snapshot, and their stored form.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Storage/PlayerPrefs.h"
#include "Framework/Package/Account/AccountProgress.h"
#include "Framework/Package/CloudSave/CloudSaveManager.h"
#include "Framework/Package/CloudSave/CloudSaveProgress.h"
#include "Framework/Package/News/NewsCache.h"
#include "Framework/Package/News/NewsPanelStatus.h"
#include "Framework/Package/Share/ShareProgress.h"
#include "tests/support/EngineFixture.h"

namespace {

using Halvex::Framework::CloudSave::CloudSaveBind;
using Halvex::Framework::CloudSave::CloudSaveManager;
using Halvex::Framework::CloudSave::CloudSaveProgress;
using Halvex::Framework::Core::BaseProgress;

class PackageRecordsTest : public Testing::EngineFixture {};

TEST_F(PackageRecordsTest, EachRecordHasItsKeyItsSyncFlagAndItsStoredForm) {
  // One record type with what it must persist. The factory lets the loop build and destroy each
  // record in turn, so that only one is alive when the providers are counted.
  struct Case {
    std::function<std::unique_ptr<BaseProgress>()> make;
    std::string keyword;
    bool synced;
    // The exact text for a new record, compared as a whole: a renamed field, a different default
    // or another key order fails the case.
    std::string stored;
  };
  const std::vector<Case> cases = {
      {[] { return std::make_unique<Halvex::Framework::Account::AccountProgress>(); }, "_Account_Progress_", false,
       R"({"halvex":{"isLoggedIn":false,"accountID":""},"facebook":{"isLoggedIn":false,"accountID":""},)"
       R"("googlePlay":{"isLoggedIn":false,"accountID":""}})"},
      {[] { return std::make_unique<CloudSaveProgress>(); }, "_CloudSaveProgress_", false,
       R"({"allowOverwriteDevice":false,"allowOverwriteFacebook":false,"allowOverwriteGooglePlay":false,)"
       R"("allowOverwriteHalvex":false,"boundToDevice":false,"boundToFacebook":false,"boundToGooglePlay":false,)"
       R"("boundToHalvex":false,"lastSaveTime":0})"},
      {[] { return std::make_unique<Halvex::Framework::News::NewsCache>(); }, "_News_Cache_", false, R"({"data":[]})"},
      {[] { return std::make_unique<Halvex::Framework::News::NewsPanelStatus>(); }, "_News_Panel_Status_", false,
       R"({"IsNeverShowToday":false,"LastNewsShown":0})"},
      {[] { return std::make_unique<Halvex::Framework::Share::ShareProgress>(); }, "_ShareProgress_", true,
       R"({"shareCount":0})"},
  };
  // A reference to the manager's live list, so the checks in the loop see records join and leave
  // without asking for it again.
  const auto& providers = CloudSaveManager::Instance().ProviderList();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keyword);
    std::unique_ptr<BaseProgress> record = c.make();
    EXPECT_EQ(record->KEYWORD(), c.keyword);
    EXPECT_EQ(record->GetProviderID(), c.keyword);
    EXPECT_EQ(record->SyncWithCloudSave(), c.synced);
    record->Init();
    // Init() registers a record only if it syncs. With the earlier cases destroyed, the list holds
    // one entry for the share record and none for the other four.
    EXPECT_EQ(providers.size(), c.synced ? 1u : 0u);
    record->Save();
    EXPECT_EQ(Engine::PlayerPrefs::GetString(c.keyword), c.stored);
    // The snapshot carries the same text as local storage, and the record offers it whether or not
    // it syncs.
    EXPECT_EQ(record->GetCloudSaveData(), c.stored);
    // Destroying the record must take it off the list; otherwise the entry would outlive its
    // object and throw off the count in later cases.
    record.reset();
    EXPECT_TRUE(providers.empty()) << "a record leaves the provider list with its life";
  }
  EXPECT_FALSE(CloudSaveManager::Instance().IsInitialized()) << "registering does not start cloud save";
}

TEST_F(PackageRecordsTest, TheNewsCacheCreatesItsPictureFolderWhenItStarts) {
  Halvex::Framework::News::NewsCache cache;
  EXPECT_EQ(cache.CACHED_IMAGE_PATH, dataFolder_.Path() + "/news/cache/img/");
  // Building the cache only works out the path. The folder appears with Init(), so a cache that is
  // never started leaves nothing on disk.
  EXPECT_FALSE(std::filesystem::exists(cache.CACHED_IMAGE_PATH));
  // Written before Init(), which loads the stored record as well as creating the folder; the data
  // check below depends on this order.
  Engine::PlayerPrefs::SetString("_News_Cache_", R"({"data":["a.png"]})");
  cache.Init();
  EXPECT_TRUE(std::filesystem::is_directory(cache.CACHED_IMAGE_PATH));
  EXPECT_EQ(cache.data, (std::vector<std::string>{"a.png"}));
  EXPECT_EQ(cache.Serialize(), R"({"data":["a.png"]})") << "the folder is not part of the record";
}

TEST_F(PackageRecordsTest, CloudSaveFlagsAreSavedOnEveryChangeAndUnknownKindsReadFalse) {
  CloudSaveProgress progress;
  // A value that matches none of the bind kinds, to show that the accessors cope with a number
  // they have no field for.
  const auto outside = static_cast<CloudSaveBind>(7);
  const int flushes = Engine::PlayerPrefs::SaveCount();
  progress.SetAllowOverwrite(CloudSaveBind::BindToFacebook, true);
  progress.SetBoundStatus(CloudSaveBind::BindToHalvex, true);
  progress.SetAllowOverwrite(outside, true);
  // Each setter flushes at once, even the one for the unknown kind, which changes no flag: three
  // calls, three flushes.
  EXPECT_EQ(Engine::PlayerPrefs::SaveCount(), flushes + 3);
  EXPECT_TRUE(progress.IsAllowOverwrite(CloudSaveBind::BindToFacebook));
  EXPECT_FALSE(progress.IsAllowOverwrite(CloudSaveBind::BindToDevice));
  EXPECT_TRUE(progress.IsDataBound(CloudSaveBind::BindToHalvex));
  EXPECT_FALSE(progress.IsAllowOverwrite(outside));
  EXPECT_FALSE(progress.IsDataBound(outside));

  // A second object starts from defaults and can learn the flags only from storage, so this shows
  // that the setters persisted them and did not just change memory.
  CloudSaveProgress reloaded;
  ASSERT_TRUE(reloaded.Load());
  EXPECT_TRUE(reloaded.allowOverwriteFacebook);
  EXPECT_TRUE(reloaded.boundToHalvex);
  progress.MarkLastSaved();
  // The match is exact to the millisecond, which holds only while the clock stands still between
  // the two calls.
  EXPECT_EQ(progress.LastSaveTime(), Engine::DeviceClock::UtcNowMilliseconds());
}

}  // namespace
