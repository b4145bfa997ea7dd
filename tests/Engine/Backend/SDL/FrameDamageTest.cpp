// The damage between two frames' draws: what came, went or changed its order against the others
// is drawn again, and nothing else.
#include "Engine/Backend/SDL/FrameDamage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Engine::FrameDamage;
using Box = FrameDamage::Box;

constexpr int kWidth = 200;
constexpr int kHeight = 400;

// The key says what is drawn and the box where. A draw with the same key and box in two frames
// counts as unchanged.
struct Draw {
  std::uint64_t key;
  Box box;
};

// Draws named by letter, each with a box of its own; 'W' covers the whole target.
Draw D(char name) {
  if (name == 'W') return {'W', {0, 0, kWidth, kHeight}};
  // The boxes lie along the diagonal, 8 pixels wide at every 10, so different letters do not
  // overlap: A spans 0..8 and C spans 20..28.
  const int n = name - 'A';
  return {static_cast<std::uint64_t>(name), {10 * n, 10 * n, 10 * n + 8, 10 * n + 8}};
}

std::vector<Draw> Frame(const std::string& names) {
  std::vector<Draw> draws;
  for (char c : names) draws.push_back(D(c));
  return draws;
}

// Feeds one frame through in the order FrameDamage needs: Begin, an Add for each draw in drawing
// order, Finish. The result is relative to the frame stepped before. It comes back by reference,
// so tests copy it if they step again before using it.
const std::vector<Box>& Step(FrameDamage& damage, const std::vector<Draw>& draws, int width = kWidth,
                            int height = kHeight) {
  damage.Begin(width, height);
  for (const Draw& draw : draws) damage.Add(draw.key, draw.box);
  return damage.Finish();
}

// True when some damaged box covers all of `box`.
bool Covered(const std::vector<Box>& boxes, const Box& box) {
  for (const Box& b : boxes) {
    if (b.x0 <= box.x0 && b.y0 <= box.y0 && b.x1 >= box.x1 && b.y1 >= box.y1) return true;
  }
  return false;
}

// Overlaps would be counted twice, so the sum is the covered area only for disjoint boxes.
long long Area(const std::vector<Box>& boxes) {
  long long area = 0;
  for (const Box& b : boxes) area += b.area();
  return area;
}

struct Case {
  const char* name;
  std::string before;
  std::string after;
  /// Draws whose boxes must be damaged.
  std::string damaged;
  /// Draws whose boxes must stay clean.
  std::string clean;
};

// GoogleTest finds this function by its name and uses it to show the case in failure messages.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class FrameDamageCaseTest : public ::testing::TestWithParam<Case> {};

TEST_P(FrameDamageCaseTest, DamagesWhatChangedAndLeavesTheRest) {
  const Case& c = GetParam();
  FrameDamage damage;
  // The first frame damages the whole target; it only sets the state to compare with.
  Step(damage, Frame(c.before));
  const std::vector<Box> boxes = Step(damage, Frame(c.after));
  for (char name : c.damaged) EXPECT_TRUE(Covered(boxes, D(name).box)) << "draw " << name << " not redrawn";
  for (char name : c.clean) {
    // Clean means that no damaged box even overlaps the draw, so a box merged too widely fails as
    // well.
    for (const Box& b : boxes) EXPECT_FALSE(b.Overlaps(D(name).box)) << "draw " << name << " redrawn";
  }
  if (c.damaged.empty()) EXPECT_TRUE(boxes.empty());
}

