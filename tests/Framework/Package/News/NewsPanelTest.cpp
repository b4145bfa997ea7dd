#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "Engine/Backend/SDL/OffscreenCapture.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/UIDriver.h"
#include "Framework/Package/News/NewsPanel.h"
#include "Framework/Package/News/NewsPanelStatus.h"
#include "tests/Framework/Package/News/NewsFixture.h"

namespace {

using Engine::UIDriver;
using Halvex::Framework::News::NewsPanel;
using Testing::kHour;
using Testing::NewsManager;

constexpr const char* kRoot = "NewsPanelPortrait";

// A 40 x 30 RGB picture in checks of 10 pixels: orange where (column / 10 + row / 10) is even,
// counting rows from the top, pale yellow elsewhere.
const std::string kCheckerPng(
    "\x89\x50\x4E\x47\x0D\x0A\x1A\x0A\x00\x00\x00\x0D\x49\x48\x44\x52\x00\x00\x00\x28\x00\x00\x00\x1E"
    "\x08\x02\x00\x00\x00\xD1\xBF\xCB\x8A\x00\x00\x00\x3E\x49\x44\x41\x54\x78\x9C\xED\xCD\xB1\x0D\x00"
    "\x30\x08\x03\x41\xC6\xC9\x88\x4C\xCC\x10\xA9\xB2\x01\x05\x11\xDD\x49\x6E\xDF\x17\x95\xA7\xD9\xAD\x6C"
    "\xF6\xD3\x06\x18\x0C\x06\x8F\xE1\xBD\xEB\xBE\x05\x83\xC1\xE0\x39\xBC\x77\xDD\xB7\x60\x30\x18\x3C\x6E"
    "\x1F\xCA\x1F\x10\xD8\xDE\xF1\x4A\xD9\x00\x00\x00\x00\x49\x45\x4E\x44\xAE\x42\x60\x82",
    119);

/// Three active items (one without a picture, one without an address) and one that ended.
class NewsPanelTest : public Testing::NewsManagerTest {
 protected:
  NewsPanelTest() {
    Engine::Application::Reset();
    PublishPicture("a.png", kCheckerPng);
    PublishPicture("c.png", "not a picture");
    Publish(R"({"items":[
      {"id":"1","imagePath":"a.png","description":"Kamar baru dibuka!","url":"https://example.com/kamar"},
      {"id":"2","imagePath":"missing.png","description":"Tanpa gambar","url":"https://example.com/b"},
      {"id":"3","imagePath":"c.png","description":"Tanpa tautan"},
      {"id":"4","imagePath":"c.png","description":"Sudah lewat","endDate":"31/12/2025"}]})");
  }

  NewsManager& ReadyNews() {
    NewsManager& news = Launch(nullptr);
    EXPECT_TRUE(StepUntil([&] { return news.IsReady(); }));
    return news;
  }

  static std::string Path(const std::string& rest) { return std::string(kRoot) + "/Card/" + rest; }
  static Engine::GameObject* Page(int index) {
    Engine::GameObject* content = UIDriver::Find(Path("Scroll View/Content"));
    if (content == nullptr) return nullptr;
    const auto at = static_cast<std::size_t>(index);
    return at < content->transform().childCount() ? &content->transform().GetChild(at).gameObject() : nullptr;
  }
  /// Runs frames until the strip has come to rest.
  bool Settle(NewsPanel& panel) { return StepUntil([&] { return !panel.IsSnapping(); }, 5.0); }
};

