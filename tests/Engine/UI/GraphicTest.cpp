/*
 * Checks what images, text and the draw list work out for drawing: sizes, drawn rectangles, text
 * runs, order, colour and clipping. The tests build a small hierarchy through the shared fixture,
 * change it through setters and read the results back without stepping a frame. The two
 * table-driven tests run their cases on one image, so a setting stays in force until a later case
 * replaces it. The draw list is a snapshot, so Collect has to run again before a change shows in
 * its items.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Render/Sprite.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIDrawList.h"
#include "UIFixture.h"

namespace {

using Engine::Image;
using Engine::Rect;
using Engine::Vector2;

std::shared_ptr<const Engine::Sprite> MakeSprite(Vector2 size, float pixelsPerUnit = 100.0f) {
  Engine::Sprite sprite;
  sprite.name = "icon";
  sprite.size = size;
  sprite.pixelsPerUnit = pixelsPerUnit;
  return std::make_shared<const Engine::Sprite>(sprite);
}

class UIGraphics : public Testing::UIFixture {};

TEST_F(UIGraphics, NativeSizeFollowsTheSpritesPixelsPerUnit) {
  struct Case {
    float spritePixelsPerUnit;
    float referencePixelsPerUnit;
    Vector2 size;
  };
  // Native size is the sprite's size times the canvas's reference pixels per unit, divided by the
  // sprite's own. For 200 against 100 the width is 64 * 100 / 200 = 32; halving the reference
  // instead gives the same.
  const std::vector<Case> cases = {{100, 100, {64, 32}}, {200, 100, {32, 16}}, {100, 50, {32, 16}}, {50, 100, {128, 64}}};
  auto& canvas = MakeCanvas("Canvas");
  auto& scaler = canvas.gameObject().AddComponent<Engine::CanvasScaler>();
  auto& image = MakeImage("Icon", canvas.transform(), {100, 100}, {10, 10});
  // With stretched anchors the size would depend on the parent, so SetNativeSize must bring the
  // two anchors together. Only the first case starts out stretched.
  image.rectTransform().SetAnchorMax({1, 1});
  for (const auto& c : cases) {
    scaler.SetReferencePixelsPerUnit(c.referencePixelsPerUnit);
    image.SetSprite(MakeSprite({64, 32}, c.spritePixelsPerUnit));
    image.SetNativeSize();
    EXPECT_EQ(image.rectTransform().rect().size(), c.size) << c.spritePixelsPerUnit << " / " << c.referencePixelsPerUnit;
    EXPECT_EQ(image.rectTransform().anchorMax(), image.rectTransform().anchorMin());
  }
  // Without a sprite there is no size to take, so the last case's 128 x 64 stays.
  image.SetSprite(nullptr);
  image.SetNativeSize();
  EXPECT_EQ(image.rectTransform().rect().size(), (Vector2{128, 64}));
}

TEST_F(UIGraphics, DrawRectKeepsTheAspectAndCutsTheFill) {
  struct Case {
    std::string name;
    Image::Type type;
    Image::FillMethod method;
    float amount;
    bool preserveAspect;
    Vector2 pivot;
    Rect drawn;
  };
  // The box is 200 x 100 and the sprite square, so keeping the aspect leaves 100 x 100, placed by
  // the pivot: from -50 when centred, from 0 at the corner. A linear fill cuts the box itself, as
  // in 200 * 0.3 = 60, while a simple image ignores the amount.
  const std::vector<Case> cases = {
      {"simple", Image::Type::Simple, Image::FillMethod::Horizontal, 0.3f, false, {0.5f, 0.5f}, {-100, -50, 200, 100}},
      {"square sprite in a wide box", Image::Type::Simple, Image::FillMethod::Horizontal, 1, true, {0.5f, 0.5f},
       {-50, -50, 100, 100}},
      {"placed by the pivot", Image::Type::Simple, Image::FillMethod::Horizontal, 1, true, {0, 0}, {0, 0, 100, 100}},
      {"sliced ignores the aspect", Image::Type::Sliced, Image::FillMethod::Horizontal, 1, true, {0.5f, 0.5f},
       {-100, -50, 200, 100}},
      {"filled from the left", Image::Type::Filled, Image::FillMethod::Horizontal, 0.3f, false, {0.5f, 0.5f},
       {-100, -50, 60, 100}},
      {"filled from the bottom", Image::Type::Filled, Image::FillMethod::Vertical, 0.25f, false, {0.5f, 0.5f},
       {-100, -50, 200, 25}},
      {"radial keeps the whole box", Image::Type::Filled, Image::FillMethod::Radial360, 0.5f, false, {0.5f, 0.5f},
       {-100, -50, 200, 100}},
  };
  auto& canvas = MakeCanvas("Canvas");
  auto& image = MakeImage("Bar", canvas.transform(), {360, 640}, {200, 100});
  image.SetSprite(MakeSprite({50, 50}));
  for (const auto& c : cases) {
    image.SetType(c.type);
    image.SetFillMethod(c.method);
    image.SetFillAmount(c.amount);
    image.SetPreserveAspect(c.preserveAspect);
    image.rectTransform().SetPivot(c.pivot);
    const Rect drawn = image.drawRect();
    EXPECT_NEAR(drawn.x, c.drawn.x, 1e-3f) << c.name;
    EXPECT_NEAR(drawn.y, c.drawn.y, 1e-3f) << c.name;
    EXPECT_NEAR(drawn.width, c.drawn.width, 1e-3f) << c.name;
    EXPECT_NEAR(drawn.height, c.drawn.height, 1e-3f) << c.name;
  }
  image.SetFillAmount(7);
  EXPECT_FLOAT_EQ(image.fillAmount(), 1.0f);
}

TEST_F(UIGraphics, TextKeepsItsSizeMarkupForTheBackEnd) {
  auto& canvas = MakeCanvas("Canvas");
  auto& text = MakeRect("Label", canvas.transform(), {100, 100}, {200, 50}).gameObject().AddComponent<Engine::Text>();
  text.SetFontSize(20);
  text.SetText("Lv<size=30>5</size>!");
  EXPECT_EQ(text.text(), "Lv<size=30>5</size>!");
  EXPECT_EQ(text.visibleText(), "Lv5!");
  // A span holds a start in the visible text, a length and a size. Tags take no room there, so the
  // 5 sits at index 2.
  EXPECT_EQ(text.spans(), (std::vector<Engine::TextSpan>{{0, 2, 20}, {2, 1, 30}, {3, 1, 20}}));
  text.SetFontSize(10);
  EXPECT_EQ(text.spans().front().size, 10);
  text.SetMarkupEnabled(false);
  EXPECT_EQ(text.visibleText(), "Lv<size=30>5</size>!");
}

TEST_F(UIGraphics, TheDrawListLeavesOutHiddenCanvasesAndClipsToMasks) {
  // Front is created first but has the higher order, so the names expected below prove sorting by
  // order.
  auto& front = MakeCanvas("Front", 2);
  auto& group = MakeRect("Faded", front.transform(), {360, 640}, {720, 1280}).gameObject().AddComponent<Engine::CanvasGroup>();
  group.SetAlpha(0.5f);
  // Both groups on the object count: 0.8 * 0.5 * 0.5 gives Dim an alpha of 0.2.
  auto& inner = group.gameObject().AddComponent<Engine::CanvasGroup>();
  inner.SetAlpha(0.5f);
  auto& dim = MakeImage("Dim", group.transform(), {100, 100}, {50, 50});
  dim.SetColor(Engine::Color{1, 0, 0, 0.8f});
  auto& back = MakeCanvas("Back", 0);
  auto& viewport = MakeImage("Viewport", back.transform(), {360, 640}, {200, 200});
  viewport.gameObject().AddComponent<Engine::RectMask>();
  // Its centre is (260 + 150, 540 + 100) = (410, 640), so it covers y 490 to 790 and sticks out of
  // the viewport, which covers 540 to 740.
  auto& inset = MakeImage("Inset", viewport.transform(), {150, 100}, {100, 300});
  inset.gameObject().AddComponent<Engine::RectMask>();
  MakeImage("Item", inset.transform(), {50, 150}, {400, 400});
  auto& hidden = MakeRect("Hidden", back.transform(), {360, 640}, {720, 1280}).gameObject();
  hidden.AddComponent<Engine::Canvas>().SetEnabled(false);
  MakeImage("Ghost", hidden.transform(), {100, 100}, {50, 50});

  Engine::UIDrawList list;
  list.Collect();
  std::vector<std::string> names;
  for (const auto& item : list.items()) names.push_back(item.graphic->gameObject().Name());
  EXPECT_EQ(names, (std::vector<std::string>{"Viewport", "Inset", "Item", "Dim"}));

  const auto& items = list.items();
  EXPECT_FALSE(items[0].clipped);  // a mask does not clip its own graphic
  ASSERT_TRUE(items[1].clipped);
  EXPECT_EQ(items[1].clipRect, (Rect{260, 540, 200, 200}));
  ASSERT_TRUE(items[2].clipped);
  EXPECT_EQ(items[2].clipRect, (Rect{360, 540, 100, 200}));  // both masks: the inset cut by the viewport
  EXPECT_FLOAT_EQ(items[3].color.a, 0.8f * 0.25f);
  EXPECT_FLOAT_EQ(items[3].color.r, 1.0f);

  // The storage is reused from one frame to the next.
  const auto* storage = list.items().data();
  list.Collect();
  EXPECT_EQ(list.items().data(), storage);
  // Collect starts afresh instead of appending: Dim goes and Back's three graphics remain.
  front.SetEnabled(false);
  list.Collect();
  EXPECT_EQ(list.items().size(), 3u);
}

}  // namespace
