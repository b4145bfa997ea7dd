/*
 * Follows a share from the manager's call to its effects: the sheet recorded by the device bridge,
 * the counter saved in PlayerPrefs and the optional "qvr.share" analytics event. The event is sent
 * only when the share config enables it. A share that fails to open its sheet leaves the counter
 * and the analytics untouched.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Engine/Device/DeviceBridge.h"
#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Share/ShareManager.h"
#include "Sdk/EngineServices/Analytics.h"
#include "tests/Framework/Package/Analytic/MonetisationFixture.h"

namespace {

using Halvex::Framework::Core::QVR;
using Sdk::EngineServices::Analytics;
using Sdk::EngineServices::EventData;

class ShareFlowTest : public Testing::MonetisationFixture {
 protected:
  // The bridge's record of shares is global, so it is emptied before each test; the size and index
  // checks rely on that.
  void SetUp() override { Engine::DeviceBridge::Reset(); }

  // Must match the path the manager writes to, since tests read the file back and block it here.
  static std::string ImageFile() { return Engine::DataFolder::Path() + "/shareImage.png"; }
  // Contains a zero byte and line-ending bytes, so a write that stopped early or translated text
  // would fail the comparison.
  const std::vector<std::uint8_t> png_ = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0xFF};
};

TEST_F(ShareFlowTest, TheFirstShareInitialisesOpensTheSheetAndCountsWithoutAnEventByDefault) {
  ASSERT_FALSE(QVR::Share().IsInitialized());
  // Init() is not called here; the first share does it. No share config is written either, which
  // leaves the event switched off.
  EXPECT_TRUE(QVR::Share().ShareText("Main Pyrel!", "Ajak teman", "Bagikan lewat", "settings"));
  EXPECT_TRUE(QVR::Share().IsInitialized());
  const auto& shares = Engine::DeviceBridge::Calls().shares;
  ASSERT_EQ(shares.size(), 1u);
  EXPECT_EQ(shares[0].type, "text/plain");
  EXPECT_EQ(shares[0].intent.text, "Main Pyrel!");
  EXPECT_EQ(shares[0].intent.subject, "Ajak teman");
  EXPECT_EQ(shares[0].intent.title, "Bagikan lewat");
  EXPECT_FALSE(shares[0].intent.imagePath);
  EXPECT_TRUE(shares[0].shared);
  EXPECT_EQ(QVR::Share().ShareCount(), 1);
  // The counter is stored as JSON as part of the share, with no separate save step.
  EXPECT_EQ(Engine::PlayerPrefs::GetString("_ShareProgress_"), R"({"shareCount":1})");
  EXPECT_TRUE(SentEvents("qvr.share").empty());
}

TEST_F(ShareFlowTest, AnImageIsWrittenToTheDataFolderSharedAndReportedWithItsCount) {
  WriteEngineOnlyAnalytics(true);
  WriteSettings("Share/ShareConfig", R"({"enableDefaultAnalyticEvent":true})");
  // Has to be stored before the first share, because initialisation reads it. The two cases then
  // count 4 to 5 and 5 to 6.
  Engine::PlayerPrefs::SetString("_ShareProgress_", R"({"shareCount":4})");
  struct Case {
    std::string text;
    std::string source;
    EventData payload;
  };
  // Order matters, as the counter carries over from one case to the next. An empty source must
  // leave the shareSource key out altogether, not send it empty.
  const std::vector<Case> cases = {
      {"", "debug", {{"shareCount", std::int64_t{5}}, {"shareSource", std::string("debug")}}},
      {"Lihat kamarku", "", {{"shareCount", std::int64_t{6}}}},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.source);
    ASSERT_TRUE(QVR::Share().ShareImage(png_, c.text, "Kamarku", "Bagikan", c.source));
    std::ifstream in(ImageFile(), std::ios::binary);
    EXPECT_EQ(std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), png_);
    // Shares accumulate across the loop, so case i is entry i.
    const Engine::ShareRecord& share = Engine::DeviceBridge::Calls().shares.at(i);
    EXPECT_EQ(share.type, "image/*");
    // A missing path becomes an empty string and fails the comparison, where a direct dereference
    // would be undefined.
    EXPECT_EQ(share.intent.imagePath.value_or(""), ImageFile());
    EXPECT_EQ(share.intent.text, c.text);
    EXPECT_TRUE(share.shared);
    const std::vector<Sdk::EngineServices::CustomEventRecord> events = Analytics::EventsNamed("qvr.share");
    ASSERT_EQ(events.size(), i + 1);
    ASSERT_TRUE(events.back().data);
    // The share's own keys come first; the analytics providers' follow.
    const EventData& sent = *events.back().data;
    // Guards the iterator range below, which must not run past the end of the sent data.
    ASSERT_GE(sent.size(), c.payload.size());
    EXPECT_EQ(EventData(sent.begin(), sent.begin() + static_cast<std::ptrdiff_t>(c.payload.size())), c.payload);
    // The prefix comparison cannot see a key added later on, so the whole event is searched for
    // shareSource.
    EXPECT_EQ(std::count_if(sent.begin(), sent.end(), [](const auto& kv) { return kv.first == "shareSource"; }),
              c.source.empty() ? 0 : 1);
  }
}

TEST_F(ShareFlowTest, AShareWhoseSheetCannotOpenIsNeitherCountedNorReported) {
  WriteEngineOnlyAnalytics(true);
  WriteSettings("Share/ShareConfig", R"({"enableDefaultAnalyticEvent":true})");
  // The image cannot be written where a folder stands.
  std::filesystem::create_directories(ImageFile() + "/in-the-way");
  // Writing the image fails because its path is a non-empty folder, so the call returns false
  // before any sheet is opened.
  EXPECT_FALSE(QVR::Share().ShareImage(png_, "x", "s", "c", "debug"));
  EXPECT_TRUE(Engine::DeviceBridge::Calls().shares.empty());
  EXPECT_EQ(QVR::Share().ShareCount(), 0);
  // The key is absent altogether: not even a zero count was saved.
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey("_ShareProgress_"));
  EXPECT_TRUE(SentEvents("qvr.share").empty());
  EXPECT_EQ(log_.OfType(Engine::LogType::Error).size(), 1u);
}

}  // namespace
