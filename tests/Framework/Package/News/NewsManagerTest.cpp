/*
 * Drives the news code from a published header to the handler, with a simulated clock and file
 * store. Most launches go through the fixture's Launch, which subscribes to the state changes
 * before calling Init, so the recorded states begin with Initializing. A launch fetches the
 * header, takes pictures from the store or the cache, hands the items to the handler and ends in
 * Ready or Empty. The date filter, the picture cache and the hide-for-today status are also tested
 * on their own. Times in the cases are local, seven hours ahead of UTC, so the clock starts at
 * 07:00.
 */
#include "Framework/Package/News/NewsManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Storage/PlayerPrefs.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/News/NewsCache.h"
#include "Framework/Package/News/NewsFilter.h"
#include "Framework/Package/News/NewsPanelStatus.h"
#include "Framework/Package/Storage/StorageManager.h"
#include "Sdk/MobileBackend/Storage.h"
#include "tests/Framework/Package/News/NewsFixture.h"

namespace {

using Halvex::Framework::Core::QVR;
using Halvex::Framework::News::INewsHandler;
using Halvex::Framework::News::NewsCache;
using Halvex::Framework::News::NewsData;
using Halvex::Framework::News::NewsFilter;
using Halvex::Framework::News::NewsItemData;
using Halvex::Framework::News::NewsManager;
using Halvex::Framework::News::NewsPanelStatus;
using Halvex::Framework::News::NewsState;

using Testing::kHour;
using Testing::kStart;
using Testing::NewsManagerTest;
using Testing::RecordingHandler;

TEST_F(NewsManagerTest, TheDateWindowReadsFourFormsInLocalTimeWithTheStartInAndTheEndOut) {
  struct Case {
    const char* start;
    const char* end;
    bool active;
  };
  // Dates are day first, with a four-digit year and optional time, or a two-digit year alone. A
  // date without a time means local midnight, so an end of 01/01/26 passed seven hours before the
  // fixture's 07:00, while an end of 02/01/2026 is still 17 hours away. An empty side sets no
  // limit.
  const std::vector<Case> cases = {
      {"01/01/2026 07:00:00", "", true},    // the start itself belongs to the window
      {"01/01/2026 07:00:01", "", false},
      {"", "01/01/2026 07:00", false},      // the end does not
      {"", "01/01/2026 07:01", true},
      {"01/01/2026 06:59", "", true},       // read as UTC this would still lie ahead
      {"01/01/2026", "02/01/2026", true},   // local midnight to local midnight
      {"02/01/2026", "", false},
      {"01/01/26", "02/01/26", true},
      {"", "01/01/26", false},
      {"2026-01-01", "", true},             // in none of the forms: that side stays open
      {"", "31/02/2026", true},
      {"31/12/2025 23:59:59", "01/01/2026 07:00:01", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.start) + " .. " + c.end);
    const NewsItemData item("id", "p.png", "text", "", c.start, c.end);
    EXPECT_EQ(NewsFilter::IsNewsActiveAt(item, kStart), c.active);
    // The static call above gets its moment as an argument; this one takes it from the device
    // clock, and both must agree for each case.
    EXPECT_EQ(NewsFilter().IsNewsActive(item), c.active) << "the device clock is the fixture's";
  }
}

