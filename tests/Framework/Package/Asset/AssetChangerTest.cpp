/*
 * Checks that an AssetChanger shows the sprite registered for its type and value, both on a world
 * renderer and on an interface image. Most tests build a pair of changers with the same settings,
 * register sprites through a loader and its providers, then change a value, a context or the set
 * of providers and compare both targets. The changers learn of new providers and contexts through
 * events of the shared asset service, which is why the order of creating changers and registering
 * providers matters, and why the last test counts the handlers left behind.
 */
#include "Framework/Package/Asset/AssetChanger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Framework/Package/Asset/AssetManager.h"
#include "Framework/Package/Core/QVR.h"
#include "tests/Framework/Package/Asset/AssetFixture.h"

namespace {

using Halvex::Framework::Asset::AssetChanger;
using Halvex::Framework::Core::QVR;

class AssetChangerTest : public Testing::AssetFixture {
 protected:
  // A world object with a sprite renderer and an interface image under a canvas, each with a
  // changer of `type` that found its target by itself.
  struct Pair {
    AssetChanger* world = nullptr;
    AssetChanger* ui = nullptr;
    Engine::SpriteRenderer* renderer = nullptr;
    Engine::Image* image = nullptr;
  };

  // Configure runs once for each of the two changers, so it must not rely on being called a single
  // time. It writes the fields directly instead of calling SetValue, so the first sprite has to
  // come from the changer's own start.
  template <class Configure>
  Pair MakeChangers(const std::string& type, Configure configure) {
    Pair pair;
    Spawn("Tenant", [&](Engine::GameObject& object) {
      pair.renderer = &object.AddComponent<Engine::SpriteRenderer>();
      pair.world = &object.AddComponent<AssetChanger>();
      pair.world->AssetType = type;
      configure(*pair.world);
    });
    Engine::GameObject& canvas = Engine::GameObject::Create("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    Spawn(
        "Photo",
        [&](Engine::GameObject& object) {
          Engine::RectTransform::Of(object);
          pair.image = &object.AddComponent<Engine::Image>();
          pair.ui = &object.AddComponent<AssetChanger>();
          pair.ui->AssetType = type;
          configure(*pair.ui);
        },
        &canvas.transform());
    return pair;
  }

