// The asset package as a Development build runs it: its log lines and its debug pages.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "Framework/Package/Asset/AssetDebug.h"
#include "Framework/Package/Asset/AssetManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Debug/DebugManager.h"
#include "tests/Framework/Package/Asset/AssetFixture.h"

namespace {

using Halvex::Framework::Asset::AssetDebug;
using Halvex::Framework::Core::QVR;
using namespace Halvex::Framework::Debug;

// Reads what the asset package leaves behind in two places: the captured log, and the rows it
// registered with QVR::Debug(). The helpers find a row by tab and caption and call its bound
// callbacks directly, so the tests drive the pages without drawing them.
class AssetDevelopmentTest : public Testing::AssetFixture {
 protected:
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. The
  // 13 cut off is the length of that prefix and must change with it.
  std::vector<std::string> AssetLines() const {
    std::vector<std::string> lines;
    for (const auto& entry : log_.entries()) {
      if (entry.message.rfind("QVR Asset => ", 0) == 0) lines.push_back(entry.message.substr(13));
    }
    return lines;
  }

  // The first row with the caption wins. A missing row throws with its caption, so the reference
  // returned always names a registered row.
  static const DebugRegistration& Row(const std::string& tab, const std::string& caption) {
    for (const DebugRegistration* row : QVR::Debug().RegistrationsIn(tab)) {
      if (row->caption == caption) return *row;
    }
    throw std::runtime_error("no row " + caption);
  }
  static std::vector<std::string> Captions(const std::string& tab) {
    std::vector<std::string> captions;
    for (const DebugRegistration* row : QVR::Debug().RegistrationsIn(tab)) captions.push_back(row->caption);
    return captions;
  }
  // Calls the getter afresh each time, so the list reflects the choices made so far. A row that is
  // not a dropdown makes std::get throw.
  static std::vector<std::string> Options(const std::string& tab, const std::string& caption) {
    return std::get<DebugDropdownBinding>(Row(tab, caption).binding).optionsGetter();
  }
  // The index is a zero-based position in the list that Options returns for the same row.
  static void Choose(const std::string& tab, const std::string& caption, int index) {
    std::get<DebugDropdownBinding>(Row(tab, caption).binding).valueSetter(index);
  }
};

// Both loaders carry the id Main and share the Rooms provider. The second copy logs only that
// Rooms is already registered, and its destruction logs nothing because the first copy still holds
// the entries. Only the last copy's departure produces unload lines, the loader's before its
// providers'.
TEST_F(AssetDevelopmentTest, RegistrationsAreLoggedAndASecondCopyIsReportedNotApplied) {
  const Provider rooms = MakeProvider("Rooms", {{MakeSprite("room"), "room", "1"}});
  const Provider staff = MakeProvider("Staff", {{MakeSprite("staff"), "staff", "1"}});
  auto& first = MakeLoader("Main", {rooms, staff});
  auto& second = MakeLoader("Main", {rooms});
  Engine::Object::Destroy(second.gameObject());
  // Each destruction gets a frame of its own, so the second copy is fully gone before the first
  // begins to leave.
  StepFrame();
  Engine::Object::Destroy(first.gameObject());
  StepFrame();
  EXPECT_EQ(AssetLines(), (std::vector<std::string>{
                              "Loader Main has been loaded",
                              "Asset provider Rooms has been loaded",
                              "Asset provider Staff has been loaded",
                              "Asset provider Rooms is already registered; loader Main adds nothing",
                              "Loader Main has been unloaded",
                              "Provider Rooms has been unloaded",
                              "Provider Staff has been unloaded",
                          }));
}

TEST_F(AssetDevelopmentTest, TheDebugPagesShowLoadersAndFindSpritesOnce) {
  const SpritePtr gem = MakeSprite("gem");
  MakeLoader("Game", {MakeProvider("Tenants", {{MakeSprite("t1"), "tenant", "1"}}),
                      MakeProvider("Icons", {{gem, "icon", "gem"}, {MakeSprite("gold"), "icon", "gold"}})});
  MakeLoader("Shop", {MakeProvider("Banners", {{MakeSprite("b1"), "banner", "1"}})});
  QVR::Asset().Init();
  // The repeated Init must add no rows: the exact caption lists below would otherwise show
  // duplicates.
  QVR::Asset().Init();
  EXPECT_EQ(Captions(AssetDebug::LOADER_TAB),
            (std::vector<std::string>{"Asset Loaded", "Preview Providers", "Registered AssetType"}));
  EXPECT_EQ(Captions(AssetDebug::FINDER_TAB), (std::vector<std::string>{"Pick AssetType", "Image", "Input Asset ID",
                                                                        "Loader source", "Provider source", "Find"}));

  EXPECT_EQ(Options(AssetDebug::LOADER_TAB, "Asset Loaded"), (std::vector<std::string>{"Game", "Shop"}));
  // No loader has been chosen yet, so the providers listed are those of index 0, Game.
  EXPECT_EQ(Options(AssetDebug::LOADER_TAB, "Preview Providers"), (std::vector<std::string>{"Tenants", "Icons"}));
  // Index 1 is Icons. Its two sprites share one type, so the type list holds a single entry.
  Choose(AssetDebug::LOADER_TAB, "Preview Providers", 1);
  EXPECT_EQ(Options(AssetDebug::LOADER_TAB, "Registered AssetType"), std::vector<std::string>{"icon"});
  // Shop has one provider, so the index 1 kept from Icons lies outside its list.
  Choose(AssetDebug::LOADER_TAB, "Asset Loaded", 1);
  EXPECT_EQ(Options(AssetDebug::LOADER_TAB, "Registered AssetType"), std::vector<std::string>{"banner"})
      << "a provider index past the new loader's list goes back to the first";

  // The finder is not bound to the loader chosen on the other page: it offers the types of both
  // loaders, in registration order.
  EXPECT_EQ(Options(AssetDebug::FINDER_TAB, "Pick AssetType"), (std::vector<std::string>{"tenant", "icon", "banner"}));
  // The bindings are copies, but their callbacks work on the page's current state, so the same
  // getters are read again after each search.
  const auto image = std::get<DebugImageViewerBinding>(Row(AssetDebug::FINDER_TAB, "Image").binding);
  const auto input = std::get<DebugInputBinding>(Row(AssetDebug::FINDER_TAB, "Input Asset ID").binding);
  const auto loader = std::get<DebugInspectorBinding>(Row(AssetDebug::FINDER_TAB, "Loader source").binding);
  const auto provider = std::get<DebugInspectorBinding>(Row(AssetDebug::FINDER_TAB, "Provider source").binding);
  const auto find = std::get<DebugButtonBinding>(Row(AssetDebug::FINDER_TAB, "Find").binding);
  EXPECT_EQ(loader.valueGetter(), "nil");
  EXPECT_EQ(image.valueGetter(), nullptr);

  // Index 1 is icon in the list tenant, icon, banner. Type and id are only inputs; the results are
  // read after Find has run.
  Choose(AssetDebug::FINDER_TAB, "Pick AssetType", 1);
  input.valueSetter("gem");
  find.onClick();
  EXPECT_EQ(loader.valueGetter(), "Game");
  EXPECT_EQ(provider.valueGetter(), "Icons");
  EXPECT_EQ(image.valueGetter(), gem.get());

  // A failed search must clear all three results, or the page would go on showing gem for the id
  // ruby.
  input.valueSetter("ruby");
  find.onClick();
  EXPECT_EQ(loader.valueGetter(), "nil");
  EXPECT_EQ(provider.valueGetter(), "nil");
  EXPECT_EQ(image.valueGetter(), nullptr);
}

}  // namespace
