// What the samples of the host do beyond their lines, as the developer sees it on their tabs:
// the cloud-save record and the server copy it is offered, the purchase answered by hand, the
// rewarded video, the shares, the analytics events, and the file store's text, picture and
// progress.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Backend/SDL/OffscreenCapture.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Screen.h"
#include "Engine/Device/DeviceBridge.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Slider.h"
#include "Framework/Package/Advertisement/AdvertisementManager.h"
#include "Framework/Package/CloudSave/CloudSaveData.h"
#include "Framework/Package/CloudSave/CloudSaveManager.h"
#include "Framework/Package/Storage/StorageManager.h"
#include "Framework/Sample/Storage/StorageExample.h"
#include "Sdk/MobileBackend/Messaging.h"
#include "Sdk/MobileBackend/RemoteConfig.h"
#include "Sdk/SocialNetwork/SocialSdk.h"
#include "tests/Framework/Sample/SampleHostFixture.h"

namespace {

using Halvex::Framework::Core::QVR;

constexpr const char* kCloudTab = "Example/CloudSave";
constexpr const char* kReceivedTab = "Example/CloudSave/Received Data";
constexpr const char* kStorageTab = "Example/Storage";

// Adds the one gesture the shared fixture lacks; the parameterized fixtures below derive from it
// to get both.
class SampleBehaviourDevelopmentTest : public Testing::SampleHostFixture {
 protected:
  /// The slider as a drag leaves it: at `share` of its length.
  static void Slide(const std::string& tab, const std::string& caption, float share) {
    // A failed ASSERT leaves this helper only: the calling test is marked as failed but runs on.
    auto* slider = Widget<Engine::Slider>(tab, caption);
    ASSERT_NE(slider, nullptr) << caption;
    slider->SetNormalizedValue(share);
  }
};

// A share of 0.579 has to come out as 57; rounding to the nearest would give 58.
TEST_F(SampleBehaviourDevelopmentTest, HealthTakesTheSlidersWholePartAndThePreviewFollows) {
  LaunchHost();
  GoTo(kCloudTab);
  Slide(kCloudTab, "Health", 0.579f);
  // Unlike Press, Slide runs no frame of its own, so one is needed before the rows are read.
  StepFrame();
  EXPECT_EQ(Shown(kCloudTab, "Cloud Preview"), "Health : 57");
  // Mana has no row on this tab, so it stays at 0 while health moves.
  EXPECT_EQ(Shown(kCloudTab, "Cloud Data"), R"({"health":57,"mana":0})");
}

// One decision on a server copy: `serverData` is stored as the copy's data text, `press` is the
// caption that decides, and `dataAfter` is what the Cloud Data row must read afterwards.
struct ServerCopyCase {
  const char* name;
  const char* serverData;
  const char* press;
  const char* dataAfter;
};

class ServerCopyTest : public SampleBehaviourDevelopmentTest, public ::testing::WithParamInterface<ServerCopyCase> {};

// A copy is planted in the store before the sample starts, so that Init finds it and has to ask.
// The test then checks both sides of the offer, decides with one press, and reads which data is
// left.
TEST_P(ServerCopyTest, ACopyOnTheServerIsOfferedOnItsOwnTabUntilTakenOrOverwritten) {
  const ServerCopyCase& c = GetParam();
  LaunchHost();
  Halvex::Framework::CloudSave::CloudSaveData copy;
  // The preview is the same in each case, so even the copy whose data is not a record is offered
  // as "Health : 80".
  copy.SetData(std::string(c.serverData), std::string("Health : 80"));
  // The path carries the device's own ID, which is where a save bound to the device is looked for.
  // Store returns once the upload has finished, so the copy is there before Init is pressed.
  Store("CloudSave/Device/" + Engine::DeviceBridge::DeviceId() + ".json", Bytes(copy.Serialize()));

  GoTo(kCloudTab);
  // The local 57 differs from the server's 80, so the final data shows which side won.
  Slide(kCloudTab, "Health", 0.57f);
  Press(kCloudTab, "Init");
  // Captions gives an empty list for a tab the panel does not hold, so this waits for the tab to
  // appear.
  ASSERT_TRUE(StepUntil([] { return !Captions(kReceivedTab).empty(); }));
  EXPECT_EQ(Captions(kReceivedTab), (std::vector<std::string>{"Bind Mode", "Current Preview", "Server Preview",
                                                              "Apply Server Data", "Overwrite Server Data"}));
  GoTo(kReceivedTab);
  EXPECT_EQ(Shown(kReceivedTab, "Bind Mode"), "BindToDevice");
  EXPECT_EQ(Shown(kReceivedTab, "Current Preview"), "Health : 57");
  EXPECT_EQ(Shown(kReceivedTab, "Server Preview"), "Health : 80");

  Press(kReceivedTab, c.press);
  // Captions leaves out controls that are being destroyed, so the tab counts as gone as soon as
  // its controls are marked.
  EXPECT_TRUE(Captions(kReceivedTab).empty()) << "the tab goes once decided";
  GoTo(kCloudTab);
  // With "Applied", health goes from 57 to 80 and mana keeps its 0, although the server's text
  // does not name it.
  EXPECT_EQ(Shown(kCloudTab, "Cloud Data"), c.dataAfter);
}

// The last argument turns each case's name into the test's suffix, so names must be unique and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Copies, ServerCopyTest,
    ::testing::Values(
        // Only the fields the server's text names change.
        ServerCopyCase{"Applied", R"({"health":80})", "Apply Server Data", R"({"health":80,"mana":0})"},
        // The server's text is outside input: one that is not the record changes nothing.
        ServerCopyCase{"AppliedButNotARecord", "[1,2", "Apply Server Data", R"({"health":57,"mana":0})"},
        ServerCopyCase{"Overwritten", R"({"health":80})", "Overwrite Server Data", R"({"health":57,"mana":0})"}),
    [](const auto& info) { return std::string(info.param.name); });