// The two launches share one cache folder: what the first leaves there decides which states and
// store operations the second goes through.
TEST_F(NewsManagerTest, AFirstLaunchDownloadsCachesAndHandsOverAndTheNextOneReadsTheCache) {
  PublishPicture("promo.png", "PNG-promo");
  PublishPicture("later.png", "PNG-later");
  Publish(R"({"items":[
    {"id":"1","imagePath":"promo.png","description":"Promo","url":"https://example.com","startDate":"01/01/2026"},
    {"id":"2","imagePath":"later.png","description":"Nanti","startDate":"01/02/2026"},
    {"id":"3","imagePath":"gone.png","description":"Tanpa gambar"},
    {"id":"4","imagePath":"../../outside.png","description":"Jalur buruk"}]})");
  RecordingHandler handler;
  NewsManager& news = Launch(&handler);
  ASSERT_TRUE(StepUntil([&] { return news.IsReady(); }));
  // The whole sequence is compared, so an extra, missing or reordered state fails. Pictures fresh
  // from the store pass through LoadFromTemp, where the second launch has LoadingCache instead.
  EXPECT_EQ(states_, (std::vector<NewsState>{NewsState::Initializing, NewsState::Initialized, NewsState::FetchingHeader,
                                             NewsState::DownloadingImage, NewsState::ProcessingImage,
                                             NewsState::LoadFromTemp, NewsState::Ready}));
  ASSERT_EQ(handler.received.size(), 1u);
  const std::vector<NewsItemData>& items = handler.received[0].items;
  // The handler gets all four items, including the one that starts on 1 February and the two
  // without a picture. Being inactive does not remove an item from the data.
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(std::string(items[0].image->begin(), items[0].image->end()), "PNG-promo");
  EXPECT_FALSE(items[2].image) << "a picture the store lacks leaves its page without one";
  EXPECT_FALSE(items[3].image);
  EXPECT_EQ(news.imgID, (std::vector<std::string>{"1", "2", "3", "4"}));
  // The activity map is keyed by image path, whereas imgID lists the item ids in header order.
  EXPECT_EQ(news.isNewsActive.at("later.png"), false);
  // The active item's picture is kept; the inactive one's is dropped at Ready.
  EXPECT_EQ(ReadFile(CacheFile("promo.png")).value_or(""), "PNG-promo");
  EXPECT_FALSE(std::filesystem::exists(CacheFile("later.png")));
  // The cached name is the image path with ".png" added, even when the path already ends that way.
  EXPECT_EQ(NewsCache().GetImageName(), (std::vector<std::string>{"promo.png.png"}));

  // The next launch: its one picture is cached, so nothing is downloaded.
  states_.clear();
  Publish(R"({"items":[{"id":"1","imagePath":"promo.png","description":"Promo"}]})");
  // Taken before the second launch, so the difference checked later counts that launch's
  // operations alone.
  const int operations = Sdk::MobileBackend::Storage::OperationCount();
  RecordingHandler second;
  NewsManager& again = Launch(&second);
  ASSERT_TRUE(StepUntil([&] { return again.IsReady(); }));
  EXPECT_EQ(states_, (std::vector<NewsState>{NewsState::Initializing, NewsState::Initialized, NewsState::FetchingHeader,
                                             NewsState::ProcessingImage, NewsState::LoadingCache, NewsState::Ready}));
  EXPECT_EQ(Sdk::MobileBackend::Storage::OperationCount(), operations + 1) << "the header only";
  ASSERT_EQ(second.received.size(), 1u);
  EXPECT_EQ(std::string(second.received[0].items[0].image->begin(), second.received[0].items[0].image->end()),
            "PNG-promo");
}

TEST_F(NewsManagerTest, AHeaderThatIsMissingEmptyOrUnreadableEndsTheLaunchEmpty) {
  struct Case {
    std::optional<std::string> header;
  };
  const std::vector<Case> cases = {{std::nullopt}, {R"({"items":[]})"}, {"{}"}, {"not json"}, {R"({"items":7})"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header.value_or("(no file)"));
    // Removes the header of the previous case, without which a case with no file would read the
    // old one. Removing a file that does not exist is not an error.
    std::filesystem::remove(CloudFile("News/news_data.json"));
    if (c.header) Publish(*c.header);
    states_.clear();
    RecordingHandler handler;
    NewsManager& news = Launch(&handler);
    ASSERT_TRUE(StepUntil([&] { return news.State() == NewsState::Empty; }));
    // Another second of frames shows that Empty is final: no later state follows and nothing
    // reaches the handler.
    StepSeconds(1);
    EXPECT_EQ(states_.back(), NewsState::Empty);
    EXPECT_TRUE(handler.received.empty());
  }
}

TEST_F(NewsManagerTest, APictureThatKeepsFailingIsAskedForABoundedNumberOfTimes) {
  PublishPicture("flaky.png", "PNG");
  Publish(R"({"items":[{"id":"1","imagePath":"flaky.png","description":"x"}]})");
  RecordingHandler handler;
  NewsManager& news = Launch(&handler);
  // The store goes away once the header is in.
  Engine::Subscription offline = news.OnStateChanged().Add([](NewsState s) {
    // The header is fetched before this state, so going offline here makes the picture request
    // fail and leaves the header intact.
    if (s == NewsState::DownloadingImage) Sdk::MobileBackend::Storage::SetOffline(true);
  });
  ASSERT_TRUE(StepUntil([&] { return news.State() == NewsState::DownloadingImage; }));
  // Counted after the header is in, so the 3 expected below covers picture requests only.
  const int operations = Sdk::MobileBackend::Storage::OperationCount();
  ASSERT_TRUE(StepUntil([&] { return news.IsReady(); }, 30.0));
  EXPECT_EQ(Sdk::MobileBackend::Storage::OperationCount() - operations, 3);
  ASSERT_EQ(handler.received.size(), 1u);
  // Giving up on the picture does not fail the launch: the item is still handed over, with no
  // image.
  EXPECT_FALSE(handler.received[0].items[0].image);
}