TEST_F(NewsPanelTest, ThePopupShowsOnePagePerActiveItemAndPagesWithTheButtons) {
  NewsManager& news = ReadyNews();
  news.Show();
  news.Show();  // one popup, however often
  ASSERT_TRUE(news.IsActive());
  NewsPanel* panel = news.Panel();
  ASSERT_NE(panel, nullptr);
  StepFrame();
  EXPECT_EQ(panel->PageCount(), 3u);
  ASSERT_NE(Page(2), nullptr);
  EXPECT_EQ(Page(0)->transform().Find("Text")->gameObject().GetComponent<Engine::Text>()->text(), "Kamar baru dibuka!");
  EXPECT_TRUE(Page(0)->transform().Find("Image")->gameObject().activeSelf());
  EXPECT_FALSE(Page(1)->transform().Find("Image")->gameObject().activeSelf()) << "no picture, no picture element";
  EXPECT_FALSE(Page(2)->transform().Find("Image")->gameObject().activeSelf()) << "bytes that are no picture, the same";
  EXPECT_FALSE(Page(2)->transform().Find("Read More")->gameObject().activeSelf()) << "no address, no button";

  const float width = Engine::RectTransform::Of(*UIDriver::Find(Path("Scroll View"))).rect().width;
  struct Press {
    const char* button;
    int page;
  };
  // At either end the strip glides back to the page it is on.
  const std::vector<Press> presses = {{"Next", 1}, {"Next", 2}, {"Next", 2}, {"Prev", 1}, {"Prev", 0}, {"Prev", 0}};
  for (const Press& press : presses) {
    SCOPED_TRACE(std::string(press.button) + " to " + std::to_string(press.page));
    ASSERT_TRUE(UIDriver::Click(Path(press.button)));
    EXPECT_EQ(panel->CurrentPage(), press.page);
    ASSERT_TRUE(Settle(*panel));
    EXPECT_FLOAT_EQ(panel->ContentX(), -width * static_cast<float>(press.page)) << "placed exactly at rest";
  }

  ASSERT_TRUE(UIDriver::Click(Path("Next")));
  ASSERT_TRUE(Settle(*panel));
  ASSERT_TRUE(UIDriver::Click(Page(1)->transform().Find("Read More")->gameObject()));
  EXPECT_EQ(Engine::Application::OpenedURLs(), (std::vector<std::string>{"https://example.com/b"}));

  ASSERT_TRUE(UIDriver::Click(Path("Close")));
  StepFrame();
  EXPECT_FALSE(news.IsActive());
  EXPECT_EQ(UIDriver::Find(kRoot), nullptr);
  // A fresh popup from the same header starts on its first page.
  news.Show();
  StepFrame();
  ASSERT_NE(news.Panel(), nullptr);
  EXPECT_EQ(news.Panel()->CurrentPage(), 0);
  EXPECT_EQ(news.Panel()->PageCount(), 3u);
}

TEST_F(NewsPanelTest, ASwipeMovesTheIndicatorWithTheFingerAndSnapsToTheNearestPage) {
  NewsManager& news = ReadyNews();
  news.Show();
  StepFrame();
  NewsPanel& panel = *news.Panel();
  Engine::GameObject& strip = *UIDriver::Find(Path("Scroll View"));
  const Engine::Vector2 centre = *UIDriver::ScreenCenter(strip);
  const float screenWidth = Engine::RectTransform::Of(strip).rect().width;  // the canvas is at scale 1 here
  std::vector<int> pagesDuringDrag;
  runtime().StartRoutine(UIDriver::Drag(centre, {centre.x - screenWidth * 0.7f, centre.y}, 10));
  for (int frame = 0; frame < 11; ++frame) {
    StepFrame();
    pagesDuringDrag.push_back(panel.CurrentPage());
  }
  EXPECT_EQ(pagesDuringDrag.front(), 0);
  EXPECT_EQ(pagesDuringDrag.back(), 1) << "the indicator follows before the finger lifts";
  StepFrame();
  EXPECT_TRUE(panel.IsSnapping());
  ASSERT_TRUE(Settle(panel));
  EXPECT_FLOAT_EQ(panel.ContentX(), -screenWidth);
  auto* dot = UIDriver::Find(Path("Page Indicators"))->transform().GetChild(1).gameObject().GetComponent<Engine::Toggle>();
  EXPECT_TRUE(dot->isOn());
}

TEST_F(NewsPanelTest, HideForTodayKeepsTheAutomaticShowAwayUntilThePlayersMidnight) {
  WriteSettings("News/NewsConfig", R"({"isAutoShownOnStart":true})");
  // 23:30 local on 1 January: the first launch shows by itself.
  clock_.ShiftUtc(16 * kHour + kHour / 2);
  NewsManager& first = ReadyNews();
  ASSERT_TRUE(first.IsActive());
  StepFrame();
  auto* toggle = UIDriver::Find(Path("Hide Today"))->GetComponent<Engine::Toggle>();
  EXPECT_FALSE(toggle->isOn());
  ASSERT_TRUE(UIDriver::Click(Path("Hide Today")));
  EXPECT_TRUE(first.PanelStatus()->IsNeverShowToday);
  ASSERT_TRUE(UIDriver::Click(Path("Close")));
  StepFrame();

  struct Launch {
    std::int64_t shift;  // from the launch before
    bool shown;
  };
  const std::vector<Launch> launches = {
      {20 * 60000, false},  // 23:50 local
      {20 * 60000, true},   // 00:10 local on 2 January, the same UTC day
  };
  for (const Launch& launch : launches) {
    clock_.ShiftUtc(launch.shift);
    Engine::PlayerPrefs::Close();
    NewsManager& news = ReadyNews();
    EXPECT_EQ(news.IsActive(), launch.shown);
    if (news.IsActive()) {
      StepFrame();
      EXPECT_FALSE(news.PanelStatus()->IsNeverShowToday) << "the earlier day's choice is cleared";
      EXPECT_FALSE(UIDriver::Find(Path("Hide Today"))->GetComponent<Engine::Toggle>()->isOn());
    }
  }
}

