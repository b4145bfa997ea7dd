// The prop check of the authoring tools: the shipped prop assets against a layout of the game's
// own prop art, and a small broken fixture whose every fault is reported.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Storage/Resources.h"
#include "Framework/Package/Asset/AssetManager.h"
#include "Game/Art/WorldArt.h"
#include "Game/Extras/PropertyLocator.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace {

using Halvex::Vadozu::Pyrel::Extras::PropertyLocator;

// Valid data for one prop. Folders that must fail for another reason reuse it, so their content is
// not what fails.
constexpr const char* kProp = R"({"rarityType":1,"singleRoom":{"position":{"x":0.1,"y":0.2,"z":0},"flip":true},
  "doubleRoom":{"position":{"x":1.5,"y":0,"z":0},"flip":false}})";

class PropertyLocatorTest : public Testing::EngineFixture {
 protected:
  PropertyLocatorTest() {
    // The fixture folder is listed first and the existing roots are kept after it, so one locator
    // can read the broken folders below and another the shipped props. The member fixture_ is
    // already built when this body runs.
    std::vector<std::string> roots = {fixture_.Path()};
    for (const std::string& root : Engine::Resources::Roots()) roots.push_back(root);
    Engine::Resources::SetRoots(roots);
  }
  // The roots are static and would outlive the test. This body runs before fixture_ is destroyed,
  // so no root is left naming its folder.
  ~PropertyLocatorTest() override { Engine::Resources::ResetRoots(); }

  // Writes one file under the fixture root, making its parent folders first, since an output
  // stream does not create them. The stream is a temporary that closes at the end of its
  // statement, so the text is on disk before a locator reads it.
  void WriteAsset(const std::string& relative, const std::string& text) {
    const std::filesystem::path file = fixture_.File(relative);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }

  /// A locator whose two layouts carry `single` and `double` sprites; every third one inactive,
  /// as a laid-out scene hides some.
  PropertyLocator& Layout(int single, int twin) {
    Engine::GameObject& root = Engine::GameObject::Create("Property Locator");
    auto& locator = root.AddComponent<PropertyLocator>();
    const int counts[] = {single, twin};
    // A count of 0 still creates the Layout and Props objects, only without sprites. That differs
    // from the bare locator in the last test, which has no children.
    for (const int count : counts) {
      Engine::GameObject& layout = Engine::GameObject::Create("Layout", &root.transform());
      Engine::GameObject& props = Engine::GameObject::Create("Props", &layout.transform());
      for (int i = 0; i < count; ++i) {
        Engine::GameObject& prop = Engine::GameObject::Create("Prop " + std::to_string(i + 1), &props.transform());
        prop.AddComponent<Engine::SpriteRenderer>(nullptr);
        // Indexes 2, 5, 8 and so on are hidden: one of 5 props, or 8 of 24.
        if (i % 3 == 2) prop.SetActive(false);
      }
    }
    return locator;
  }

  std::vector<std::string> Messages(Engine::LogType type) const {
    std::vector<std::string> messages;
    for (const auto& entry : log_.OfType(type)) messages.push_back(entry.message);
    return messages;
  }

  Testing::TempFolder fixture_{"property-locator"};
};

TEST_F(PropertyLocatorTest, TheShippedPropsMatchTheGamesPropArtInBothLayouts) {
  Halvex::Vadozu::Pyrel::Art::WorldArt::Register();
  Halvex::Vadozu::Pyrel::Art::WorldArt::Provide();
  // Counts ids upward from 1 until the first one without a sprite, so a gap in the numbering would
  // end the count early and fail the assertion on 24. The art has to be registered and provided
  // before this point.
  int art = 0;
  while (Halvex::Framework::Asset::AssetManager::Instance().GetSprite("Property", std::to_string(art + 1))) ++art;
  ASSERT_EQ(art, 24);

  PropertyLocator& locator = Layout(art, art);
  // Drops whatever the art and the layout logged, so the checks for no errors and no warnings
  // concern VerifyData alone. dataDirectory keeps its default here.
  log_.Clear();
  EXPECT_TRUE(locator.VerifyData());
  EXPECT_EQ(locator.PropertyData().size(), 24u);
  // Of the 24 sprites 8 are inactive, so a search that skipped them would find 16 and report too
  // few scene objects.
  EXPECT_EQ(locator.GetRenderers(PropertyLocator::SINGLE_ROOM).size(), 24u) << "inactive sprites count";
  EXPECT_TRUE(Messages(Engine::LogType::Error).empty());
  EXPECT_TRUE(Messages(Engine::LogType::Warning).empty());
}