// Two saves are made, one with the sample alive and one after its scene object is destroyed. The
// stored file is then read back, to show that the second save needed nothing from the sample.
TEST_F(SampleBehaviourDevelopmentTest, ASaveAfterTheSampleIsGoneStillUploadsItsLastDocument) {
  LaunchHost();
  GoTo(kCloudTab);
  Slide(kCloudTab, "Health", 0.57f);
  StepFrame();
  Press(kCloudTab, "Init");
  ASSERT_TRUE(StepUntilLogged("QVR CloudSave => Finish Save Data to Server"));

  // The package keeps its handler for the process; the scene's samples go.
  Engine::Object::Destroy(Engine::UIDriver::Find(Halvex::Framework::Core::Example::SampleHostScene::HOST_OBJECT));
  // The frames let the destruction run its course before the next save is asked for.
  StepFrames(2);
  // The same line was logged by the first save; left in the log, it would end the next wait at
  // once.
  log_.Clear();
  QVR::CloudSave().AutoSave();
  ASSERT_TRUE(StepUntilLogged("QVR CloudSave => Finish Save Data to Server"));

  // Stays empty until the download answers, which keeps "no answer yet" apart from a file without
  // content.
  std::optional<std::string> uploaded;
  // The failure callback does nothing, so a failed download shows as the wait below running out.
  QVR::Storage().DownloadByte(
      "CloudSave/Device/" + Engine::DeviceBridge::DeviceId() + ".json",
      [&](const auto&, const auto& bytes) { uploaded = std::string(bytes.begin(), bytes.end()); }, [](const auto&) {});
  ASSERT_TRUE(StepUntil([&] { return uploaded.has_value(); }));
  Halvex::Framework::CloudSave::CloudSaveData copy;
  copy.Deserialize(*uploaded);
  EXPECT_EQ(copy.CloudData(), std::optional<std::string>(R"({"health":57,"mana":0})"));
  EXPECT_EQ(copy.CloudPreview(), std::optional<std::string>("Health : 57"));
}