TEST_F(NewsPanelTest, ThePopupIsDrawnOverADimmedScreenWithThePictureOfTheCurrentPage) {
  NewsManager& news = ReadyNews();
  news.Show();
  StepFrame();
  Engine::OffscreenCapture capture;
  const Engine::Vector2 picture = *UIDriver::ScreenCenter(Page(0)->transform().Find("Image")->gameObject());
  struct Probe {
    const char* name;
    Engine::Vector2 at;
    std::array<int, 3> rgb;
  };
  // The picture, drawn 350 pixels high (35 / 3 screen pixels to a picture pixel) around the
  // element's centre, which is picture pixel (20, 15), probed in the middle of its checks; then
  // the cream of the card. The overlay is black at 70 % over the cleared screen.
  const float step = 350.0f / 30.0f;
  const std::vector<Probe> probes = {
      {"picture (15, 25): pale", picture + Engine::Vector2{-5.0f * step, -10.0f * step}, {250, 230, 120}},
      {"picture (25, 25): orange", picture + Engine::Vector2{5.0f * step, -10.0f * step}, {230, 120, 40}},
      {"picture (15, 5): pale", picture + Engine::Vector2{-5.0f * step, 10.0f * step}, {250, 230, 120}},
      {"card", *UIDriver::ScreenCenter(*UIDriver::Find(Path("Title"))) + Engine::Vector2{-240.0f, 0.0f}, {255, 243, 223}},
  };
  const Engine::CapturedImage first = capture.Capture(720, 1280);
  ASSERT_FALSE(first.empty());
  // The picture to look at is taken at the game's own screen size.
  if (const char* shot = std::getenv("PYREL_NEWS_CAPTURE")) capture.CaptureToPng(540, 960, shot);
  for (const Probe& probe : probes) {
    SCOPED_TRACE(probe.name);
    const auto pixel = first.PixelAtScreen(probe.at.x, probe.at.y);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(pixel[static_cast<std::size_t>(c)], probe.rgb[static_cast<std::size_t>(c)], 3);
  }
  const auto corner = first.PixelAtScreen(8.0f, 8.0f);
  EXPECT_LT(corner[0] + corner[1] + corner[2], 3 * 80) << "the screen behind is dimmed";

  // The next page has no picture: the strip's beige shows through where the first page's was.
  ASSERT_TRUE(UIDriver::Click(Path("Next")));
  ASSERT_TRUE(Settle(*news.Panel()));
  const auto after = capture.Capture(720, 1280).PixelAtScreen(picture.x, picture.y);
  const std::array<int, 3> strip = {234, 220, 196};
  for (std::size_t c = 0; c < 3; ++c) EXPECT_NEAR(after[c], strip[c], 3);

  // The hide-for-today box: paper while off, the green tick over it once on. Probed where the
  // tick's two strokes meet, 42 % across and 72 % down the 48-unit box.
  const Engine::Vector2 tick = *UIDriver::ScreenCenter(*UIDriver::Find(Path("Hide Today/Box"))) +
                               Engine::Vector2{(0.42f - 0.5f) * 48.0f, -(0.72f - 0.5f) * 48.0f};
  struct Look {
    const char* state;
    std::array<int, 3> rgb;
  };
  for (const Look& look : {Look{"off", {0xFF, 0xF8, 0xEE}}, Look{"on", {0x5D, 0xBB, 0x63}}}) {
    SCOPED_TRACE(look.state);
    const auto pixel = capture.Capture(720, 1280).PixelAtScreen(tick.x, tick.y);
    for (std::size_t c = 0; c < 3; ++c) EXPECT_NEAR(pixel[c], look.rgb[c], 6);
    ASSERT_TRUE(UIDriver::Click(Path("Hide Today")));
  }
}

}  // namespace