  // Sprites are compared by pointer, so an equal-looking copy would not pass. A null sprite means
  // that both targets must be empty.
  static void ExpectShown(const Pair& pair, const SpritePtr& sprite) {
    EXPECT_EQ(pair.renderer->sprite(), sprite);
    EXPECT_EQ(pair.image->sprite(), sprite);
  }
};

TEST_F(AssetChangerTest, ShowsTheSpriteOfItsValueOnARendererAndAnImageAndNothingForUnknownValues) {
  const SpritePtr first = MakeSprite("tenant_1");
  const SpritePtr second = MakeSprite("tenant_2");
  const SpritePtr rank = MakeSprite("rank_1");
  // The rank entry shares the value "1" with the first tenant, so a lookup that ignored the type
  // could pick the wrong sprite.
  MakeLoader("Main", {MakeProvider("Tenants", {{first, "tenant", "1"}, {second, "tenant", "2"}, {rank, "rank", "1"}})});
  const Pair pair = MakeChangers("tenant", [](AssetChanger& changer) { changer.AssetValue = "1"; });
  EXPECT_EQ(pair.world->GetSpriteRenderer(), pair.renderer) << "the target is found on the object";
  EXPECT_EQ(pair.ui->GetImage(), pair.image);
  ExpectShown(pair, first);

  struct Case {
    std::string value;
    SpritePtr shown;
  };
  // Values match exactly; a value of another type's entry shows nothing.
  const std::vector<Case> cases = {{"2", second}, {"Unknown", nullptr}, {"1", first}, {"", nullptr}, {"1 ", nullptr}};
  // All rows run on the same pair, so each starts from what the row before left. "Unknown" has to
  // clear the second sprite rather than keep it, and the "1" after it has to bring the first one
  // back.
  for (const Case& c : cases) {
    SCOPED_TRACE("value \"" + c.value + "\"");
    pair.world->SetValue(c.value);
    pair.ui->SetValue(c.value);
    ExpectShown(pair, c.shown);
  }
  // A failed lookup answers with the text "nil" and not with an empty string, so callers have to
  // compare against that word.
  EXPECT_EQ(QVR::Asset().GetLoaderIDFromAssetType("tenant", std::string("Unknown")), "nil");
  EXPECT_EQ(QVR::Asset().GetProviderIDFromAssetType("tenant", std::string("Unknown")), "nil");
  EXPECT_EQ(QVR::Asset().GetLoaderIDFromAssetType("tenant", std::string("2")), "Main");
}

TEST_F(AssetChangerTest, ANativeSizedImageTakesTheSpritePixels) {
  const SpritePtr wide = MakeSprite("banner", {300.0f, 120.0f});
  MakeLoader("Main", {MakeProvider("Banners", {{wide, "banner", "gem"}})});
  const Pair pair = MakeChangers("banner", [](AssetChanger& changer) {
    changer.AssetValue = "gem";
    changer.IsAutoSetNativeSize = true;
  });
  // Only the image has a rectangle to resize. With the option on, its size must follow the
  // sprite's 300 by 120 without any call from the test.
  const Engine::Vector2 size = pair.image->rectTransform().sizeDelta();
  EXPECT_FLOAT_EQ(size.x, 300.0f);
  EXPECT_FLOAT_EQ(size.y, 120.0f);
}

TEST_F(AssetChangerTest, AChangerCreatedBeforeItsProviderShowsTheSpriteWhenAProviderOfItsTypeArrives) {
  const SpritePtr emblem = MakeSprite("emblem_3");
  const Pair pair = MakeChangers("emblem", [](AssetChanger& changer) { changer.AssetValue = "3"; });
  AssetChanger* manual = nullptr;
  Spawn("Manual", [&](Engine::GameObject& object) {
    object.AddComponent<Engine::SpriteRenderer>();
    manual = &object.AddComponent<AssetChanger>();
    manual->AssetType = "emblem";
    manual->AssetValue = "3";
    // Differs from the pair only in this flag, so any difference in what it shows comes from auto
    // refresh alone.
    manual->IsAutoRefresh = false;
  });
  ExpectShown(pair, nullptr);

  // The new provider has an entry for the value "3", but under the type "frame", so the waiting
  // emblem changers must stay empty.
  MakeLoader("Other", {MakeProvider("Frames", {{MakeSprite("frame_3"), "frame", "3"}})});
  ExpectShown(pair, nullptr);

  // The provider arrives after the changers, and no test code touches the pair in between: its
  // sprites appear through the service's provider event.
  MakeLoader("Ranks", {MakeProvider("Emblems", {{emblem, "emblem", "3"}})});
  ExpectShown(pair, emblem);
  EXPECT_EQ(manual->GetSpriteRenderer()->sprite(), nullptr) << "without auto refresh it waits for Refresh";
  manual->Refresh();
  EXPECT_EQ(manual->GetSpriteRenderer()->sprite(), emblem);
}

TEST_F(AssetChangerTest, SetValueWithoutAutoRefreshChangesNothingOnScreenUntilRefresh) {
  const SpritePtr gold = MakeSprite("gold");
  const SpritePtr gem = MakeSprite("gem");
  MakeLoader("Main", {MakeProvider("Icons", {{gold, "icon", "gold"}, {gem, "icon", "gem"}})});
  const Pair pair = MakeChangers("icon", [](AssetChanger& changer) {
    changer.AssetValue = "gold";
    changer.IsAutoRefresh = false;
  });
  {
    SCOPED_TRACE("a new changer refreshes whatever IsAutoRefresh says");
    ExpectShown(pair, gold);
  }
  // The new value is stored but not drawn. The later Refresh takes no argument, so the gem it
  // shows can only come from the value kept here.
  pair.world->SetValue("gem");
  pair.ui->SetValue("gem");
  ExpectShown(pair, gold);
  pair.world->Refresh();
  pair.ui->Refresh();
  ExpectShown(pair, gem);
}

TEST_F(AssetChangerTest, FollowsItsNamedContextAndIgnoresOtherContexts) {
  const SpritePtr one = MakeSprite("rank_1");
  const SpritePtr two = MakeSprite("rank_2");
  MakeLoader("Main", {MakeProvider("Ranks", {{one, "rank", "1"}, {two, "rank", "2"}})});
  // Set before the changers exist, so no change event can reach them: they have to read the
  // current context themselves when they start.
  QVR::Asset().SetContext("Player Rank", "1");
  const Pair pair = MakeChangers("rank", [](AssetChanger& changer) {
    changer.IsAutoSetValueByContext = true;
    changer.AssetContext = "Player Rank";
    changer.AssetValue = "2";
  });
  {
    SCOPED_TRACE("the context set before creation wins over the value");
    ExpectShown(pair, one);
  }

  QVR::Asset().SetContext("Player Rank", "2");
  ExpectShown(pair, two);
  EXPECT_EQ(pair.ui->AssetValue, "2");
  // A changer that reacted to any context would switch to the first rank's sprite here, so the
  // second one staying in place proves that the name is compared.
  QVR::Asset().SetContext("Other Rank", "1");
  ExpectShown(pair, two);
  // No entry has the value "9", so the sprites are cleared, but the service still stores the
  // context as given: it does not check values against the registered assets.
  QVR::Asset().SetContext("Player Rank", "9");
  ExpectShown(pair, nullptr);
  EXPECT_EQ(QVR::Asset().GetContext("Player Rank"), "9");
  EXPECT_EQ(QVR::Asset().GetContext("Never Set"), "");
}

TEST_F(AssetChangerTest, ADestroyedChangerLeavesTheServiceEvents) {
  MakeLoader("Main", {MakeProvider("Ranks", {{MakeSprite("rank_1"), "rank", "1"}})});
  const Pair pair = MakeChangers("rank", [](AssetChanger& changer) { changer.IsAutoSetValueByContext = true; });
  // One handler for each of the two changers on each event; the counts are exact, so any other
  // listener on the service would show up here.
  EXPECT_EQ(QVR::Asset().OnContextChanged().Count(), 2u);
  EXPECT_EQ(QVR::Asset().OnProviderAdded().Count(), 2u);
  Engine::Object::Destroy(pair.world->gameObject());
  Engine::Object::Destroy(pair.ui->gameObject());
  // The handlers are counted only after a frame has run, which gives the destruction time to take
  // effect.
  StepFrame();
  EXPECT_EQ(QVR::Asset().OnContextChanged().Count(), 0u);
  EXPECT_EQ(QVR::Asset().OnProviderAdded().Count(), 0u);
  // Both events are raised once more with the changers gone. No expectation follows, as the check
  // is that neither call reaches a destroyed object.
  QVR::Asset().SetContext("", "1");
  MakeLoader("Late", {MakeProvider("More", {{MakeSprite("rank_2"), "rank", "2"}})});
}

}  // namespace
