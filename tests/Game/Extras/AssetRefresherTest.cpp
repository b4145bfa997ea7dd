// The variant previewer of the authoring tools: on wake it loads the scene's asset loader, and
// each step of the shared id, wrapping within 1 to 30, reaches every changer and text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/Text.h"
#include "Framework/Package/Asset/AssetChanger.h"
#include "Framework/Package/Localization/LocalizationObject.h"
#include "Game/Extras/AssetRefresher.h"
#include "Game/Extras/DetailPositioner.h"
#include "tests/Framework/Package/Asset/AssetFixture.h"

namespace {

using Halvex::Framework::Asset::AssetChanger;
using Halvex::Framework::Localization::LocalizationObject;
using Halvex::Vadozu::Pyrel::Extras::AssetRefresher;
using Halvex::Vadozu::Pyrel::Extras::DetailPositioner;

class AssetRefresherTest : public Testing::AssetFixture {};

TEST_F(AssetRefresherTest, TheSharedIdWrapsAndReachesEveryChangerAndText) {
  std::vector<Halvex::Framework::Asset::AssetModel> variants;
  // Only the two ends of the range get a sprite, so a wrap in either direction lands on a variant
  // that can be checked, while an id such as 6 has none.
  for (const int id : {1, 2, 29, 30}) {
    variants.push_back({MakeSprite("Variant " + std::to_string(id)), "Variant", std::to_string(id)});
  }
  MakeLoader("Preview", {MakeProvider("Variants", variants)}, false);
  std::vector<Engine::SpriteRenderer*> renderers;
  for (int i = 0; i < 2; ++i) {
    Spawn("Changer " + std::to_string(i), [&](Engine::GameObject& object) {
      renderers.push_back(&object.AddComponent<Engine::SpriteRenderer>(nullptr));
      auto& changer = object.AddComponent<AssetChanger>();
      changer.AssetType = "Variant";
      changer.AssetValue = "1";
    });
  }
  LocalizationObject* text = nullptr;
  Spawn("Label", [&](Engine::GameObject& object) {
    object.AddComponent<Engine::Text>();
    text = &object.AddComponent<LocalizationObject>();
    text->StringType = "Job_Name";
  });
  AssetRefresher* refresher = nullptr;
  Spawn("Refresher", [&](Engine::GameObject& object) {
    refresher = &object.AddComponent<AssetRefresher>();
    object.AddComponent<DetailPositioner>();
  });
  // ChangeID has not been called yet, so the sprites checked below come from waking alone, with
  // both changers still on value 1.
  StepFrame();
  for (auto* renderer : renderers) {
    ASSERT_NE(renderer->sprite(), nullptr) << "the refresher loaded the scene's loader";
    EXPECT_EQ(renderer->sprite()->name, "Variant 1");
  }

  struct Step {
    int direction;
    const char* id;
    const char* sprite;  // empty: no variant of that number
  };
  // Each step starts from the id the one before it left. From 1, a step of 5 gives 6; from 6, a
  // step of -40 gives -34, which must land on 30, the far end of the range, and not on the 26 that
  // a modulo of 30 would give.
  const std::vector<Step> steps = {
      {1, "2", "Variant 2"}, {-1, "1", "Variant 1"}, {-1, "30", "Variant 30"}, {-1, "29", "Variant 29"},
      {1, "30", "Variant 30"}, {1, "1", "Variant 1"}, {5, "6", ""},          {-40, "30", "Variant 30"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.id);
    refresher->ChangeID(step.direction);
    StepFrame();
    EXPECT_EQ(refresher->id, step.id);
    for (auto* renderer : renderers) {
      // An id without a variant leaves the renderer with a null sprite, read here as an empty name
      // so that it can be compared with the table.
      EXPECT_EQ(renderer->sprite() ? renderer->sprite()->name : std::string(), step.sprite);
    }
    EXPECT_EQ(text->StringID, step.id);
  }

  // The text counts as 0, so a step of 1 gives 1, inside the range without a wrap.
  refresher->id = "not a number";
  refresher->ChangeID(1);
  EXPECT_EQ(refresher->id, "1") << "an id that is no number counts as 0";
  // The test hands DetailPositioner no reference, so the refresher it returns is one it found by
  // itself; both sit on the same object.
  EXPECT_EQ(refresher->gameObject().GetComponent<DetailPositioner>()->Refresher(), refresher);
}

}  // namespace
