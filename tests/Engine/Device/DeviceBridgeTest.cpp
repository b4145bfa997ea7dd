#include "Engine/Device/DeviceBridge.h"

#include <stdlib.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/Engine/Device/DeviceFixture.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Engine::DeviceBridge;
using Engine::DeviceQuery;

class DeviceBridgeTest : public Testing::DeviceFixture {};

TEST_F(DeviceBridgeTest, AnswersAsADesktopUntilOverriddenAndResetForgetsOverrides) {
  // With no override in place, the locale answer comes from this variable.
  setenv("LC_ALL", "id_ID.UTF-8", 1);
  EXPECT_EQ(DeviceBridge::Locale(), (Engine::DeviceLocale{"id", "ID"}));
  EXPECT_EQ(DeviceBridge::SdkLevel(), 33);
  EXPECT_TRUE(DeviceBridge::IsNetworkTimeEnabled());
  EXPECT_EQ(DeviceBridge::ActiveNetwork(), (Engine::NetworkStatus{true, Engine::NetworkKind::Ethernet}));
  EXPECT_EQ(DeviceBridge::ClipboardText(), "");

  // Made-up values that a desktop would not report, so the inequality after Reset shows that the
  // override is gone.
  const Engine::DeviceInfo info{"Android OS 7.1", "Phone X", "ARMv7 VFPv3 NEON", 2048};
  DeviceBridge::SetLocale({"pt", "BR"});
  DeviceBridge::SetSdkLevel(16);
  DeviceBridge::SetNetworkTimeEnabled(false);
  DeviceBridge::SetActiveNetwork({false, Engine::NetworkKind::None});
  DeviceBridge::SetInfo(info);
  EXPECT_EQ(DeviceBridge::Locale(), (Engine::DeviceLocale{"pt", "BR"}));
  EXPECT_EQ(DeviceBridge::SdkLevel(), 16);
  EXPECT_FALSE(DeviceBridge::IsNetworkTimeEnabled());
  EXPECT_EQ(DeviceBridge::ActiveNetwork(), (Engine::NetworkStatus{false, Engine::NetworkKind::None}));
  EXPECT_EQ(DeviceBridge::Info(), info);

  // The environment is read at each call, under no override.
  DeviceBridge::Reset();
  setenv("LC_ALL", "ja_JP.UTF-8", 1);
  EXPECT_EQ(DeviceBridge::Locale(), (Engine::DeviceLocale{"ja", "JP"}));
  EXPECT_EQ(DeviceBridge::SdkLevel(), DeviceBridge::kDesktopSdkLevel);
  EXPECT_TRUE(DeviceBridge::IsNetworkTimeEnabled());
  EXPECT_TRUE(DeviceBridge::ActiveNetwork().connected);
  EXPECT_NE(DeviceBridge::Info(), info);
  // The environment belongs to the whole process, so the variable is removed before other tests
  // run.
  unsetenv("LC_ALL");
}

TEST_F(DeviceBridgeTest, CountsEachQueryOnItsOwn) {
  struct QueryCase {
    DeviceQuery query;
    std::function<void()> ask;
  };
  // Pairs each query kind with the one call that should raise its counter.
  const std::vector<QueryCase> cases = {
      {DeviceQuery::Locale, [] { DeviceBridge::Locale(); }},
      {DeviceQuery::SdkLevel, [] { DeviceBridge::SdkLevel(); }},
      {DeviceQuery::NetworkTime, [] { DeviceBridge::IsNetworkTimeEnabled(); }},
      {DeviceQuery::Clipboard, [] { DeviceBridge::ClipboardText(); }},
      {DeviceQuery::ActiveNetwork, [] { DeviceBridge::ActiveNetwork(); }},
      {DeviceQuery::Info, [] { DeviceBridge::Info(); }},
      {DeviceQuery::Id, [] { DeviceBridge::DeviceId(); }},
  };
  // Ties the table to the number of query kinds, so a new kind fails here until it gets a row.
  ASSERT_EQ(cases.size(), Engine::kDeviceQueryKinds);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    cases[i].ask();
    cases[i].ask();
    for (std::size_t j = 0; j < cases.size(); ++j) {
      // Every case up to i has been asked twice and later ones not at all. After i = 1, Locale and
      // SdkLevel stand at 2 and the other five at 0. A query that raised another's counter through
      // an internal call would break this.
      EXPECT_EQ(DeviceBridge::Calls().QueryCount(cases[j].query), j <= i ? 2 : 0) << "after query " << i;
    }
  }
  DeviceBridge::Reset();
  for (const QueryCase& c : cases) EXPECT_EQ(DeviceBridge::Calls().QueryCount(c.query), 0);
}