// One answer of the remote service and what must follow from it. `values` maps a config key to its
// raw text, and `opensStore` says whether one URL is to be opened.
struct RemoteCase {
  const char* name;
  std::map<std::string, std::string> values;
  std::vector<std::string> shown;  // Boolean, String and Integer Data
  std::vector<std::string> lines;  // in order, after "Remote Data Received.."
  const char* absent;              // a line that must not come
  bool opensStore;
};

class RemoteAnswerTest : public SampleBehaviourDevelopmentTest, public ::testing::WithParamInterface<RemoteCase> {};

TEST_P(RemoteAnswerTest, TheRemoteRecordAndTheVersionGateFollowTheAnswer) {
  const RemoteCase& c = GetParam();
  // The answer has to be set before Init is pressed, since that press starts the fetch.
  Sdk::MobileBackend::RemoteConfig::SetAnswer(c.values, 0.0f);
  LaunchHost();
  const char* tab = "Example/RemoteData";
  GoTo(tab);
  // Only the growth of this list is compared, so URLs opened earlier do not matter.
  const std::size_t urls = Engine::Application::OpenedURLs().size();
  const std::size_t from = log_.entries().size();
  Press(tab, "Init");
  ASSERT_TRUE(StepUntilLogged("Remote Data Received.."));
  // The received line comes first; these frames leave room for the lines and row changes that
  // follow it.
  StepFrames(2);
  std::vector<std::string> lines = {"Remote Data Received.."};
  // The received line heads the expected sequence. Other entries may come between, and a case
  // without lines of its own checks that one alone.
  lines.insert(lines.end(), c.lines.begin(), c.lines.end());
  EXPECT_TRUE(LoggedInOrder(from, lines));
  // This looks through the whole log, including what was written before the press.
  EXPECT_FALSE(log_.Contains(c.absent));
  EXPECT_EQ((std::vector<std::string>{Shown(tab, "Boolean Data"), Shown(tab, "String Data"), Shown(tab, "Integer Data")}),
            c.shown);
  // Exactly one more URL in the update case, and none in the others.
  EXPECT_EQ(Engine::Application::OpenedURLs().size(), urls + (c.opensStore ? 1 : 0));
}

