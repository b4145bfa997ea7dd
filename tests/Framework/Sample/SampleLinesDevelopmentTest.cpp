// Each sample of the host run once through its tab: the lines it writes for every press, in
// order, against the packages' stand-ins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/Framework/Sample/SampleHostFixture.h"

namespace {

// Adds nothing to the host fixture; deriving from it only gives this suite its own name in the
// test report.
class SampleLinesDevelopmentTest : public Testing::SampleHostFixture {};

// All rows run against one launched host, so each press starts from what the earlier ones left
// behind. The test walks the table, opens a row's tab, presses its button and waits for the
// expected lines. A failing row doesn't end the walk.
TEST_F(SampleLinesDevelopmentTest, EachSampleWritesItsLinesForEachPress) {
  // The purchasing sample's own products, listed by the simulated store.
  WriteSettings("Purchasing/PurchasingConfig",
                R"({"data": {"android": {"items": [{"iapID": "test_consumable_1", "type": 0}]}}})");
  // The listing's id has to equal the iapID in the settings written above; both are in place
  // before the host launches.
  Sdk::Store::StoreSimulator::SetListing("test_consumable_1", {"Gold", "100 gold", "Rp 1.000", "IDR", 1'000'000'000});
  LaunchHost();
  // One news item with its picture.
  Store("News/news_data.json", Bytes(R"({"items":[{"id":"1","imagePath":"promo.png","description":"Promo"}]})"));
  // The file name matches the imagePath of the news item above, so the item and its picture belong
  // together.
  Store("News/img/promo.png", Bytes("PNG-promo"));
  // One press and the log lines it must lead to. An empty list names no line to wait for.
  struct Case {
    std::string tab;
    std::string press;
    std::vector<std::string> lines;
  };
  // The order of the rows matters: "Download Byte" succeeds because "Upload Byte" ran just before
  // it, and the deletes come after both. New rows belong where the stored state suits them.
  const std::vector<Case> cases = {
      {"Example/Storage", "Init", {}},
      {"Example/Storage", "Upload Byte", {"Upload Byte Success"}},
      {"Example/Storage", "Download Byte", {"Download Byte Success"}},
      {"Example/Storage", "Delete Byte", {"Delete Byte Success"}},
      // Nothing is stored at the image download's path.
      {"Example/Storage", "Download Image", {"Download Image Failed"}},
      {"Example/Storage", "Upload Bulk", {"Upload Byte Success", "Upload Byte Success", "Bulk Upload Success"}},
      {"Example/Storage",
       "Download Bulk",
       {"Download Byte Success", "Downloaded Data : This is Bulk Test Data #1", "Download Byte Success",
        "Downloaded Data : This is Bulk Test Data #2", "Bulk Download Success"}},
      {"Example/Storage", "Delete Bulk", {"Delete Byte Success", "Delete Byte Success", "Bulk Delete Success"}},
      {"Example/Storage", "Upload Image", {"Upload Image Success"}},
      {"Example/Storage", "Delete Image", {"Delete Byte Success"}},
      {"Example/Account", "Init", {}},
      // Nobody is logged in with the first vendor.
      {"Example/Account", "Get Account Profile", {"Halvex Get Profile Failed"}},
      {"Example/Account", "Get Account Picture", {"Halvex Get Picture Failed"}},
      {"Example/Notification", "Init", {}},
      {"Example/Notification",
       "Schedule Notification",
       {"Notification 0 scheduled in 60 s: Notif 1", "Notification 1 scheduled in 120 s: Notif 2"}},
      {"Example/Notification",
       "Clear & Reschedule",
       {"Displayed notifications cleared", "Notification 0 cancelled", "Notification 1 cancelled",
        "Notification 0 scheduled in 60 s: Notif 1", "Notification 1 scheduled in 120 s: Notif 2"}},
      {"Example/RemoteData", "Init", {"Remote Data Received.."}},
      {"Example/News",
       "Init",
       {"OnNewsDataReceived start here, it is primarily used when you want to disable autoshow feature in config"}},
      {"Example/CloudSave", "Init", {"Game is Auto Saved"}},
      {"Example/Purchasing", "Init IAP", {"IAP Initialize Success"}},
      {"Example/Purchasing", "Purchase", {"IAP Purchase Success"}},
      {"Example/Purchasing", "Force Valid", {"IAP Purchase Acknowledged - Giving IAP Item"}},
  };
  // Holds the tab last opened. GoTo walks back to the home tab and down again, so it runs only
  // when the tab changes; rows of one tab must therefore stay together.
  std::string shown;
  for (const Case& c : cases) {
    if (shown != c.tab) {
      GoTo(c.tab);
      shown = c.tab;
    }
    // Taken before the press, so that equal lines from earlier rows can't satisfy this one:
    // "Upload Byte Success" is logged by the single upload and again by the bulk one.
    const std::size_t from = log_.entries().size();
    Press(c.tab, c.press);
    // The lines may arrive some frames after the press, hence the stepping. EXPECT rather than
    // ASSERT lets the remaining rows run, and the message names the row that failed.
    EXPECT_TRUE(StepUntil([&] { return LoggedInOrder(from, c.lines); })) << c.tab << " / " << c.press;
  }
}

}  // namespace