TEST_F(NewsManagerTest, CachedNamesNeverCollideAndUnusedPicturesAreDropped) {
  const NewsCache cache;
  // Each path guards against a simple naming scheme. The two banner files would collide if the
  // extension were replaced, and the two promo paths if "/" became "%2F" while "%" was left alone.
  // The names starting with a dot could become hidden files or the parent folder.
  const std::vector<std::string> paths = {"banner.jpg", "banner.png", "promo/banner.png", "promo%2Fbanner.png", ".hidden",
                                          "..", "a b.png"};
  std::vector<std::string> files;
  for (const std::string& path : paths) {
    const std::string file = cache.GetCachedImagePath(path);
    // rfind from position 0 is a starts-with test. It is fatal because the substr below relies on
    // the prefix being there.
    ASSERT_EQ(file.rfind(cache.CACHED_IMAGE_PATH, 0), 0u) << path;
    const std::string name = file.substr(cache.CACHED_IMAGE_PATH.size());
    EXPECT_EQ(name.find('/'), std::string::npos) << path;
    EXPECT_NE(name.front(), '.') << path;
    EXPECT_EQ(std::count(files.begin(), files.end(), file), 0) << path;
    files.push_back(file);
  }
  EXPECT_EQ(cache.GetCachedImagePath(""), "");
  EXPECT_FALSE(cache.IsImageExist(""));
  // Common file systems allow 255 bytes for a name, so 300 characters cannot be stored and the
  // path comes back empty.
  EXPECT_EQ(cache.GetCachedImagePath(std::string(300, 'x')), "") << "no file name that long";

  NewsCache store;
  store.Init();
  for (const std::string& path : {"kept.png", "ended.png", "stale.png"}) ASSERT_TRUE(store.SaveImage(path, {1, 2, 3}));
  // kept.png has no dates and stays active. ended.png ended at 06:00 local, an hour before the
  // fixture's clock, and stale.png is named by no item, so both are dropped.
  store.ClearUnusedImage(NewsData({NewsItemData("1", "kept.png", "", "", "", ""),
                                   NewsItemData("2", "ended.png", "", "", "", "01/01/2026 06:00")}));
  EXPECT_EQ(store.GetImageName(), (std::vector<std::string>{"kept.png.png"}));
}

TEST_F(NewsManagerTest, HideForTodayLastsUntilThePlayersMidnightNotUtcMidnight) {
  NewsPanelStatus status;
  status.Init();
  // 23:30 local on 1 January (16:30 UTC).
  clock_.ShiftUtc(16 * kHour + kHour / 2);
  // Stores the current moment, so it has to come after the clock has moved to 23:30. The hide
  // choice is measured against the local day of this moment.
  status.SetLastShown();
  status.SetNeverShowToday(true);
  struct Step {
    std::int64_t shift;  // milliseconds moved forward before the check
    bool hidden;
  };
  // The shifts add up: 23:30:00 plus 29 min 59 s is 23:59:59, and 2 s more is 00:00:01 on 2
  // January, when UTC is only at 17:00:01 on 1 January.
  const std::vector<Step> steps = {
      {0, true},
      {29 * 60000 + 59000, true},  // 23:59:59 local
      {2000, false},               // 00:00:01 local, still 1 January in UTC
  };
  for (const Step& step : steps) {
    clock_.ShiftUtc(step.shift);
    EXPECT_EQ(status.IsHideToday(), step.hidden);
  }
  // Clears the expired choice and saves it. The stored LastNewsShown keeps the 23:30 moment, 16.5
  // hours after kStart, so refreshing does not count as showing the news.
  status.RefreshStatus();
  EXPECT_FALSE(status.IsNeverShowToday);
  EXPECT_EQ(Engine::PlayerPrefs::GetString("_News_Panel_Status_"),
            R"({"IsNeverShowToday":false,"LastNewsShown":)" + std::to_string(kStart + 16 * kHour + kHour / 2) + "}");
}

TEST_F(NewsManagerTest, InitBuildsThePictureCacheFolderAndStartsTheFileStoreOnce) {
  const std::filesystem::path folder = dataFolder_.File("news/cache/img");
  // Merely asking for the manager must not initialize it or touch the disk; the two checks after
  // it hold this.
  QVR::News();
  EXPECT_FALSE(QVR::News().IsInitialized());
  EXPECT_FALSE(std::filesystem::exists(folder));

  QVR::News().Init();
  EXPECT_TRUE(QVR::News().IsInitialized());
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  // The news Init also brings up the storage manager, which this test never initializes itself.
  EXPECT_TRUE(QVR::Storage().IsInitialized());

  // A second Init builds nothing again, even when the folder went away.
  std::filesystem::remove_all(folder);
  // The deleted folder serves as the marker: if Init ran its work again, the folder would be back.
  QVR::News().Init();
  EXPECT_FALSE(std::filesystem::exists(folder));
}

}  // namespace
