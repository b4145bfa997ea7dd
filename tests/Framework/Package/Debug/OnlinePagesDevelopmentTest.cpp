// The debug tabs of the online-service packages in a Development build: each package's Init lays
// out its rows, which read the live package, and the rows bound to setters change it.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Core/Screen.h"
#include "Engine/Device/DeviceBridge.h"
#include "Framework/Package/Account/AccountDebug.h"
#include "Framework/Package/Account/AccountManager.h"
#include "Framework/Package/CloudSave/CloudSaveDebug.h"
#include "Framework/Package/CloudSave/CloudSaveManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Debug/DebugManager.h"
#include "Framework/Package/News/NewsDebug.h"
#include "Framework/Package/News/NewsManager.h"
#include "Framework/Package/Notification/INotificationHandler.h"
#include "Framework/Package/Notification/NotificationDebug.h"
#include "Framework/Package/Notification/NotificationManager.h"
#include "Framework/Package/RemoteData/RemoteDataDebug.h"
#include "Framework/Package/RemoteData/RemoteDataManager.h"
#include "Framework/Package/Share/ShareDebug.h"
#include "Framework/Package/Share/ShareManager.h"
#include "Framework/Package/Storage/StorageDebug.h"
#include "Framework/Package/Storage/StorageManager.h"
#include "tests/Framework/Integrator/OnlineFixture.h"
#include "tests/Framework/Package/Debug/DebugRows.h"

