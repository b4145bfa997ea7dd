#pragma once
// The news tests' surroundings: the player seven hours east of UTC, a news header and pictures
// published in the file store, and launches of fresh managers whose states are recorded.
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Framework/Package/News/INewsHandler.h"
#include "Framework/Package/News/NewsCache.h"
#include "Framework/Package/News/NewsManager.h"
#include "tests/Framework/Integrator/OnlineFixture.h"

namespace Testing {

using Halvex::Framework::News::INewsHandler;
using Halvex::Framework::News::NewsCache;
using Halvex::Framework::News::NewsData;
using Halvex::Framework::News::NewsManager;
using Halvex::Framework::News::NewsState;

// The fixture's clock starts at 2026-01-01 00:00 UTC, which is 07:00 in the player's zone.
constexpr std::int64_t kStart = 1767225600000;
constexpr std::int64_t kHour = 3600000;

class RecordingHandler : public INewsHandler {
 public:
  std::vector<NewsData> received;
  void OnNewsDataReceived(const NewsData& data) override { received.push_back(data); }
};

/// News with the player seven hours east of UTC (no daylight saving), as in Jakarta.
class NewsManagerTest : public Testing::OnlineFixture {
 protected:
  NewsManagerTest() {
    if (const char* zone = std::getenv("TZ")) savedZone_ = zone;
    setenv("TZ", "WIB-7", 1);
    tzset();
  }
  ~NewsManagerTest() override {
    if (savedZone_) {
      setenv("TZ", savedZone_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

  void Publish(const std::string& header) { WriteFile(CloudFile("News/news_data.json"), header); }
  void PublishPicture(const std::string& name, const std::string& bytes) { WriteFile(CloudFile("News/img/" + name), bytes); }
  static std::string CacheFile(const std::string& imagePath) { return NewsCache().GetCachedImagePath(imagePath); }

  /// A fresh manager, as in a new launch; it lives as long as the test, since its waits do.
  NewsManager& Launch(INewsHandler* handler) {
    NewsManager& news = *managers_.emplace_back(std::make_unique<NewsManager>());
    subscriptions_.push_back(news.OnStateChanged().Add([this](NewsState s) { states_.push_back(s); }));
    news.Init(handler);
    return news;
  }

  std::vector<NewsState> states_;

 private:
  std::optional<std::string> savedZone_;
  std::vector<std::unique_ptr<NewsManager>> managers_;
  std::vector<Engine::Subscription> subscriptions_;
};

}  // namespace Testing
