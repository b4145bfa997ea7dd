// The news tabs of the debug panel in a Development build, over a header served by the file store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Render/Sprite.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/News/NewsDebug.h"
#include "tests/Framework/Package/Debug/DebugRows.h"
#include "tests/Framework/Package/News/NewsFixture.h"

namespace {

using Halvex::Framework::Core::QVR;
using Halvex::Framework::Debug::DebugImageViewerBinding;
using Halvex::Framework::News::NewsDebug;

// A 1 x 1 red PNG.
const std::string kDotPng(
    "\x89\x50\x4E\x47\x0D\x0A\x1A\x0A\x00\x00\x00\x0D\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x01\x08\x02\x00\x00"
    "\x00\x90\x77\x53\xDE\x00\x00\x00\x0C\x49\x44\x41\x54\x78\x9C\x63\xF8\xCF\xC0\x00\x00\x03\x01\x01\x00\xC9\xFE\x92"
    "\xEF\x00\x00\x00\x00\x49\x45\x4E\x44\xAE\x42\x60\x82",
    69);

class NewsDebugDevelopmentTest : public Testing::NewsManagerTest {};

// Each caption is read twice through the same debug rows, once for the item selected at the start
// and once after picking the other, so a row that kept its first value would fail.
TEST_F(NewsDebugDevelopmentTest, TheDataTabShowsThePickedItemWithItsPictureAndTheStatusTabTheManager) {
  // Only a.png goes into the store. The second item names b.png, which gives the picture row a
  // case with nothing to show.
  PublishPicture("a.png", kDotPng);
  Publish(R"({"items":[
    {"id":"1","imagePath":"a.png","description":"Kamar baru","url":"https://example.com/a","startDate":"01/12/2025"},
    {"id":"2","imagePath":"b.png","description":"Sudah lewat","endDate":"31/12/2025"}]})");
  QVR::News().Init();
  const std::string data = NewsDebug::DATA_TAB;
  // Read straight after Init, before any frame has run, so the header cannot have been processed
  // yet.
  EXPECT_EQ(Testing::DebugInspect(NewsDebug::STATUS_TAB, "Is Ready"), "False");
  ASSERT_TRUE(StepUntil([] { return QVR::News().IsReady(); }));
  EXPECT_EQ(Testing::DebugOptions(data, "Select News"), (std::vector<std::string>{"a.png", "b.png"}));
  struct Reading {
    const char* caption;
    const char* first;
    const char* second;
  };
  // A missing address reads as empty text, but a missing date reads as "not assigned". The clock
  // stands at 1 January 2026, 07:00 local: item 1 began on 1 December and is active, item 2 ended
  // on 31 December and is not.
  const std::vector<Reading> readings = {
      {"ID", "1", "2"},
      {"Image Path", "a.png", "b.png"},
      {"URL", "https://example.com/a", ""},
      {"Start Date", "01/12/2025", "not assigned"},
      {"End Date", "not assigned", "31/12/2025"},
      {"News Active", "True", "False"},
  };
  // The getter is fetched once and called again after the selection changes, so it has to look up
  // the picked item at each call.
  const auto picture = Testing::DebugBinding<DebugImageViewerBinding>(data, "News").valueGetter;
  for (const Reading& reading : readings) EXPECT_EQ(Testing::DebugInspect(data, reading.caption), reading.first) << reading.caption;
  const Engine::Sprite* sprite = picture();
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->size, (Engine::Vector2{1.0f, 1.0f}));
  EXPECT_EQ(picture(), sprite) << "decoded once";
  // The index counts from zero, so 1 picks "b.png".
  Testing::DebugChoose(data, "Select News", 1);
  for (const Reading& reading : readings) EXPECT_EQ(Testing::DebugInspect(data, reading.caption), reading.second) << reading.caption;
  EXPECT_EQ(picture(), nullptr) << "the store has no b.png";
  EXPECT_EQ(Testing::DebugInspect(NewsDebug::STATUS_TAB, "State"), "Ready");
  // Ready and active are separate: the manager has its news by now, but the row turns to "True"
  // only after Show.
  EXPECT_EQ(Testing::DebugInspect(NewsDebug::STATUS_TAB, "Is Active"), "False");
  QVR::News().Show();
  EXPECT_EQ(Testing::DebugInspect(NewsDebug::STATUS_TAB, "Is Active"), "True");
}

}  // namespace