namespace {

using namespace Halvex::Framework;
using Core::QVR;
using Testing::Kind;
using Testing::Row;
using Data = std::map<std::string, std::string>;

// Works the debug tabs of the storage, cloud save, remote data, account, share, news and
// notification packages through their rows' callbacks and checks what comes out at the other end.
// Shares and local notifications are read from the calls the device bridge records, and push data
// from a handler that keeps a copy of each map it is given. The bridge and the application are
// reset before each test, so the records start empty. Storage transfers and account requests
// answer later, so those tests step time between pressing a row and reading the result.
class RecordingPushHandler : public Notification::INotificationHandler {
 public:
  std::vector<Data> received;
  void ProcessPushNotificationData(const Data& data) override { received.push_back(data); }
};

class OnlinePagesDevelopmentTest : public Testing::OnlineFixture {
 protected:
  // Both classes keep static records that outlast a test. The tests compare exact counts, such as
  // one share after the first press, and expect no opened URLs, so what an earlier test left would
  // break them.
  void SetUp() override {
    Engine::Application::Reset();
    Engine::DeviceBridge::Reset();
  }
};

// Layouts are compared as whole lists, so a row that is missing, added twice or out of order
// fails. The inspectors are then read before any service has answered, to fix what an untouched
// page shows.
TEST_F(OnlinePagesDevelopmentTest, EachPackageInitLaysOutItsTabOnce) {
  QVR::Storage().Init();
  // Null is passed here and to the remote data and notification packages: the tabs must be laid
  // out without a receiver.
  QVR::CloudSave().Init(nullptr);
  QVR::RemoteData().Init(nullptr);
  QVR::Account().Init();
  QVR::Share().Init();
  // The second Init must add nothing. If it registered its rows again, the share tab would hold
  // eight rows instead of the four expected below.
  QVR::Share().Init();
  QVR::News().Init();
  QVR::Notification().Init(nullptr);
  struct Case {
    std::string tab;
    std::vector<Row> rows;
  };
  // Row order matters here, because the comparison goes position by position and takes in both
  // caption and kind.
  const std::vector<Case> cases = {
      {Storage::StorageDebug::TAB,
       {{"Storage State", Kind::Inspector},
        {"Current Byte", Kind::Inspector},
        {"Total Byte", Kind::Inspector},
        {"Test Upload", Kind::Button},
        {"Test Download", Kind::Button},
        {"Test Delete", Kind::Button}}},
      {CloudSave::CloudSaveDebug::TAB,
       {{"State", Kind::Inspector},
        {"Auto Load", Kind::Button},
        {"Auto Save", Kind::Button},
        {"Last Saved", Kind::Inspector},
        {"Bind Target", Kind::Dropdown},
        {"Allow Overwrite", Kind::Inspector},
        {"Data Bound", Kind::Inspector}}},
      // "Key" and "Value" come with the first answer that has a key.
      {RemoteData::RemoteDataDebug::DATA_TAB, {{"RemoteData State", Kind::Inspector}}},
      {RemoteData::RemoteDataDebug::STATUS_TAB,
       {{"Should Update Game", Kind::Inspector}, {"New Version Available", Kind::Inspector}, {"Is Maintenance", Kind::Inspector}}},
      {Account::AccountDebug::STATE_TAB,
       {{"Vendor Name", Kind::Dropdown},
        {"Is Logged In", Kind::Inspector},
        {"Has Logged In", Kind::Inspector},
        {"Account ID", Kind::Inspector},
        {"Login", Kind::Button},
        {"Logout", Kind::Button},
        {"Get Profile", Kind::Button},
        {"Get Picture", Kind::Button}}},
      {Account::AccountDebug::PROFILE_TAB,
       {{"Id", Kind::Inspector},
        {"Name", Kind::Inspector},
        {"First Name", Kind::Inspector},
        {"Last Name", Kind::Inspector},
        {"Age", Kind::Inspector},
        {"Gender", Kind::Inspector},
        {"Email", Kind::Inspector},
        {"Picture", Kind::Inspector}}},
      {News::NewsDebug::DATA_TAB,
       {{"News", Kind::ImageViewer},
        {"Select News", Kind::Dropdown},
        {"ID", Kind::Inspector},
        {"Image Path", Kind::Inspector},
        {"URL", Kind::Inspector},
        {"Start Date", Kind::Inspector},
        {"End Date", Kind::Inspector},
        {"News Active", Kind::Inspector}}},
      {News::NewsDebug::STATUS_TAB, {{"State", Kind::Inspector}, {"Is Ready", Kind::Inspector}, {"Is Active", Kind::Inspector}}},
      {Notification::NotificationDebug::LOCAL_TAB,
       {{"Is Enabled", Kind::Toggle},
        {"Set ID", Kind::Input},
        {"Title", Kind::Input},
        {"Message", Kind::Input},
        {"Delay", Kind::Input},
        {"Schedule Local Notif", Kind::Button},
        {"Cancel All", Kind::Button},
        {"Clear All", Kind::Button}}},
      {Notification::NotificationDebug::PUSH_TAB,
       {{"Push Data Index", Kind::Dropdown}, {"Key", Kind::Input}, {"Value", Kind::Input}, {"Test Push Notif", Kind::Button}}},
      {Share::ShareDebug::TAB,
       {{"Share Text", Kind::Button},
        {"Share Image", Kind::Button},
        {"Share Image & Text", Kind::Button},
        {"Share Count", Kind::Inspector}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Testing::DebugLayout(c.tab), c.rows) << c.tab;
  EXPECT_EQ(Testing::DebugInspect(Share::ShareDebug::TAB, "Share Count"), "0");
  EXPECT_EQ(Testing::DebugInspect(Account::AccountDebug::STATE_TAB, "Is Logged In"), "False");
  EXPECT_EQ(Testing::DebugInspect(CloudSave::CloudSaveDebug::TAB, "Last Saved"), "Not Saved");
  // Before any header: empty rows, no picture, nothing to pick.
  EXPECT_EQ(Testing::DebugInspect(News::NewsDebug::DATA_TAB, "ID"), "");
  EXPECT_EQ(Testing::DebugInspect(News::NewsDebug::DATA_TAB, "Start Date"), "");
  // The image viewer's getter must answer with null while there is no picture, so whatever draws
  // the row has to accept null.
  EXPECT_EQ(Testing::DebugBinding<Debug::DebugImageViewerBinding>(News::NewsDebug::DATA_TAB, "News").valueGetter(), nullptr);
  EXPECT_TRUE(Testing::DebugOptions(News::NewsDebug::DATA_TAB, "Select News").empty());
}

// Presses the three share buttons in turn and checks the newest record after each one, so the
// share count runs on across the cases.
TEST_F(OnlinePagesDevelopmentTest, ShareRowsShareTheTextAndTheScreenAndCountEachShare) {
  // The screen size is static state shared with other tests, so it is kept here and put back at
  // the end.
  const int width = Engine::Screen::Width(), height = Engine::Screen::Height();
  Engine::Screen::SetSize(90, 160);
  QVR::Share().Init();
  struct Case {
    const char* press;
    const char* text;
    bool image;
  };
  // The image flag tells whether a picture path must come with the share. An image shared alone
  // carries an empty text, not a missing one.
  const std::vector<Case> cases = {
      {"Share Text", "Hello World", false},
      {"Share Image", "", true},
      {"Share Image & Text", "My Screenshoot", true},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    Testing::DebugPress(Share::ShareDebug::TAB, c.press);
    // This is an ASSERT because the next line calls back(), which is undefined on an empty list.
    // The count is i + 1 since records pile up: the second press must leave two.
    ASSERT_EQ(Engine::DeviceBridge::Calls().shares.size(), i + 1) << c.press;
    const Engine::ShareRecord& share = Engine::DeviceBridge::Calls().shares.back();
    EXPECT_EQ(share.intent.text, c.text) << c.press;
    // Only the presence of a path is checked, not the picture behind it.
    EXPECT_EQ(share.intent.imagePath.has_value(), c.image) << c.press;
    EXPECT_EQ(Testing::DebugInspect(Share::ShareDebug::TAB, "Share Count"), std::to_string(i + 1)) << c.press;
  }
  Engine::Screen::SetSize(width, height);
}

// Covers the local tab first, then the push tab. The fields typed at the start are the ones the
// schedule button sends later, so the order of the steps matters.
TEST_F(OnlinePagesDevelopmentTest, NotificationRowsScheduleTheEditedFieldsAndSendTheFilledPushSlots) {
  // The package is given a pointer to this local object, so it has to stay alive through the push
  // press below.
  RecordingPushHandler handler;
  QVR::Notification().Init(&handler);
  const std::string local = Notification::NotificationDebug::LOCAL_TAB;
  const std::string push = Notification::NotificationDebug::PUSH_TAB;
  // The input type does not filter what the test types: DebugType hands raw text straight to the
  // setter, so the setter itself has to refuse text such as "3x".
  EXPECT_EQ(Testing::DebugBinding<Debug::DebugInputBinding>(local, "Set ID").inputType, Debug::DebugInputType::IntegerNumber);
  struct Edit {
    const char* caption;
    const char* typed;
    const char* shown;
  };
  // Numbers that are no whole 32-bit number, and a negative delay, keep the field's last value.
  const std::vector<Edit> edits = {
      {"Set ID", "7", "7"},         {"Set ID", "", "7"},           {"Set ID", "9999999999", "7"},
      {"Set ID", "3x", "7"},        {"Title", "Sewa", "Sewa"},     {"Message", "Kamar siap", "Kamar siap"},
      {"Delay", "-5", "60"},        {"Delay", "120", "120"},
  };
  for (const Edit& edit : edits) {
    Testing::DebugType(local, edit.caption, edit.typed);
    // The binding is fetched again as a copy, but its getter shares the page's state, so it sees
    // the text just typed.
    EXPECT_EQ(Testing::DebugBinding<Debug::DebugInputBinding>(local, edit.caption).valueGetter(), edit.shown)
        << edit.caption << " after \"" << edit.typed << '"';
  }
  Testing::DebugPress(local, "Schedule Local Notif");
  // Switching off blocks new schedules only. The cancel and clear presses below must still reach
  // the device.
  Testing::DebugSwitch(local, "Is Enabled", false);
  EXPECT_FALSE(QVR::Notification().IsLocalNotificationEnabled());
  Testing::DebugPress(local, "Schedule Local Notif");  // switched off: not scheduled
  Testing::DebugPress(local, "Cancel All");
  Testing::DebugPress(local, "Clear All");
  // Each record becomes one line of text, so a single comparison checks the kind, order, content
  // and number of the requests.
  std::vector<std::string> requests;
  for (const Engine::NotificationRecord& r : Engine::DeviceBridge::Calls().notifications) {
    switch (r.request) {
      case Engine::NotificationRequest::Schedule:
        requests.push_back("schedule " + std::to_string(r.intent.id) + " " + std::to_string(r.intent.delaySeconds) + "s " +
                           r.intent.title + " / " + r.intent.message);
        break;
      // Cancelling goes by id, so "Cancel All" shows up as one record for the single notification
      // that was scheduled.
      case Engine::NotificationRequest::CancelPending: requests.push_back("cancel " + std::to_string(r.intent.id)); break;
      case Engine::NotificationRequest::ClearDisplayed: requests.push_back("clear"); break;
    }
  }
  // Three entries for four presses: the schedule made while switched off leaves no record.
  EXPECT_EQ(requests, (std::vector<std::string>{"schedule 7 120s Sewa / Kamar siap", "cancel 7", "clear"}));

  // Slot 2 is whole; slot 4 has a key and no value and is left out.
  struct Slot {
    // Counts from zero, so index 1 is the second slot and index 3 the fourth.
    int index;
    const char* key;
    const char* value;
  };
  for (const Slot& slot : {Slot{1, "gem", "5"}, Slot{3, "openURL", ""}}) {
    // The slot has to be chosen before typing, because "Key" and "Value" write into whichever slot
    // is current.
    Testing::DebugChoose(push, "Push Data Index", slot.index);
    Testing::DebugType(push, "Key", slot.key);
    Testing::DebugType(push, "Value", slot.value);
  }
  // Going back after the fourth slot was edited shows that each slot keeps its own text.
  Testing::DebugChoose(push, "Push Data Index", 1);
  EXPECT_EQ(Testing::DebugBinding<Debug::DebugInputBinding>(push, "Key").valueGetter(), "gem") << "the slot's own text";
  Testing::DebugPress(push, "Test Push Notif");
  // One press gives one call with one pair. The key with the empty value must not appear, not even
  // as an empty entry.
  EXPECT_EQ(handler.received, (std::vector<Data>{{{"gem", "5"}}}));
  EXPECT_TRUE(Engine::Application::OpenedURLs().empty());
}

// Follows one file through upload, a check that it is there, deletion and a check that it is gone.
// The presence checks use the package's own download call, since the rows show only state and byte
// counts.
TEST_F(OnlinePagesDevelopmentTest, StorageRowsShowTheLastTransfersBytesAndDeleteTheTestFile) {
  // The settings choose the simulated store, and they are written before Init.
  WriteSettings("Storage/StorageConfig", R"({"useSimulatedStore":true,"readyTimeout":3})");
  QVR::Storage().Init();
  // The transfers below need a store that is ready, so the test stops here if it never becomes so.
  ASSERT_TRUE(StepUntil([] { return QVR::Storage().IsInitializedAndReady(); }));
  const std::string tab = Storage::StorageDebug::TAB;
  EXPECT_EQ(Testing::DebugInspect(tab, "Current Byte"), "0");
  EXPECT_EQ(Testing::DebugInspect(tab, "Total Byte"), "0");
  Testing::DebugPress(tab, "Test Upload");
  // The simulated store reports one step as it starts a transfer: 0 of 1.
  ASSERT_TRUE(StepUntil([&] { return Testing::DebugInspect(tab, "Total Byte") == "1"; }));
  EXPECT_EQ(Testing::DebugInspect(tab, "Current Byte"), "0");
  bool found = false;
  // Only the success callback is given. If the upload left no file, the flag stays false and the
  // wait below fails.
  QVR::Storage().DownloadByte(Storage::StorageDebug::TESTDATAPATH, [&](const auto&, const auto&) { found = true; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return found; }));
  Testing::DebugPress(tab, "Test Delete");
  bool missing = false;
  // The delete row offers the test no callback to wait on, so a few frames are stepped to let the
  // deletion finish before the file is asked for again.
  StepFrames(5);
  // The callbacks are the other way round from the first download: here the failure is the
  // expected answer.
  QVR::Storage().DownloadByte(Storage::StorageDebug::TESTDATAPATH, nullptr, [&](const auto&) { missing = true; });
  EXPECT_TRUE(StepUntil([&] { return missing; })) << "deleted";
}

// Uses a page of its own instead of the package's, so that answers can be handed to ShowData
// directly, with no service behind them.
TEST_F(OnlinePagesDevelopmentTest, RemoteDataKeysArriveOnceAndALaterAnswerReplacesWhatTheyShow) {
  Debug::DebugManager& debug = QVR::Debug();
  RemoteData::RemoteDataDebug page;
  // Init registers the state row, which therefore comes before "Key" and "Value" in each list
  // below.
  page.Init();
  const std::string tab = RemoteData::RemoteDataDebug::DATA_TAB;
  // A default item holds no keys, and such an answer must not bring the two rows in.
  page.ShowData(RemoteData::RemoteDataItem());
  EXPECT_EQ(Testing::DebugCaptions(tab), (std::vector<std::string>{"RemoteData State"})) << "no key, no rows";
  page.ShowData(RemoteData::RemoteDataItem(Data{{"GameStatusConfig", "{}"}, {"ShopBanner", "on"}}));
  EXPECT_EQ(Testing::DebugCaptions(tab), (std::vector<std::string>{"RemoteData State", "Key", "Value"}));
  // The options follow the order of std::map, which sorts its keys, so "GameStatusConfig" is index
  // 0 whatever the order of the answer. With no pick made, "Value" shows that first key's text.
  EXPECT_EQ(Testing::DebugOptions(tab, "Key"), (std::vector<std::string>{"GameStatusConfig", "ShopBanner"}));
  EXPECT_EQ(Testing::DebugInspect(tab, "Value"), "{}");
  Testing::DebugChoose(tab, "Key", 1);
  EXPECT_EQ(Testing::DebugInspect(tab, "Value"), "on");
  // The late answer after a time-out: one key fewer, same rows.
  page.ShowData(RemoteData::RemoteDataItem(Data{{"ShopBanner", "off"}}));
  // Still three captions: a second answer with keys must reuse the rows, not register another
  // pair.
  EXPECT_EQ(Testing::DebugCaptions(tab), (std::vector<std::string>{"RemoteData State", "Key", "Value"}));
  // The list now holds index 0 only, while the earlier pick was index 1. The value row must cope
  // with a pick that no longer exists.
  EXPECT_EQ(Testing::DebugOptions(tab, "Key"), (std::vector<std::string>{"ShopBanner"}));
  EXPECT_EQ(Testing::DebugInspect(tab, "Value"), "off") << "the choice past the new keys starts over";
  (void)debug;
}

// Each account press is answered later, so time is stepped before the result is read. The profile
// part picks another vendor while the request is still running, to show where the answer is kept.
TEST_F(OnlinePagesDevelopmentTest, AccountRowsLogInThePickedVendorAndFileAProfileUnderTheVendorThatAnswered) {
  QVR::Account().Init();
  const std::string state = Account::AccountDebug::STATE_TAB;
  const std::string profile = Account::AccountDebug::PROFILE_TAB;
  Testing::DebugChoose(state, "Vendor Name", 2);  // the simulated store account
  Testing::DebugPress(state, "Login");
  // The step of 1.1 seconds gives the simulated account time to answer. The profile and logout
  // requests below get the same.
  StepSeconds(1.1);
  EXPECT_EQ(Testing::DebugInspect(state, "Is Logged In"), "True");
  EXPECT_EQ(Testing::DebugInspect(state, "Account ID"), "test_id");
  EXPECT_EQ(Testing::DebugInspect(profile, "Name"), "") << "no profile asked for yet";
  Testing::DebugPress(state, "Get Profile");
  // The request was made for vendor 2. Filing the answer under the vendor picked when it arrives
  // would put that profile on vendor 0's page.
  Testing::DebugChoose(state, "Vendor Name", 0);  // picked away before the answer
  StepSeconds(1.1);
  EXPECT_EQ(Testing::DebugInspect(profile, "Id"), "");
  // No second request is made, so the fields below can only come from the answer kept for vendor
  // 2.
  Testing::DebugChoose(state, "Vendor Name", 2);
  struct Field {
    const char* caption;
    const char* text;
  };
  // "Picture" stays empty because this test never presses "Get Picture", and the profile answer
  // alone does not fill it.
  const std::vector<Field> fields = {{"Id", "test_id"},           {"Name", "test_name"},       {"First Name", "test_firstname"},
                                     {"Last Name", "test_lastname"}, {"Age", "test_age"},        {"Gender", "test_gender"},
                                     {"Email", "test_email"},       {"Picture", ""}};
  for (const Field& field : fields) EXPECT_EQ(Testing::DebugInspect(profile, field.caption), field.text) << field.caption;
  // Vendor 2 is picked again by now, so the logout goes to the account that logged in.
  Testing::DebugPress(state, "Logout");
  StepSeconds(1.1);
  EXPECT_EQ(Testing::DebugInspect(state, "Is Logged In"), "False");
}

}  // namespace
