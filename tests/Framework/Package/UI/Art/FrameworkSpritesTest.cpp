// The framework's own interface art: every name its panels use is painted, at its listed size,
// with a slicing border its corners fit in, and never as the placeholder.
#include "Framework/Package/UI/Art/FrameworkSprites.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Engine/Render/ArtLibrary.h"

namespace {

using Halvex::Framework::UI::Art::FrameworkSprites;

class FrameworkSpritesTest : public ::testing::Test {
 protected:
  FrameworkSpritesTest() { Engine::ArtLibrary::Instance().Clear(); }
  ~FrameworkSpritesTest() override { Engine::ArtLibrary::Instance().Clear(); }
};

TEST_F(FrameworkSpritesTest, EveryNameIsPaintedAtItsSizeWithABorderItsCornersFitIn) {
  FrameworkSprites::Register();
  const Engine::ArtImage placeholder = Engine::ArtLibrary::Placeholder();
  for (const std::string& name : FrameworkSprites::Names()) {
    SCOPED_TRACE(name);
    EXPECT_EQ(name.rfind("qvr_ui_", 0), 0u) << "a name of the framework's own, clear of the game's";
    const std::optional<Engine::ArtImage> art = Engine::ArtLibrary::Instance().Paint(name);
    ASSERT_TRUE(art && !art->empty());
    const FrameworkSprites::Layout layout = FrameworkSprites::Find(name);
    EXPECT_EQ(art->width, layout.width);
    EXPECT_EQ(art->height, layout.height);
    EXPECT_NE(art->rgba, placeholder.rgba);
    // A border of half the side or more leaves no middle to stretch.
    EXPECT_LT(layout.border * 2.0f, static_cast<float>(std::min(layout.width, layout.height)));
    const auto sprite = FrameworkSprites::Get(name);
    EXPECT_EQ(sprite->textureName, name);
    EXPECT_EQ(sprite->border.has_value(), layout.border > 0.0f);
    EXPECT_EQ(FrameworkSprites::Get(name), sprite) << "one shared sprite per name";
  }
}

TEST_F(FrameworkSpritesTest, RegisteringAgainLeavesAPainterThatIsAlreadyThere) {
  // Whoever registered a name first keeps it: a second panel's start must not repaint the first's.
  Engine::ArtLibrary::Instance().Register(FrameworkSprites::CLOSE, [] { return Engine::ArtImage(3, 3); });
  FrameworkSprites::Register();
  FrameworkSprites::Register();
  EXPECT_EQ(Engine::ArtLibrary::Instance().Paint(FrameworkSprites::CLOSE)->width, 3);
  EXPECT_TRUE(Engine::ArtLibrary::Instance().Contains(FrameworkSprites::CARD));
}

}  // namespace