TEST_F(PropertyLocatorTest, EachFaultOfABrokenFixtureIsReported) {
  for (int i = 1; i <= 5; ++i) WriteAsset("Data/Five/" + std::to_string(i) + ".json", kProp);
  // This folder exists but holds no file, while Data/Missing is not created at all; both must give
  // the same message.
  std::filesystem::create_directories(fixture_.File("Data/Empty"));
  WriteAsset("Data/Unnamed/1.json", kProp);
  // The valid 1.json beside it does not save the folder: one file whose name is not a number makes
  // the whole read fail.
  WriteAsset("Data/Unnamed/chair.json", kProp);
  WriteAsset("Data/BadRarity/1.json", R"({"rarityType":9,"singleRoom":{"position":{"x":0,"y":0,"z":0}}})");
  WriteAsset("Data/Twice/1.json", kProp);
  // Both 1 and 01 read as the number 1, so two files claim the same prop.
  WriteAsset("Data/Twice/01.json", kProp);

  const std::string tag = "<color=orange>[Pyrel]</color> ";
  struct Case {
    const char* folder;
    int single;
    int twin;
    bool verified;
    std::vector<std::string> warnings;
    std::string errorStart;  // empty: no error
  };
  // With 5 props, an error comes when either layout has fewer sprites (4/7, 7/0), but the warning
  // only when both have more (7/7): 7/5 passes silently. The unreadable folders hold at most 2
  // files against 3 sprites in each layout, so a shortage of sprites cannot be the cause there.
  const std::vector<Case> cases = {
      {"Data/Five", 7, 5, true, {}, ""},
      {"Data/Five", 5, 5, true, {}, ""},
      {"Data/Five", 7, 7, true, {tag + "Scene objects are more than current Property Data, some object will be ignored!"}, ""},
      {"Data/Five", 4, 7, false, {}, tag + "Property Data is more than scene objects!"},
      {"Data/Five", 7, 0, false, {}, tag + "Property Data is more than scene objects!"},
      {"Data/Empty", 3, 3, false, {}, tag + "Property Data has not found!"},
      {"Data/Missing", 3, 3, false, {}, tag + "Property Data has not found!"},
      {"Data/Unnamed", 3, 3, false, {}, tag + "Property Data cannot be read: "},
      {"Data/BadRarity", 3, 3, false, {}, tag + "Property Data cannot be read: "},
      {"Data/Twice", 3, 3, false, {}, tag + "Property Data cannot be read: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.folder) + " " + std::to_string(c.single) + "/" + std::to_string(c.twin));
    PropertyLocator& locator = Layout(c.single, c.twin);
    locator.dataDirectory = c.folder;
    log_.Clear();
    EXPECT_EQ(locator.VerifyData(), c.verified);
    // The whole list is compared, so an unexpected extra warning fails the case as well as a
    // missing one.
    EXPECT_EQ(Messages(Engine::LogType::Warning), c.warnings);
    const std::vector<std::string> errors = Messages(Engine::LogType::Error);
    if (c.errorStart.empty()) {
      EXPECT_TRUE(errors.empty());
    } else {
      // Stops the test on a wrong count, because the next line reads the first element. Only the
      // start of that message is compared, since the read error goes on with details after the
      // colon.
      ASSERT_EQ(errors.size(), 1u);
      EXPECT_TRUE(errors[0].starts_with(c.errorStart)) << errors[0];
    }
    // Each case builds its own layout; this one is removed, and a frame run, before the next is
    // made.
    Engine::Object::Destroy(locator.gameObject());
    StepFrame();
  }
}

TEST_F(PropertyLocatorTest, AMissingLayoutHasNoRenderers) {
  auto& locator = Engine::GameObject::Create("Bare").AddComponent<PropertyLocator>();
  EXPECT_TRUE(locator.GetRenderers(PropertyLocator::SINGLE_ROOM).empty());
  // An index outside the layouts must give an empty list and not fail.
  EXPECT_TRUE(locator.GetRenderers(-1).empty());
  // The shipped folder is still reachable because the constructor kept the original roots.
  locator.dataDirectory = "Data/Property";
  log_.Clear();
  EXPECT_FALSE(locator.VerifyData()) << "24 props, no sprites";
  EXPECT_EQ(Messages(Engine::LogType::Error),
            (std::vector<std::string>{"<color=orange>[Pyrel]</color> Property Data is more than scene objects!"}));
}

}  // namespace