TEST_F(DeviceBridgeTest, RecordsClipboardWritesAndToasts) {
  DeviceBridge::SetClipboardText("first", "Source Text");
  // The line break and the multi-byte UTF-8 character must come back byte for byte.
  DeviceBridge::SetClipboardText("ID 5f3a\n\xE2\x9C\x93", "Source Text");
  EXPECT_EQ(DeviceBridge::ClipboardText(), "ID 5f3a\n\xE2\x9C\x93");
  // Writing empty text clears the clipboard but still counts as a write, so the record below holds
  // three entries.
  DeviceBridge::SetClipboardText("");
  EXPECT_EQ(DeviceBridge::ClipboardText(), "");

  DeviceBridge::ShowToast("Copied", Engine::ToastDuration::Long);
  DeviceBridge::ShowToast("Saved", Engine::ToastDuration::Short);

  const Engine::DeviceCallRecord& calls = DeviceBridge::Calls();
  ASSERT_EQ(calls.clipboardWrites.size(), 3u);
  EXPECT_EQ(calls.clipboardWrites[0].text, "first");
  EXPECT_EQ(calls.clipboardWrites[1].label, "Source Text");
  EXPECT_EQ(calls.clipboardWrites[2].text, "");
  ASSERT_EQ(calls.toasts.size(), 2u);
  EXPECT_EQ(calls.toasts[0].text, "Copied");
  EXPECT_EQ(calls.toasts[0].duration, Engine::ToastDuration::Long);
  EXPECT_EQ(calls.toasts[1].duration, Engine::ToastDuration::Short);
  // A toast also leaves its text in the log, which makes it visible on a desktop.
  EXPECT_TRUE(log_.Contains("Copied"));

  DeviceBridge::Reset();
  EXPECT_EQ(DeviceBridge::ClipboardText(), "");
  EXPECT_TRUE(DeviceBridge::Calls().clipboardWrites.empty());
  EXPECT_TRUE(DeviceBridge::Calls().toasts.empty());
}

TEST_F(DeviceBridgeTest, SharesOnlyImagesThatTheFileProviderOffers) {
  // A second folder outside the data folder. Its image exists, so a refusal is about the place and
  // not about a missing file.
  Testing::TempFolder elsewhere("share-outside");
  const std::string outside = elsewhere.File("secret.png");
  std::ofstream(outside) << "png";
  const std::string inside = DataFile("shareImage.png");
  std::ofstream(inside) << "png";
  // The folder must exist before the link goes into it, and it serves again as the start of the
  // climbing path and as the folder case.
  fs::create_directories(DataFile("pictures"));
  // The link itself lies inside the data folder while its target does not, so checking the path's
  // text alone would let it through.
  fs::create_symlink(outside, DataFile("pictures/link.png"));
  // A folder whose name starts with the data folder's is not inside it.
  const std::string sibling = Engine::DataFolder::Path() + "-sibling";
  fs::create_directories(sibling);
  std::ofstream(sibling + "/image.png") << "png";

  // One request with its expected outcome. The type is expected for refused requests too, since it
  // depends only on whether an image was given.
  struct ShareCase {
    const char* name;
    std::optional<std::string> image;
    bool shared;
    const char* type;
  };
  // An absent image makes a plain text share, while an empty path still counts as an image and is
  // refused. The climbing path steps from pictures to the data folder and then to its parent, from
  // where it names the other temporary folder; it reaches the real image when both folders share
  // that parent.
  const std::vector<ShareCase> cases = {
      {"text", std::nullopt, true, "text/plain"},
      {"image in the data folder", inside, true, "image/*"},
      {"missing image", DataFile("missing.png"), false, "image/*"},
      {"image elsewhere", outside, false, "image/*"},
      {"climbing out with ..", DataFile("pictures/../../") + fs::path(elsewhere.Path()).filename().string() +
                                   "/secret.png",
       false, "image/*"},
      {"link that leads out", DataFile("pictures/link.png"), false, "image/*"},
      {"a folder", DataFile("pictures"), false, "image/*"},
      {"folder with the same prefix", sibling + "/image.png", false, "image/*"},
      {"empty path", std::string(), false, "image/*"},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const ShareCase& c = cases[i];
    SCOPED_TRACE(c.name);
    // Cleared for each case so that the error count at the end of the loop belongs to this case
    // alone.
    log_.Clear();
    const Engine::ShareIntent intent{"Come and play", "Pyrel", "Share with", c.image};
    EXPECT_EQ(DeviceBridge::Share(intent), c.shared);
    // The record grows by one per case, refused or not, as nothing resets the bridge inside the
    // loop.
    ASSERT_EQ(DeviceBridge::Calls().shares.size(), i + 1);
    const Engine::ShareRecord& record = DeviceBridge::Calls().shares.back();
    EXPECT_EQ(record.shared, c.shared);
    EXPECT_EQ(record.type, c.type);
    EXPECT_EQ(record.intent.text, "Come and play");
    EXPECT_EQ(record.intent.subject, "Pyrel");
    EXPECT_EQ(record.intent.title, "Share with");
    EXPECT_EQ(record.intent.imagePath, c.image);
    // A refusal logs exactly one error and a successful share logs none.
    EXPECT_EQ(log_.OfType(Engine::LogType::Error).size(), c.shared ? 0u : 1u);
  }
  // The sibling lies beside the data folder, not in it, so the test removes it by itself.
  fs::remove_all(sibling);
}

}  // namespace
