/*
 * Checks how size tags in a label's text become visible text plus a list of sized spans, first on
 * the parser alone and then through the world-space label that uses it. The label tests change
 * text and font size in turn and read the spans after each change. The label's box is derived from
 * the visible characters and the base size.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Render/TextMarkup.h"
#include "Engine/Render/TextMesh.h"
#include "support/EngineFixture.h"

namespace {

using Engine::TextSpan;

// A span is start, length and size, with positions counted in the visible text; 20 is the size
// outside any tag. Neighbouring runs of equal size merge into one span, and tags that cannot be
// used stay in the text as ordinary characters.
TEST(TextMarkup, SizeTagsAreParsedIntoSpansOfTheVisibleText) {
  struct Case {
    const char* source;
    std::string visible;
    std::vector<TextSpan> spans;
  };
  const std::vector<Case> cases = {
      {"Rp 1.500", "Rp 1.500", {{0, 8, 20}}},
      {"<size=40>1.5</size>M", "1.5M", {{0, 3, 40}, {3, 1, 20}}},
      {"x<size=30>a<size=50>b</size>c</size>y", "xabcy", {{0, 1, 20}, {1, 1, 30}, {2, 1, 50}, {3, 1, 30}, {4, 1, 20}}},
      {"<size=40>open to the end", "open to the end", {{0, 15, 40}}},
      {"<size=20>same</size> size", "same size", {{0, 9, 20}}},
      {"<size=40></size>", "", {}},
      {"</size>a", "</size>a", {{0, 8, 20}}},
      {"<size=>a<size=x1>b<size=-3>c<size=5000>d", "<size=>a<size=x1>b<size=-3>c<size=5000>d", {{0, 40, 20}}},
      {"<size=12", "<size=12", {{0, 8, 20}}},
  };
  std::string visible;
  std::vector<TextSpan> spans;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    // The same two outputs serve all cases, so Parse has to replace their old content rather than
    // append to it.
    Engine::TextMarkup::Parse(c.source, 20, visible, spans);
    EXPECT_EQ(visible, c.visible);
    EXPECT_EQ(spans, c.spans);
  }
}

// Levels beyond the stack still have to be counted. Otherwise some of the twenty closing tags
// would find no partner and show up as text, or the base size 99 would not return.
TEST(TextMarkup, NestingDeeperThanTheStackStillMatchesItsClosingTags) {
  std::string source;
  for (int i = 1; i <= 20; ++i) source += "<size=" + std::to_string(i) + ">";
  source += "deep";
  for (int i = 0; i < 20; ++i) source += "</size>";
  source += "base";
  std::string visible;
  std::vector<TextSpan> spans;
  Engine::TextMarkup::Parse(source, 99, visible, spans);
  EXPECT_EQ(visible, "deepbase");
  ASSERT_EQ(spans.size(), 2u);
  EXPECT_EQ(spans[1], (TextSpan{4, 4, 99}));
}

class WorldText : public Testing::EngineFixture {};

TEST_F(WorldText, TheLabelReparsesWhenItsTextOrSizeChanges) {
  auto& label = Engine::GameObject::Create("Label").AddComponent<Engine::TextMesh>();
  label.SetFontSize(30);
  label.SetText("VORN <size=60>A</size>");
  EXPECT_EQ(label.visibleText(), "VORN A");
  EXPECT_EQ(label.spans(), (std::vector<TextSpan>{{0, 5, 30}, {5, 1, 60}}));
  label.SetFontSize(10);
  EXPECT_EQ(label.spans(), (std::vector<TextSpan>{{0, 5, 10}, {5, 1, 60}}));

  // Bounds: half a size per character, centred on the object when centre-aligned.
  label.SetText("ab\nc");
  label.SetAlignment(Engine::TextAlignment::Center);
  label.transform().SetPosition({3.0f, 1.0f, 0.0f});
  const Engine::Bounds box = label.bounds();
  EXPECT_FLOAT_EQ(box.center.x, 3.0f);
  // The longest line has two characters of 10 / 2 = 5 font pixels each; the two lines are 10 high
  // each.
  EXPECT_FLOAT_EQ(box.size().x, 2 * 5 * Engine::TextMesh::kUnitsPerFontPixel);
  EXPECT_FLOAT_EQ(box.size().y, 2 * 10 * Engine::TextMesh::kUnitsPerFontPixel);
}

}  // namespace
