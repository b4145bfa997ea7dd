/*
 * Checks how anchors, pivots, offsets and the canvas scale turn into rectangles, and that cached
 * layouts are renewed when they must be and left alone otherwise. Elements are built under a
 * canvas and compared in two spaces: rect() in canvas units around the pivot, and ScreenRect in
 * screen pixels. The layout revision shows whether a rectangle was really computed again. Several
 * tests read an element first, so that its layout is cached, then change something above it and
 * read it again, mostly without stepping a frame. A stale cache would show up there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Rect.h"
#include "Engine/UI/CanvasScaler.h"
#include "UIFixture.h"

namespace {

using Engine::GameObject;
using Engine::Rect;
using Engine::RectTransform;
using Engine::Vector2;

class RectTransforms : public Testing::UIFixture {
 protected:
  // A canvas laid out for 720 x 1280, scaled by the screen width.
  Engine::Canvas& ScaledCanvas() {
    auto& canvas = MakeCanvas("Canvas");
    auto& scaler = canvas.gameObject().AddComponent<Engine::CanvasScaler>();
    scaler.SetScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({720, 1280});
    // A match of 0 makes the width alone decide: a 1080 pixel wide screen gives 1080 / 720 = 1.5,
    // whatever its height.
    scaler.SetMatchWidthOrHeight(0);
    return canvas;
  }
};

// The element's bottom-left corner and size in screen pixels.
Rect ScreenRect(const RectTransform& rect) {
  const auto corners = rect.GetWorldCorners();
  // Taking the extremes of all four corners, not two opposite ones, gives the right bounds for a
  // turned element too, where corner 0 need not be the lowest or leftmost.
  float xMin = corners[0].x, yMin = corners[0].y, xMax = corners[0].x, yMax = corners[0].y;
  for (const auto& c : corners) {
    xMin = std::min(xMin, c.x);
    yMin = std::min(yMin, c.y);
    xMax = std::max(xMax, c.x);
    yMax = std::max(yMax, c.y);
  }
  return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

// The tolerance absorbs float rounding from scaling and rotation, which an exact comparison would
// report as a failure.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
  EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
  EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

struct AnchorCase {
  std::string name;
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Rect local;       // rect(), relative to the pivot
  Rect onPhone;     // pixels on 720 x 1280 (scale 1)
  Rect onTallHd;    // pixels on 1080 x 2400 (scale 1.5, canvas 720 x 1600)
};

TEST_F(RectTransforms, AnchorsPivotsAndSizesPlaceElementsOnTwoScreens) {
  // Size is the span between the anchors plus sizeDelta, and the pivot point sits at
  // anchoredPosition from its place in that span. The bottom bar is 720 - 40 = 680 wide with its
  // pivot at x 360, so it starts at 360 - 340 = 20. On the tall screen the canvas is 1600 units
  // high: the top-left box has its lower edge at 1600 - 30 - 50 = 1520, which is 2280 pixels.
  const std::vector<AnchorCase> cases = {
      {"centred box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100},
       {-100, -50, 200, 100}, {260, 590, 200, 100}, {390, 1125, 300, 150}},
      {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {20, -30}, {100, 50},
       {0, -50, 100, 50}, {20, 1200, 100, 50}, {30, 2280, 150, 75}},
      {"full stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0},
       {-360, -640, 720, 1280}, {0, 0, 720, 1280}, {0, 0, 1080, 2400}},
      {"bottom bar with margins", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-40, 80},
       {-340, 0, 680, 80}, {20, 10, 680, 80}, {30, 15, 1020, 120}},
      {"bottom-right pivot", {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {50, 50},
       {-50, 0, 50, 50}, {660, 10, 50, 50}, {990, 15, 75, 75}},
      {"right half, top 10 %", {0.5f, 0.9f}, {1, 1}, {0, 0}, {0, 0}, {0, 0},
       {0, 0, 360, 128}, {360, 1152, 360, 128}, {540, 2160, 540, 240}},
  };
  auto& canvas = ScaledCanvas();
  std::vector<RectTransform*> elements;
  for (const auto& c : cases) {
    auto& rect = RectTransform::Of(Engine::GameObject::Create(c.name, &canvas.transform()));
    rect.SetAnchorMin(c.anchorMin);
    rect.SetAnchorMax(c.anchorMax);
    rect.SetPivot(c.pivot);
    rect.SetAnchoredPosition(c.anchoredPosition);
    rect.SetSizeDelta(c.sizeDelta);
    elements.push_back(&rect);
  }
  // The elements are read on the first screen before the size changes, so the second round also
  // proves that these earlier results are not reused.
  for (std::size_t i = 0; i < cases.size(); ++i) {
    ExpectRect(elements[i]->rect(), cases[i].local, cases[i].name + " local");
    ExpectRect(ScreenRect(*elements[i]), cases[i].onPhone, cases[i].name + " on 720 x 1280");
  }

  Engine::Screen::SetSize(1080, 2400);
  StepFrame();
  EXPECT_FLOAT_EQ(canvas.scaleFactor(), 1.5f);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    ExpectRect(ScreenRect(*elements[i]), cases[i].onTallHd, cases[i].name + " on 1080 x 2400");
    // Anchored values are the layout's own and do not change with the screen.
    EXPECT_EQ(elements[i]->anchoredPosition(), cases[i].anchoredPosition) << cases[i].name;
    EXPECT_EQ(elements[i]->sizeDelta(), cases[i].sizeDelta) << cases[i].name;
  }
}

TEST_F(RectTransforms, ScalerMatchesWidthHeightOrBetween) {
  struct Case {
    float match;
    int width, height;
    float scale;
  };
  // Reference 720 x 1280.
  const std::vector<Case> cases = {
      {0.0f, 1440, 1280, 2.0f}, {1.0f, 1440, 1280, 1.0f}, {0.5f, 1440, 640, 1.0f}, {0.5f, 2880, 2560, 2.0f * 1.41421356f},
  };
  // A match between 0 and 1 blends the two ratios as powers, not as a plain average. At 1440 x 640
  // the ratios are 2 and 0.5, and halfway gives the square root of 2 * 0.5 = 1, where an average
  // would give 1.25. At 2880 x 2560 they are 4 and 2, giving the square root of 8, about 2.83.
  auto& canvas = ScaledCanvas();
  auto& scaler = *canvas.GetComponent<Engine::CanvasScaler>();
  for (const auto& c : cases) {
    scaler.SetMatchWidthOrHeight(c.match);
    Engine::Screen::SetSize(c.width, c.height);
    EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-4f) << c.width << "x" << c.height << " match " << c.match;
    ExpectRect(canvas.rectTransform().rect(),
               {-c.width / (2 * c.scale), -c.height / (2 * c.scale), c.width / c.scale, c.height / c.scale}, "canvas");
  }
  // Switching the scaler off leaves the canvas's own factor.
  scaler.SetEnabled(false);
  EXPECT_FLOAT_EQ(canvas.scaleFactor(), 1.0f);
}

TEST_F(RectTransforms, OffsetsMoveEdgesAndChildrenFollowTheirParentsRect) {
  auto& canvas = MakeCanvas("Canvas");
  auto& panel = RectTransform::Of(Engine::GameObject::Create("Panel", &canvas.transform()));
  panel.SetAnchorMin({0, 0});
  panel.SetAnchorMax({1, 1});
  // With anchors at the parent's corners, offsetMin moves the lower left edges and offsetMax the
  // upper right ones, inwards when negative: the width is 720 - 10 - 30 = 680.
  panel.SetOffsetMin({10, 20});
  panel.SetOffsetMax({-30, -40});
  ExpectRect(ScreenRect(panel), {10, 20, 680, 1220}, "panel");
  EXPECT_EQ(panel.offsetMin(), (Vector2{10, 20}));
  EXPECT_EQ(panel.offsetMax(), (Vector2{-30, -40}));

  auto& child = RectTransform::Of(Engine::GameObject::Create("Child", &panel.transform()));
  child.SetAnchorMin({0.5f, 0});
  child.SetAnchorMax({1, 0.5f});
  child.SetSizeDelta({0, 0});
  // The anchors are fractions of the panel, not of the canvas: x starts at 10 + 680 / 2 = 350 and
  // the height is 1220 / 2 = 610.
  ExpectRect(ScreenRect(child), {350, 20, 340, 610}, "child");

  panel.SetOffsetMax({0, 0});
  ExpectRect(ScreenRect(child), {365, 20, 355, 630}, "child after the panel grew");

  // SetSize reaches the wanted size by changing sizeDelta and leaves the anchors alone. They still
  // span 355, so the delta turns negative.
  child.SetSize(RectTransform::Axis::Horizontal, 100);
  EXPECT_FLOAT_EQ(child.rect().width, 100);
  EXPECT_FLOAT_EQ(child.sizeDelta().x, 100 - 355);
}

TEST_F(RectTransforms, LayoutIsRecomputedOnlyWhenSomethingChanged) {
  auto& canvas = MakeCanvas("Canvas");
  auto& panel = MakeRect("Panel", canvas.transform(), {360, 640}, {400, 400});
  auto& child = MakeRect("Child", panel.transform(), {200, 200}, {50, 50});
  // The revisions are taken once and compared after each later step, so a layout done needlessly
  // at any point before a check would show.
  const auto panelRevision = panel.layoutRevision();
  const auto childRevision = child.layoutRevision();
  StepFrames(3);
  EXPECT_EQ(panel.layoutRevision(), panelRevision);
  EXPECT_EQ(child.layoutRevision(), childRevision);

  // Moving the panel changes neither rectangle, so nothing below it is laid out again.
  panel.SetAnchoredPosition({100, 100});
  EXPECT_EQ(panel.layoutRevision(), panelRevision);
  EXPECT_EQ(child.layoutRevision(), childRevision);
  // Positions are still current although no revision moved. The panel's lower left corner is now
  // at 100 - 200 = -100, which puts the child's centre at 100 and its edge at 75.
  ExpectRect(ScreenRect(child), {75, 75, 50, 50}, "child of the moved panel");

  panel.SetSizeDelta({200, 200});
  EXPECT_NE(panel.layoutRevision(), panelRevision);
  EXPECT_EQ(child.layoutRevision(), childRevision);  // its own size is fixed
  // Shrinking the panel around its centre moves its lower left corner to 0, and the child's centre
  // to 200 with it.
  ExpectRect(ScreenRect(child), {175, 175, 50, 50}, "child anchored at the bottom-left");

  const auto canvasRevision = canvas.rectTransform().layoutRevision();
  Engine::Screen::SetSize(360, 640);
  EXPECT_NE(canvas.rectTransform().layoutRevision(), canvasRevision);
  ExpectRect(canvas.rectTransform().rect(), {-180, -320, 360, 640}, "canvas after the screen changed");
}

TEST_F(RectTransforms, MovingTheTransformOrReparentingUpdatesTheAnchoredPosition) {
  auto& canvas = MakeCanvas("Canvas");
  auto& left = MakeRect("Left", canvas.transform(), {100, 100}, {200, 200});
  auto& right = MakeRect("Right", canvas.transform(), {500, 100}, {200, 200});
  auto& item = MakeRect("Item", left.transform(), {100, 100}, {20, 20});

  item.transform().SetPosition({150, 120, 0});
  EXPECT_EQ(item.anchoredPosition(), (Vector2{150, 120}));

  // Keeping the world position under a new parent gives a new anchored position there.
  item.transform().SetParent(&right.transform(), true);
  // The right panel's corner is at x 400, so staying at world x 150 means 150 - 400 = -250 there.
  EXPECT_EQ(item.anchoredPosition(), (Vector2{-250, 120}));
  ExpectRect(ScreenRect(item), {140, 110, 20, 20}, "item kept in place");

  // Keeping the local position keeps the anchored one: the item moves with its new parent.
  item.transform().SetParent(&left.transform(), false);
  EXPECT_EQ(item.anchoredPosition(), (Vector2{-250, 120}));
  // The left panel's corner is at x 0, so the centre lands at -250 and the edge at -260.
  ExpectRect(ScreenRect(item), {-260, 110, 20, 20}, "item moved with the parent");
}

TEST_F(RectTransforms, ScaleAndRotationOfTheTransformApplyToCornersAndHits) {
  auto& canvas = MakeCanvas("Canvas");
  auto& box = MakeRect("Box", canvas.transform(), {360, 640}, {100, 50});
  box.transform().SetLocalScale({2, 2, 1});
  box.transform().SetLocalEulerAngles({0, 0, 90});
  // 100 x 50 doubled and turned a quarter: 100 wide, 200 tall around the centre.
  ExpectRect(ScreenRect(box), {310, 540, 100, 200}, "turned box");
  // Both points tell the turned box from an unturned one, which would cover x 260 to 460 and y 590
  // to 690: it would miss the first point and contain the second.
  EXPECT_TRUE(box.ContainsScreenPoint({360, 730}));
  EXPECT_FALSE(box.ContainsScreenPoint({450, 640}));
}

TEST_F(RectTransforms, AParentsRectangleIsLookedUpAgainWhenTheHierarchyChanges) {
  auto& canvas = MakeCanvas("Canvas");
  auto& left = MakeRect("Left", canvas.transform(), {100, 100}, {200, 200});
  auto& item = MakeRect("Item", left.transform(), {100, 100}, {20, 20});
  ASSERT_EQ(item.parentRect(), &left);

  // A rectangle that goes away is never handed out again.
  Engine::Object::Destroy(left);
  // Only the panel's rectangle is destroyed, not its object, so the item below it lives on and can
  // be asked. The answer is null and not the canvas's rectangle, because the lookup stops at the
  // direct parent.
  StepFrame();
  EXPECT_EQ(item.parentRect(), nullptr);

  item.transform().SetParent(&canvas.transform(), false);
  EXPECT_EQ(item.parentRect(), &Engine::RectTransform::Of(canvas.gameObject()));
}

// Lookups along the hierarchy are kept while objects and other components are added, so a
// rectangle or a canvas that arrives above an element already laid out must still reach it.
struct ArrivalCase {
  std::string name;
  bool underCanvas;  // the holder sits in a canvas; otherwise it is a plain root object
  std::function<void(GameObject& holder)> arrive;
  float childWidth;  // after the arrival; 0 before it, with nothing above to fill
};

TEST_F(RectTransforms, ARectangleOrCanvasAddedAboveALaidOutChildReachesIt) {
  const std::vector<ArrivalCase> cases = {
      {"a rectangle on the holder", true,
       [](GameObject& holder) { RectTransform::Of(holder).Place({0, 0}, {1, 1}, {10, 10}, {-10, -10}); }, 700},
      {"a canvas on the root holder", false, [](GameObject& holder) { holder.AddComponent<Engine::Canvas>(); }, 720},
  };
  for (const ArrivalCase& c : cases) {
    Engine::Canvas& canvas = MakeCanvas("Canvas");
    GameObject& holder = GameObject::Create("Holder", c.underCanvas ? &canvas.transform() : nullptr);
    auto& child = RectTransform::Of(GameObject::Create("Child", &holder.transform()));
    child.Place({0, 0}, {1, 1});
    // Reading the width here is also what caches the layout, so the arrival below has a stored
    // result to replace.
    EXPECT_EQ(child.rect().width, 0.0f) << c.name << ": nothing above to fill";
    const auto revision = child.layoutRevision();
    // Neither a new object nor a component of another kind moves anybody.
    MakeImage("Sibling", holder.transform(), {5, 5}, {10, 10});
    child.gameObject().AddComponent<Engine::Image>();
    EXPECT_EQ(child.rect().width, 0.0f) << c.name;
    EXPECT_EQ(child.layoutRevision(), revision) << c.name << ": laid out again for nothing";

    // The holder's new rectangle is inset by 10 on both sides, 720 - 20 = 700, while a canvas on
    // the root holder fills the whole 720. No frame is stepped, so the child must notice on the
    // next read.
    c.arrive(holder);
    EXPECT_EQ(child.rect().width, c.childWidth) << c.name;
    Engine::Object::Destroy(canvas.gameObject());
    // A holder inside the canvas goes with it; a root holder has to be destroyed on its own.
    if (!c.underCanvas) Engine::Object::Destroy(holder);
    StepFrame();
  }
}

// A leaf three levels under a scaled canvas, read once so its layout is cached, then read again
// after a change somewhere above it that never touches the leaf itself.
struct ChangeAboveCase {
  std::string name;
  std::function<void(Engine::CanvasScaler&, RectTransform& panel, RectTransform& item)> change;
  Rect leafOnScreen;
};

TEST_F(RectTransforms, ADeepElementFollowsEveryChangeAboveItWithoutBeingTouched) {
  // At first the panel is 700 x 1260 from (10, 10) and the item takes its lower left half, so the
  // leaf is 350 x 630. Halving the reference gives a scale of 2 on a 360 x 640 canvas: the panel
  // is 340 wide, the leaf 170, or 340 pixels. A constant half makes the canvas 1440 wide: (1440 -
  // 20) / 2 = 710 units, or 355 pixels.
  const std::vector<ChangeAboveCase> cases = {
      {"nothing", [](Engine::CanvasScaler&, RectTransform&, RectTransform&) {}, {10, 10, 350, 630}},
      {"the screen doubles",
       [](Engine::CanvasScaler&, RectTransform&, RectTransform&) { Engine::Screen::SetSize(1440, 2560); },
       {20, 20, 700, 1260}},
      {"the scaler's reference halves",
       [](Engine::CanvasScaler& scaler, RectTransform&, RectTransform&) { scaler.SetReferenceResolution({360, 640}); },
       {20, 20, 340, 620}},
      {"the scaler switches to a constant half",
       [](Engine::CanvasScaler& scaler, RectTransform&, RectTransform&) {
         scaler.SetScaleMode(Engine::CanvasScaler::ScaleMode::ConstantScale);
         scaler.SetScaleFactor(0.5f);
       },
       {5, 5, 355, 635}},
      {"the grandparent's left edge moves",
       [](Engine::CanvasScaler&, RectTransform& panel, RectTransform&) { panel.SetOffsetMin({110, 10}); },
       {110, 10, 300, 630}},
      {"the parent moves under the canvas",
       [](Engine::CanvasScaler& scaler, RectTransform&, RectTransform& item) {
         item.transform().SetParent(&scaler.transform(), false);
       },
       {0, 0, 360, 640}},
  };
  for (const ChangeAboveCase& c : cases) {
    // One case leaves the screen doubled, so the size is put back before the next tree is built.
    Engine::Screen::SetSize(720, 1280);
    Engine::Canvas& canvas = ScaledCanvas();
    auto& scaler = *canvas.GetComponent<Engine::CanvasScaler>();
    auto& panel = RectTransform::Of(GameObject::Create("Panel", &canvas.transform()));
    panel.Place({0, 0}, {1, 1}, {10, 10}, {-10, -10});
    auto& item = RectTransform::Of(GameObject::Create("Item", &panel.transform()));
    item.Place({0, 0}, {0.5f, 0.5f});
    auto& leaf = RectTransform::Of(GameObject::Create("Leaf", &item.transform()));
    leaf.Place({0, 0}, {1, 1});
    ExpectRect(ScreenRect(leaf), {10, 10, 350, 630}, c.name + ": before");

    c.change(scaler, panel, item);
    // The leaf is read straight after the change, with no frame in between, so the new layout must
    // come from the read itself.
    ExpectRect(ScreenRect(leaf), c.leafOnScreen, c.name);
    Engine::Object::Destroy(canvas.gameObject());
    StepFrame();
  }
}

}  // namespace
