// The debug tabs of the advertisement, analytics and purchasing packages in a Development build:
// the rows each Init lays out, and the pickers and switches acting on the live packages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Framework/Package/Advertisement/AdvertisementDebug.h"
#include "Framework/Package/Advertisement/AdvertisementManager.h"
#include "Framework/Package/Advertisement/Config/AdvertisementConfig.h"
#include "Framework/Package/Advertisement/Implementor/FakeAdImplementor.h"
#include "Framework/Package/Analytic/AnalyticDebug.h"
#include "Framework/Package/Analytic/AnalyticManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Debug/DebugManager.h"
#include "Framework/Package/Purchasing/Config/PurchasingConfig.h"
#include "Framework/Package/Purchasing/PurchasingDebug.h"
#include "tests/Framework/Package/Debug/DebugRows.h"
#include "tests/Framework/Package/Purchasing/PurchasingTestBase.h"

namespace {

using namespace Halvex::Framework;
using Core::QVR;
using Testing::Kind;
using Testing::Row;

// Starts the advertisement, analytics and purchasing packages and checks their debug tabs through
// the registered rows: the captions and kinds in order, the options of the pickers, and the text
// the inspectors return. Rows are then worked through their own callbacks, and the effect is read
// back from another row, from the manager or from the package's settings. Settings, products and
// store listings are written before the Init that uses them. Purchasing also needs frames stepped
// after Init before its rows show a store that is ready.
class MonetisationPagesDevelopmentTest : public Testing::PurchasingTestBase {
 protected:
  // Leaves purchasing ready with two items whose titles and prices differ, so a test can tell from
  // the rows which one is picked. Pack 1 is index 0 and pack 2 is index 1, in the order written
  // here.
  void InitTwoPacks() {
    WriteProducts({"com.halvex.pyrel.pack1", "com.halvex.pyrel.pack2"});
    // The last argument is the price in millionths: 15'000'000'000 comes back in the "Price Value"
    // row as 15000, and 29'500'500'000 as 29500.5. The formatted text is passed separately and is
    // shown unchanged in "Price String".
    ListInStore("com.halvex.pyrel.pack1", "Rp 15.000", 15'000'000'000);
    ListInStore("com.halvex.pyrel.pack2", "Rp 29.500,50", 29'500'500'000);
    Purchasing().Init(handler_);
    // Start-up goes on after Init returns. With these four frames stepped, the state row reads
    // "ReadyToPurchase".
    StepFrames(4);
  }
};

// Compares whole tabs rather than looking for single rows, so a missing, extra, renamed or
// reordered row fails, as does a row whose control has changed kind.
TEST_F(MonetisationPagesDevelopmentTest, EachPackageInitLaysOutItsTabs) {
  InitTwoPacks();
  QVR::Analytic().Init();
  QVR::Advertisement().Init();
  using Advertisement::AdvertisementDebug;
  using Purchasing::PurchasingDebug;
  struct Case {
    std::string tab;
    std::vector<Row> rows;
  };
  // Captions are unique only within a tab: "Set Ad Type" and "Simulation Mode" each stand in two
  // of these tabs, which is why the row helpers take both the tab and the caption.
  const std::vector<Case> cases = {
      {AdvertisementDebug::STATE_TAB,
       {{"Is Ad Removed", Kind::Toggle},
        {"Set Ad Type", Kind::Dropdown},
        {"Is Enabled", Kind::Inspector},
        {"Is Available", Kind::Inspector},
        {"Request Ad", Kind::Button},
        {"Show Ad", Kind::Button},
        {"Hide Ad", Kind::Button}}},
      {AdvertisementDebug::MODE_TAB, {{"Advertisement Mode", Kind::Dropdown}, {"Simulation Mode", Kind::Dropdown}}},
      {AdvertisementDebug::CONFIG_TAB,
       {{"Vendor Name", Kind::Inspector},
        {"Set Ad Type", Kind::Dropdown},
        {"Auto Request", Kind::Toggle},
        {"Auto Reload", Kind::Toggle}}},
      {AdvertisementDebug::PROGRESS_TAB,
       {{"Banner Ad Shown", Kind::Inspector}, {"Interstitial Ad Shown", Kind::Inspector}, {"Video Ad Watched", Kind::Inspector}}},
      {Analytic::AnalyticDebug::CONFIG_TAB,
       {{"Vendor Name", Kind::Dropdown}, {"Enable Initialize", Kind::Inspector}, {"Enable Send Event", Kind::Inspector}}},
      {Analytic::AnalyticDebug::PROGRESS_TAB,
       {{"Install Version", Kind::Inspector},
        {"Day Since Install", Kind::Inspector},
        {"Session Count", Kind::Inspector},
        {"Current Session", Kind::Inspector},
        {"Total Session", Kind::Inspector}}},
      {PurchasingDebug::STATE_TAB,
       {{"Purchasing State", Kind::Inspector},
        {"Purchasing Item", Kind::Dropdown},
        {"Purchase", Kind::Button},
        {"Type", Kind::Inspector},
        {"Title", Kind::Inspector},
        {"Description", Kind::Inspector},
        {"Currency", Kind::Inspector},
        {"Price String", Kind::Inspector},
        {"Price Value", Kind::Inspector},
        {"Transaction ID", Kind::Inspector},
        {"Receipt", Kind::Inspector}}},
      {PurchasingDebug::MODE_TAB, {{"Purchasing Mode", Kind::Dropdown}, {"Simulation Mode", Kind::Dropdown}}},
      {PurchasingDebug::PROGRESS_TAB, {{"Purchase Count", Kind::Inspector}}},
  };
  // An EXPECT lets the loop go on after a mismatch, so one run reports each tab that differs, with
  // the tab's name in the message.
  for (const Case& c : cases) EXPECT_EQ(Testing::DebugLayout(c.tab), c.rows) << c.tab;
  struct Options {
    std::string tab;
    const char* caption;
    std::vector<std::string> options;
  };
  // The order of the options is part of the contract, because a dropdown's setter receives an
  // index. In the tests below, 2 in "Set Ad Type" means VideoRewarded and 1 in a mode picker means
  // Simulation.
  const std::vector<Options> pickers = {
      {AdvertisementDebug::STATE_TAB, "Set Ad Type", {"Banner", "Interstitial", "VideoRewarded"}},
      {AdvertisementDebug::MODE_TAB, "Advertisement Mode", {"Ad Vendor", "Simulation"}},
      {AdvertisementDebug::MODE_TAB, "Simulation Mode", {"AlwaysSuccess", "AlwaysClicked", "AlwaysFail", "NoInternet"}},
      {Analytic::AnalyticDebug::CONFIG_TAB,
       "Vendor Name",
       {"Adjust", "Appsflyer", "Drelk", "Facebook", "Firebase", "GameAnalytic", "Engine"}},
      {PurchasingDebug::STATE_TAB, "Purchasing Item", {"com.halvex.pyrel.pack1", "com.halvex.pyrel.pack2"}},
      {PurchasingDebug::MODE_TAB, "Purchasing Mode", {"Purchasing Vendor", "Simulation"}},
      {PurchasingDebug::MODE_TAB, "Simulation Mode", {"AlwaysSuccess", "AlwaysFail", "AlwaysPending"}},
  };
  for (const Options& picker : pickers) {
    EXPECT_EQ(Testing::DebugOptions(picker.tab, picker.caption), picker.options) << picker.tab << " " << picker.caption;
  }
  // Inspectors return text, so counts are compared as strings. Both read zero because nothing has
  // been bought or watched yet.
  EXPECT_EQ(Testing::DebugInspect(PurchasingDebug::PROGRESS_TAB, "Purchase Count"), "0");
  EXPECT_EQ(Testing::DebugInspect(AdvertisementDebug::PROGRESS_TAB, "Video Ad Watched"), "0");
  EXPECT_EQ(Testing::DebugInspect(AdvertisementDebug::CONFIG_TAB, "Vendor Name"), "Admob");
}

// The steps build on each other: the ad type picked first stays selected through the mode switch,
// the request and the availability checks.
TEST_F(MonetisationPagesDevelopmentTest, TheAdRowsSwitchToTheSimulatedAdapterAndChangeTheSettingsInMemory) {
  using Advertisement::AdvertisementDebug;
  using Advertisement::Config::AdvertisementConfig;
  Advertisement::AdvertisementManager& ads = QVR::Advertisement();
  ads.Init();
  const std::string state = AdvertisementDebug::STATE_TAB;
  // Picks VideoRewarded on the state tab. The next check reads the config tab's picker, which must
  // report the same index.
  Testing::DebugChoose(state, "Set Ad Type", 2);
  EXPECT_EQ(Testing::DebugBinding<Debug::DebugDropdownBinding>(AdvertisementDebug::CONFIG_TAB, "Set Ad Type").valueGetter(), 2)
      << "one selection behind both pickers";
  EXPECT_EQ(Testing::DebugInspect(state, "Is Enabled"), "True");
  EXPECT_EQ(Testing::DebugInspect(state, "Is Available"), "False") << "the network has loaded no video";

  // Index 1 is "Simulation". The choice has to land in the static simulation settings as well as
  // in the picker's own getter.
  Testing::DebugChoose(AdvertisementDebug::MODE_TAB, "Advertisement Mode", 1);
  EXPECT_TRUE(AdvertisementConfig::simulation.enableSimulation);
  EXPECT_EQ(Testing::DebugBinding<Debug::DebugDropdownBinding>(AdvertisementDebug::MODE_TAB, "Advertisement Mode").valueGetter(),
            1);
  // The request comes after the mode switch, so it goes to the simulated adapter, still for the
  // rewarded video picked above.
  Testing::DebugPress(state, "Request Ad");
  // The extra tenth of a second carries the clock past the load time, so the load has finished
  // when "Is Available" is read.
  StepSeconds(Advertisement::Implementor::FakeAdImplementor::LOAD_SECONDS + 0.1);
  EXPECT_EQ(Testing::DebugInspect(state, "Is Available"), "True") << "the simulated adapter's video";

  Testing::DebugChoose(AdvertisementDebug::MODE_TAB, "Simulation Mode", 2);
  EXPECT_EQ(AdvertisementConfig::simulation.simulationMode, Advertisement::Config::SimulationMode::AlwaysFail);
  // Both switches are turned off through the toggles' setters, the same callbacks the panel would
  // use.
  for (const char* caption : {"Auto Request", "Auto Reload"}) Testing::DebugSwitch(AdvertisementDebug::CONFIG_TAB, caption, false);
  EXPECT_FALSE(ads.EditableConfig()->general.enableAutoRequestAd);
  EXPECT_FALSE(ads.EditableConfig()->general.enableAutoReloadAd);
  // Reading the shared instance as well as the manager's editable config shows that the switch did
  // not change a private copy.
  EXPECT_FALSE(AdvertisementConfig::Instance()->general.enableAutoReloadAd) << "the settings asset itself, in memory";

  Testing::DebugSwitch(state, "Is Ad Removed", true);
  EXPECT_TRUE(ads.IsAdRemoved());
  EXPECT_EQ(Testing::DebugBinding<Debug::DebugToggleBinding>(state, "Is Ad Removed").valueGetter(), true);
}

// The two environments hold opposite values, so a page that read the sandbox block would show True
// and False where False and True are expected. The settings are written before Init.
TEST_F(MonetisationPagesDevelopmentTest, TheAnalyticsPickerShowsTheChosenVendorsBlockOfTheBuildEnvironment) {
  // Production is the build's environment; the sandbox block says the opposite.
  WriteSettings("Analytic/AnalyticConfig",
                R"({"drelkAnalytic": {"sandbox": {"enableInitialize": true, "enableSendEvent": false},)"
                R"( "production": {"enableInitialize": false, "enableSendEvent": true}}})");
  QVR::Analytic().Init();
  const std::string tab = Analytic::AnalyticDebug::CONFIG_TAB;
  struct Pick {
    int index;
    const char* initialize;
    const char* send;
  };
  // Index 2 is Drelk, whose production block gives False and True. Index 0 is Adjust, which the
  // written settings leave out, and it shows True for both. The second pick also proves that the
  // inspectors follow the picker after Init.
  for (const Pick& pick : {Pick{2, "False", "True"}, Pick{0, "True", "True"}}) {
    Testing::DebugChoose(tab, "Vendor Name", pick.index);
    EXPECT_EQ(Testing::DebugInspect(tab, "Enable Initialize"), pick.initialize) << pick.index;
    EXPECT_EQ(Testing::DebugInspect(tab, "Enable Send Event"), pick.send) << pick.index;
  }
}

// Reads the same rows before and after a pick, then switches the store under the page. The mode
// switch comes last because it takes the state row away from the store that is ready.
TEST_F(MonetisationPagesDevelopmentTest, ThePurchasingPickerShowsThePickedItemAndTheModeSwitchesTheStore) {
  InitTwoPacks();
  const std::string tab = Purchasing::PurchasingDebug::STATE_TAB;
  struct Reading {
    const char* caption;
    const char* first;
    const char* second;
  };
  // Type and currency are the same for both packs, so the title, description and price rows are
  // the ones that prove the pick changed. The transaction row stays empty because nothing has been
  // bought.
  const std::vector<Reading> readings = {
      {"Type", "Consumable", "Consumable"},
      {"Title", "Title of com.halvex.pyrel.pack1", "Title of com.halvex.pyrel.pack2"},
      {"Description", "About com.halvex.pyrel.pack1", "About com.halvex.pyrel.pack2"},
      {"Currency", "IDR", "IDR"},
      {"Price String", "Rp 15.000", "Rp 29.500,50"},
      {"Price Value", "15000", "29500.5"},
      {"Transaction ID", "", ""},
  };
  // No pick has been made yet, so this also checks that the selection starts at the first item.
  for (const Reading& reading : readings) EXPECT_EQ(Testing::DebugInspect(tab, reading.caption), reading.first) << reading.caption;
  Testing::DebugChoose(tab, "Purchasing Item", 1);
  for (const Reading& reading : readings) EXPECT_EQ(Testing::DebugInspect(tab, reading.caption), reading.second) << reading.caption;
  Testing::DebugChoose(tab, "Purchasing Item", 5);  // past the list: the pick stays
  EXPECT_EQ(Testing::DebugInspect(tab, "Title"), "Title of com.halvex.pyrel.pack2");
  EXPECT_EQ(Testing::DebugInspect(tab, "Purchasing State"), "ReadyToPurchase");

  // The state row reads whichever store is in use, so it falls from "ReadyToPurchase" to
  // "Initializing" at the switch.
  Testing::DebugChoose(Purchasing::PurchasingDebug::MODE_TAB, "Purchasing Mode", 1);
  EXPECT_TRUE(Purchasing::Config::PurchasingConfig::simulation.enableSimulation);
  EXPECT_EQ(Testing::DebugInspect(tab, "Purchasing State"), "Initializing") << "the simulated store was never started";
  // Index 2 is "AlwaysPending", the last of the three purchasing modes.
  Testing::DebugChoose(Purchasing::PurchasingDebug::MODE_TAB, "Simulation Mode", 2);
  EXPECT_EQ(Purchasing::Config::PurchasingConfig::simulation.simulationMode,
            Purchasing::Config::SimulationMode::AlwaysPending);
}

// An empty product list is the edge case for rows that look up the picked item: the selection has
// no item to point at, yet the rows must still return text.
TEST_F(MonetisationPagesDevelopmentTest, WithoutItemsThePickerIsEmptyAndTheItemRowsShowNothing) {
  WriteProducts({});
  Purchasing().Init(handler_);
  StepFrames(4);
  const std::string tab = Purchasing::PurchasingDebug::STATE_TAB;
  EXPECT_TRUE(Testing::DebugOptions(tab, "Purchasing Item").empty());
  // Text rows fall back to an empty string, while the price, being a number, falls back to "0".
  EXPECT_EQ(Testing::DebugInspect(tab, "Title"), "");
  EXPECT_EQ(Testing::DebugInspect(tab, "Price Value"), "0");
  Testing::DebugPress(tab, "Purchase");  // nothing to buy, nothing fails
  // The press must not reach the handler as a failed purchase either.
  EXPECT_TRUE(handler_.failed.empty());
}

}  // namespace