// The two config keys are independent: the GameStatusConfig cases bring no TestConfig, so their
// rows keep the starting False, test and 10. In the partial record only the integer changes, from
// 10 to 3. The latest version 9.0.0.0.0 lies above the running 1.0.0.0.0, which is what makes an
// update due.
INSTANTIATE_TEST_SUITE_P(
    Answers, RemoteAnswerTest,
    ::testing::Values(
        RemoteCase{"TheRecordArrives",
                   {{"TestConfig", R"({"boolValue":true,"stringValue":"remote","intValue":7})"}},
                   {"True", "remote", "7"},
                   {R"(Processing Remote Data... TestConfig => {"boolValue":true,"stringValue":"remote","intValue":7})"},
                   "Game Under Maintenance",
                   false},
        // A new record from the text: what it does not name takes the record's defaults.
        RemoteCase{"APartOfTheRecord", {{"TestConfig", R"({"intValue":3})"}}, {"False", "test", "3"}, {}, "Cannot Parse", false},
        // Remote text is outside input: one that is not the record leaves it as it was.
        RemoteCase{"NotARecord", {{"TestConfig", "{\"intValue\":"}}, {"False", "test", "10"}, {}, "Update Game", false},
        // Maintenance wins over an update.
        RemoteCase{"Maintenance",
                   {{"GameStatusConfig", R"({"IsMaintenance":true,"IsForceUpdate":true,"LatestVersion":"9.0.0.0.0"})"}},
                   {"False", "test", "10"},
                   {"Game Under Maintenance"},
                   "Update Game",
                   false},
        RemoteCase{"Update",
                   {{"GameStatusConfig", R"({"IsMaintenance":false,"IsForceUpdate":true,"LatestVersion":"9.0.0.0.0"})"}},
                   {"False", "test", "10"},
                   {"Update Game. Latest Version : 9.0.0.0.0 Current version : 1.0.0.0.0"},
                   "Game Under Maintenance",
                   true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SampleBehaviourDevelopmentTest, TheChosenVendorLogsInGivesItsProfileAndIsAskedForA320Picture) {
  // The simulated SDK keeps its state in statics, so it is reset before this test's answers are
  // set.
  Sdk::SocialNetwork::SocialSdk::Reset();
  Sdk::SocialNetwork::SocialSdk::SetLoginSucceeds("1234567");
  Sdk::SocialNetwork::SocialSdk::SetProfile({{"name", "Budi"}, {"email", "budi@example.com"}});
  LaunchHost();
  const char* tab = "Example/Account";
  GoTo(tab);
  Press(tab, "Init");
  // Presses the widget named Next inside the row, not the row itself; one step brings the choice
  // to Facebook, as the login line below confirms.
  Press(tab, "Vendor Name", "Next");
  Press(tab, "Login");
  // The later steps need the account ID, so the test stops here if the login never comes.
  ASSERT_TRUE(StepUntilLogged("Facebook Login Success. Account ID : 1234567"));
  StepFrame();
  EXPECT_EQ(Shown(tab, "Is Logged In"), "True");
  EXPECT_EQ(Shown(tab, "Account ID"), "1234567");

  Press(tab, "Get Account Profile");
  EXPECT_TRUE(StepUntilLogged("Facebook Get Profile Success. Name : Budi Email : budi@example.com"));
  Press(tab, "Get Account Picture");
  // No log line is awaited for the picture; only the query sent for it matters, and three frames
  // are allowed for that.
  StepFrames(3);
  const auto& queries = Sdk::SocialNetwork::SocialSdk::GraphQueries();
  // The query is built from the logged-in ID. It is looked for anywhere in the list, since other
  // requests may be recorded there too.
  EXPECT_NE(std::find(queries.begin(), queries.end(), "/1234567/picture?width=320&height=320"), queries.end());

  Press(tab, "Logout");
  EXPECT_TRUE(StepUntilLogged("Facebook Logout Success"));
}

// The same message is delivered twice, with the sample alive and after it has gone, so the only
// difference is whether someone listens.
TEST_F(SampleBehaviourDevelopmentTest, PushDataReachesTheNotificationSampleWhileItLives) {
  LaunchHost();
  const char* tab = "Example/Notification";
  GoTo(tab);
  Press(tab, "Init");
  using Sdk::MobileBackend::Message;
  Sdk::MobileBackend::Messaging::DeliverMessage(Message{"sender", std::map<std::string, std::string>{{"gem", "1"}}});
  ASSERT_TRUE(StepUntilLogged("Receiving Push Notif"));

  // The package keeps its handler; the sample goes with its scene and hears nothing more.
  Engine::Object::Destroy(Engine::UIDriver::Find(Halvex::Framework::Core::Example::SampleHostScene::HOST_OBJECT));
  StepFrames(2);
  // Drops the line of the first message, which would otherwise fail the check at the end.
  log_.Clear();
  Sdk::MobileBackend::Messaging::DeliverMessage(Message{"sender", std::map<std::string, std::string>{{"gem", "1"}}});
  // A line that must not come cannot be waited for, so a fixed number of frames gives it the
  // chance to appear.
  StepFrames(5);
  EXPECT_FALSE(log_.Contains("Receiving Push Notif"));
}

// One answer given by hand: the control to press, the gold shown afterwards, and the log line that
// reports the decision.
struct AnswerCase {
  const char* press;
  const char* gold;
  const char* line;
};

class PurchaseAnswerTest : public SampleBehaviourDevelopmentTest, public ::testing::WithParamInterface<AnswerCase> {};

// The store's success and the grant of the item are two steps. The gold is read between them and
// again after the answer, so a grant made too early is caught.
TEST_P(PurchaseAnswerTest, APurchaseWaitsForTheServersAnswerPlayedByHand) {
  // Two items are configured so that Next has another one to move to.
  WriteSettings("Purchasing/PurchasingConfig",
                R"({"data": {"android": {"items": [{"iapID": "test_consumable_1", "type": 0},
                                                   {"iapID": "test_consumable_2", "type": 0}]}}})");
  for (const char* id : {"test_consumable_1", "test_consumable_2"}) {
    // Each configured ID gets a listing before the store is started.
    Sdk::Store::StoreSimulator::SetListing(id, {"Gold", "Gold", "Rp 1.000", "IDR", 1'000'000'000});
  }
  LaunchHost();
  const char* tab = "Example/Purchasing";
  GoTo(tab);
  Press(tab, "Init IAP");
  ASSERT_TRUE(StepUntilLogged("IAP Initialize Success"));
  // The item rows exist only after the store has started, so a frame passes before they are
  // pressed.
  StepFrame();
  Press(tab, "Choose Item", "Next");
  Press(tab, "Purchase");
  ASSERT_TRUE(StepUntilLogged("IAP Purchase Success"));
  // These frames give a premature grant time to show up in the row.
  StepFrames(10);
  EXPECT_EQ(Shown(tab, "Gold"), "0") << "nothing is given before the answer";

  Press(tab, GetParam().press);
  EXPECT_TRUE(StepUntilLogged(GetParam().line));
  StepFrame();
  EXPECT_EQ(Shown(tab, "Gold"), GetParam().gold);
}

// No name generator is passed, so the tests are numbered 0 and 1. A valid answer takes the gold
// from 0 to 120; an invalid one leaves it at 0.
INSTANTIATE_TEST_SUITE_P(Answers, PurchaseAnswerTest,
                         ::testing::Values(AnswerCase{"Force Valid", "120", "IAP Purchase Acknowledged - Giving IAP Item"},
                                           AnswerCase{"Force Invalid", "0",
                                                      "IAP Purchase Rejected - Not Giving Player Item"}));

TEST_F(SampleBehaviourDevelopmentTest, ARewardedVideoShowsOnlyWhenLoadedAndEveryWatchedOneAddsAHundred) {
  LaunchHost();
  const char* tab = "Example/Advertisement";
  GoTo(tab);
  Press(tab, "Init");
  StepFrames(10);
  // Nothing is loaded yet: the press does nothing at all.
  const std::size_t from = log_.entries().size();
  Press(tab, "Show Video Rewarded");
  StepFrames(5);
  // The whole log since the press must be empty, so a line from any source in these five frames
  // fails the test.
  EXPECT_EQ(LogSince(from), std::vector<std::string>{});
  EXPECT_EQ(Shown(tab, "Reward"), "0");

  QVR::Advertisement().EnableSimulationMode(true);
  // Simulation mode makes a video available only after a while; pressing before the row says True
  // would again do nothing.
  ASSERT_TRUE(StepUntil([&] { return Shown(tab, "Video Rewarded Available") == "True"; }));
  Press(tab, "Show Video Rewarded");
  EXPECT_TRUE(StepUntil([&] { return Shown(tab, "Reward") == "100"; }));
}

TEST_F(SampleBehaviourDevelopmentTest, TheCustomBannerSpansTheScreenAtFiveHundredthsOfItsHeight) {
  LaunchHost();
  // LaunchHost sets the screen to 540 by 960, so the size has to be changed after it. The banner
  // is then 1080 wide and 1920 * 0.05 = 96 high.
  Engine::Screen::SetSize(1080, 1920);
  GoTo("Example/Advertisement");
  Press("Example/Advertisement", "Init Custom Banner Size");
  EXPECT_TRUE(log_.Contains("Initialize Advertisement with Banner Size [1080,96]"));
}

TEST_F(SampleBehaviourDevelopmentTest, SharesCarryTheirTextAndScreenshot) {
  LaunchHost();
  const char* tab = "Example/Share";
  GoTo(tab);
  // What one share control must hand over: its text, and whether a picture goes with it.
  struct Case {
    const char* press;
    const char* text;
    bool image;
  };
  const std::vector<Case> cases = {
      {"Share Text", "Hello World", false},
      {"Share Image", "", true},
      {"Share Image & Text", "My Screenshoot", true},
  };
  for (const Case& c : cases) {
    // The record of shares keeps growing, so each round counts from its own start.
    const std::size_t before = Engine::DeviceBridge::Calls().shares.size();
    Press(tab, c.press);
    StepFrames(3);
    // Makes sure that the last record belongs to this press before it is read.
    ASSERT_EQ(Engine::DeviceBridge::Calls().shares.size(), before + 1) << c.press;
    const Engine::ShareRecord& share = Engine::DeviceBridge::Calls().shares.back();
    EXPECT_EQ(share.intent.text, c.text) << c.press;
    // Only the presence of a picture path is checked, not the file behind it.
    EXPECT_EQ(share.intent.imagePath.has_value(), c.image) << c.press;
  }
}

// The field is changed between upload and download, so the original text can only come back from
// the store.
TEST_F(SampleBehaviourDevelopmentTest, TheTextComesBackFromTheStoreIntoTheDataField) {
  LaunchHost();
  GoTo(kStorageTab);
  Press(kStorageTab, "Init");
  Press(kStorageTab, "Upload Byte");
  ASSERT_TRUE(StepUntilLogged("Upload Byte Success"));
  auto* field = Widget<Engine::InputField>(kStorageTab, "Data");
  ASSERT_NE(field, nullptr);
  Engine::UIDriver::Type(*field, " and more");
  StepFrame();
  // Proves that the edit took hold; without it the last check could pass although the download
  // changed nothing.
  ASSERT_EQ(field->text(), "test string as Byte Data and more");

  Press(kStorageTab, "Download Byte");
  ASSERT_TRUE(StepUntilLogged("Download Byte Success"));
  StepFrame();
  EXPECT_EQ(field->text(), "test string as Byte Data");
}

// A valid picture is downloaded first, so that there is something on display which the bad bytes
// could wrongly replace.
TEST_F(SampleBehaviourDevelopmentTest, ADownloadedPictureShowsAndBytesThatAreNoneLeaveTheViewer) {
  LaunchHost();
  // Width and height differ, so a swap of the two would show in the sprite's size.
  Engine::CapturedImage art(4, 3);
  art.SetPixel(0, 0, {255, 0, 0, 255});
  Store(Halvex::Framework::Storage::Example::StorageExample::DOWNLOAD_IMAGE_PATH,
        Engine::OffscreenCapture::EncodePng(art));
  GoTo(kStorageTab);
  Press(kStorageTab, "Init");
  auto* viewer = Panel().FindControl(kStorageTab, "Image");
  ASSERT_NE(viewer, nullptr);
  // The row and the child that draws the picture are both called "Image"; the sprite sits on the
  // child.
  Engine::Transform* picture = viewer->transform().Find("Image");
  ASSERT_NE(picture, nullptr);
  auto* image = picture->gameObject().GetComponent<Engine::Image>();
  ASSERT_NE(image, nullptr);

  Press(kStorageTab, "Download Image");
  ASSERT_TRUE(StepUntilLogged("Download Image Success"));
  StepFrame();
  ASSERT_NE(image->sprite(), nullptr);
  EXPECT_EQ(image->sprite()->size.x, 4.0f);
  EXPECT_EQ(image->sprite()->size.y, 3.0f);
  // Copied as text, so it can be compared even if the sprite itself has been replaced by then.
  const std::string shown = image->sprite()->name;

  // The store now holds bytes that are no picture.
  Store(Halvex::Framework::Storage::Example::StorageExample::DOWNLOAD_IMAGE_PATH, Bytes("not a picture"));
  log_.Clear();
  Press(kStorageTab, "Download Image");
  // The download as such succeeds, because the bytes do arrive; it is the decoding after it that
  // is refused.
  ASSERT_TRUE(StepUntilLogged("Download Image Success"));
  StepFrame();
  ASSERT_NE(image->sprite(), nullptr);
  EXPECT_EQ(image->sprite()->name, shown);
  EXPECT_TRUE(log_.Contains("The downloaded image is not a PNG picture"));
}

// Progress is fed straight into the sample instead of through a transfer, which makes each value
// exact and free of timing.
TEST_F(SampleBehaviourDevelopmentTest, TheProgressRowsFollowTheStoresReports) {
  LaunchHost();
  GoTo(kStorageTab);
  Press(kStorageTab, "Init");
  auto* host = Engine::UIDriver::Find(Halvex::Framework::Core::Example::SampleHostScene::HOST_OBJECT);
  ASSERT_NE(host, nullptr);
  auto* sample = host->GetComponent<Halvex::Framework::Storage::Example::StorageExample>();
  ASSERT_NE(sample, nullptr);
  struct Case {
    std::int64_t processed;
    std::int64_t total;
    const char* current;
    const char* totalShown;
    const char* progress;
  };
  // The share is written without a leading zero and with at most two decimals here: 5/10 gives .5,
  // 10/10 gives 1, and 1/3 gives .33.
  const std::vector<Case> cases = {
      {5, 10, "5", "10", ".5"},
      {10, 10, "10", "10", "1"},
      {1, 3, "1", "3", ".33"},
      // A total of 0 leaves the share as it was.
      {7, 0, "7", "0", ".33"},
  };
  // The order of the cases matters: the last one expects the .33 left by the one before it.
  for (const Case& c : cases) {
    sample->SetProgress(c.processed, c.total);
    StepFrame();
    EXPECT_EQ(Shown(kStorageTab, "Current Byte"), c.current);
    EXPECT_EQ(Shown(kStorageTab, "Total Byte"), c.totalShown);
    EXPECT_EQ(Shown(kStorageTab, "Progress"), c.progress) << c.processed << "/" << c.total;
  }
  sample->ResetProgress();
  StepFrame();
  EXPECT_EQ(Shown(kStorageTab, "Progress"), "");
}

TEST_F(SampleBehaviourDevelopmentTest, TheSampleEventsReachTheVendorWithTheirKeys) {
  WriteEngineOnlyAnalytics(false);
  LaunchHost();
  const char* tab = "Example/Analytic";
  GoTo(tab);
  Press(tab, "Init");
  Press(tab, "Send Event");
  // The default event is a record for the Drelk vendor only.
  Press(tab, "Send Default Event");
  StepFrames(3);
  // The vendor's events are read from a file holding one JSON object per line. If it cannot be
  // opened, the list stays empty and the last check fails.
  std::ifstream in(Engine::DataFolder::Path() + "/analytics/EngineServices.jsonl");
  std::vector<std::string> events;
  for (std::string line; std::getline(in, line);) {
    const nlohmann::json entry = nlohmann::json::parse(line);
    const std::string name = entry.value("event", "");
    // Keeps only names that begin with "example.", so that other events in the file do not count.
    if (name.rfind("example.", 0) != 0) continue;
    events.push_back(name);
    const std::vector<std::string> keys =
        name == "example.player.tap" ? std::vector<std::string>{"testInteger", "testLong", "testDouble", "testFloat", "tesEnum"}
                                     : std::vector<std::string>{"tapLotSeg"};
    // Searches the raw line, so a key is found at any depth; the quotes around it rule out a match
    // on part of a longer key.
    for (const std::string& key : keys) EXPECT_TRUE(line.find("\"" + key + "\"") != std::string::npos) << name << " " << key << " " << line;
  }
  // The list must match exactly, so a default event under an "example." name in this vendor's file
  // would fail here.
  EXPECT_EQ(events, (std::vector<std::string>{"example.player.tap", "example.satu.dua.tiga"}));
}

}  // namespace