// A replaced draw damages both places, the old C and the new F. From AABC to ABC one of two equal
// draws goes, so its place must be redrawn although an A remains there.
INSTANTIATE_TEST_SUITE_P(
    Frames, FrameDamageCaseTest,
    ::testing::Values(Case{"Unchanged", "ABCDE", "ABCDE", "", "ABCDE"},
                      Case{"OneAdded", "ABDE", "ABCDE", "C", "ABDE"},
                      Case{"OneRemoved", "ABCDE", "ABDE", "C", "ABDE"},
                      Case{"OneReplaced", "ABCDE", "ABFDE", "CF", "ABDE"},
                      Case{"SameDrawTwiceThenOnce", "AABC", "ABC", "A", "BC"},
                      Case{"EmptyFrame", "ABC", "", "ABC", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Two draws that change their order against each other change the pixels they share: one of
// them at least is drawn again, also when each keeps the draw before it (a block moved whole).
TEST(FrameDamageTest, DrawsThatChangeTheirOrderAreDrawnAgain) {
  struct Reorder {
    std::string before, after;
    char first, second;
  };
  // From PAQB to QBPA, A still follows P and B still follows Q, so comparing neighbours alone
  // would miss that A and B changed places.
  for (const Reorder& r : {Reorder{"ABCDE", "ABDCE", 'C', 'D'}, Reorder{"PAQB", "QBPA", 'A', 'B'},
                           Reorder{"ABC", "CBA", 'A', 'C'}}) {
    FrameDamage damage;
    Step(damage, Frame(r.before));
    const std::vector<Box> boxes = Step(damage, Frame(r.after));
    EXPECT_TRUE(Covered(boxes, D(r.first).box) || Covered(boxes, D(r.second).box)) << r.before << " -> " << r.after;
    EXPECT_LE(boxes.size(), 2u) << r.before << " -> " << r.after;
  }
}

TEST(FrameDamageTest, TheFirstFrameASizeChangeAndAnInvalidationDrawTheWholeTarget) {
  FrameDamage damage;
  const Box whole{0, 0, kWidth, kHeight};
  ASSERT_EQ(Step(damage, Frame("AB")).size(), 1u);
  EXPECT_TRUE(Covered(damage.boxes(), whole));
  EXPECT_TRUE(Step(damage, Frame("AB")).empty());
  // The draws are the same; one more row of height must cause the full redraw by itself.
  const std::vector<Box> resized = Step(damage, Frame("AB"), kWidth, kHeight + 1);
  ASSERT_EQ(resized.size(), 1u);
  EXPECT_TRUE(Covered(resized, {0, 0, kWidth, kHeight + 1}));
  // Returns to the old size. After this an equal frame would damage nothing, so the full redraw
  // that follows comes from Invalidate.
  Step(damage, Frame("AB"));
  damage.Invalidate();
  EXPECT_TRUE(Covered(Step(damage, Frame("AB")), whole));
}

TEST(FrameDamageTest, DamageOverMostOfTheTargetIsTheWholeTarget) {
  FrameDamage damage;
  Step(damage, Frame("AB"));
  // Only W is new, but its box is the whole target, and the result must be one box.
  const std::vector<Box> boxes = Step(damage, Frame("ABW"));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_TRUE(Covered(boxes, {0, 0, kWidth, kHeight}));
}

TEST(FrameDamageTest, ManyScatteredChangesMergeIntoFewDisjointBoxesCoveringThemAll) {
  FrameDamage damage;
  std::vector<Draw> before, after;
  // A grid of 4 by 5 boxes, 6 pixels wide in cells of 50 by 80: draw 7 is at x 150, y 80. The
  // second frame has new keys in the same places, so all twenty places change.
  for (int i = 0; i < 20; ++i) {
    const Box box{(i % 4) * 50, (i / 4) * 80, (i % 4) * 50 + 6, (i / 4) * 80 + 6};
    before.push_back({static_cast<std::uint64_t>(i), box});
    after.push_back({static_cast<std::uint64_t>(100 + i), box});
  }
  Step(damage, before);
  const std::vector<Box> boxes = Step(damage, after);
  EXPECT_LE(boxes.size(), FrameDamage::kMaxBoxes);
  for (const Draw& draw : after) EXPECT_TRUE(Covered(boxes, draw.box));
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    for (std::size_t j = i + 1; j < boxes.size(); ++j) EXPECT_FALSE(boxes[i].Overlaps(boxes[j]));
  }
  // The whole target, 200 x 400 = 80000 pixels, would cover the changes too, so the merged boxes
  // must stay below that.
  EXPECT_LT(Area(boxes), kWidth * kHeight);
}

TEST(FrameDamageTest, BoxesOutsideTheTargetAreCutToIt) {
  FrameDamage damage;
  // An empty first frame uses up the damage of the whole target.
  Step(damage, {});
  // The first box is cut to 0..10 on both axes; the second lies wholly outside and leaves none.
  const std::vector<Box> boxes = Step(damage, {{1, {-50, -50, 10, 10}}, {2, {500, 500, 600, 600}}});
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].x0, 0);
  EXPECT_EQ(boxes[0].y0, 0);
  EXPECT_EQ(boxes[0].x1, 10);
  EXPECT_EQ(boxes[0].y1, 10);
}

}  // namespace
