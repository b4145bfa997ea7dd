/*
 * Registers painters by exact name or by name prefix and checks which of them answers a request.
 * Each test painter returns an image whose width is its own number, so the width shows who
 * painted. The library is one shared instance, so whatever a test registers has to be removed
 * again afterwards.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Render/ArtLibrary.h"
#include "support/LogRecorder.h"

namespace {

using Engine::ArtImage;
using Engine::ArtLibrary;

// An image whose width tells which painter made it.
ArtImage Tagged(int tag) { return ArtImage(tag, 1); }

class ArtLibraryTest : public ::testing::Test {
 protected:
  // Clears the shared instance, so painters do not reach the next test. Some of them refer to
  // locals of the test body, which are gone by now and must not be used by a later call.
  ~ArtLibraryTest() override { library_.Clear(); }
  ArtLibrary& library_ = ArtLibrary::Instance();
  Testing::LogRecorder log_;
};

TEST_F(ArtLibraryTest, ExactNamesWinThenTheLongestPrefixPaintsWithTheRestOfTheName) {
  library_.Register("tenant_7", [] { return Tagged(1); });
  std::vector<std::string> suffixes;
  library_.RegisterFamily("tenant_", [&](std::string_view suffix) {
    suffixes.emplace_back(suffix);
    return Tagged(2);
  });
  // A name such as "tenant_card_4" fits both families. The longer prefix has to win, although the
  // shorter one was registered first.
  library_.RegisterFamily("tenant_card_", [&](std::string_view suffix) {
    suffixes.emplace_back(suffix);
    return Tagged(3);
  });

  struct Case {
    const char* name;
    int painter;  // 0: none answers
  };
  const Case cases[] = {
      {"tenant_7", 1},  {"tenant_12", 2}, {"tenant_card_4", 3},
      {"tenant_", 0},   // a prefix alone names nothing
      {"tenant", 0},    {"", 0},          {"room_1", 0},
  };
  for (const Case& c : cases) {
    const auto image = library_.Paint(c.name);
    EXPECT_EQ(library_.Contains(c.name), c.painter != 0) << c.name;
    EXPECT_EQ(image ? image->width : 0, c.painter) << c.name;
  }
  // Only the two family requests left a suffix, once each. Contains therefore answers without
  // running a painter, and neither the exact name nor the bare prefix reached a family.
  EXPECT_EQ(suffixes, (std::vector<std::string>{"12", "4"}));
  // Families have no fixed names to list, so only the exact registration appears.
  EXPECT_EQ(library_.Names(), (std::vector<std::string>{"tenant_7"}));
}

TEST_F(ArtLibraryTest, APainterThatFailsOrPaintsNothingIsLoggedAndGivesNoArt) {
  library_.Register("throws", []() -> ArtImage { throw std::runtime_error("out of ink"); });
  // A width of 0 makes the image empty even though its height is 8.
  library_.Register("blank", [] { return ArtImage(0, 8); });
  EXPECT_FALSE(library_.Paint("throws"));
  EXPECT_FALSE(library_.Paint("blank"));
  EXPECT_TRUE(log_.Contains("out of ink"));
  EXPECT_TRUE(log_.Contains("'blank' painted nothing"));
}

TEST_F(ArtLibraryTest, EmptyNamesAndPaintersAreRefusedAndReplacingKeepsOnePainter) {
  EXPECT_THROW(library_.Register("", [] { return Tagged(1); }), std::invalid_argument);
  EXPECT_THROW(library_.Register("x", ArtLibrary::Painter{}), std::invalid_argument);
  EXPECT_THROW(library_.RegisterFamily("", [](std::string_view) { return Tagged(1); }), std::invalid_argument);
  library_.Register("x", [] { return Tagged(1); });
  // Registering the same name again is allowed and the later painter takes over.
  library_.Register("x", [] { return Tagged(4); });
  EXPECT_EQ(library_.Paint("x")->width, 4);
  EXPECT_EQ(library_.Names().size(), 1u);
}

TEST(ArtPlaceholderTest, IsACheckerOfMagentaAndBlackCells) {
  const ArtImage image = ArtLibrary::Placeholder();
  ASSERT_FALSE(image.empty());
  EXPECT_EQ(image.Pixel(0, 0), (std::array<std::uint8_t, 4>{255, 0, 255, 255}));
  // Four pixels along one axis change the colour; four along both, as in the next check, change it
  // twice and give magenta again.
  EXPECT_EQ(image.Pixel(4, 0), (std::array<std::uint8_t, 4>{0, 0, 0, 255}));
  EXPECT_EQ(image.Pixel(4, 4), (std::array<std::uint8_t, 4>{255, 0, 255, 255}));
}

}  // namespace
