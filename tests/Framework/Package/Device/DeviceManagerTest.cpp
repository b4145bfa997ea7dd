/*
 * Drives the device manager through QVR and compares its answers with what the simulated
 * DeviceBridge was told and what it recorded. A test puts a state into the bridge, calls the
 * manager, then reads the returned value or the bridge's call record. The first test covers the
 * time before Init, when answers are empty and calls leave no trace; the others go through
 * Initialized() first, because without Init their calls would do nothing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Device/DeviceBridge.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Device/DeviceManager.h"
#include "Framework/Package/Device/Integrator/AndroidIntegrator.h"
#include "Framework/Package/Device/Integrator/DeviceIntegrator.h"
#include "tests/Engine/Device/DeviceFixture.h"
#include "tests/Engine/Device/ParsedMail.h"

namespace {

using Engine::DeviceBridge;
using Halvex::Framework::Core::QVR;
using Halvex::Framework::Device::DeviceManager;
using Halvex::Framework::Device::Integrator::AndroidIntegrator;
using Halvex::Framework::Device::Integrator::DeviceIntegrator;

class DeviceManagerTest : public Testing::DeviceFixture {
 protected:
  DeviceManager& Initialized() {
    QVR::Device().Init();
    return QVR::Device();
  }
};

TEST_F(DeviceManagerTest, BeforeInitAnswersAreEmptyAndNothingReachesTheDevice) {
  // The bridge gets real values first, so an empty or false answer below comes from the lack of
  // Init and not from a device with nothing to report.
  DeviceBridge::SetLocale({"id", "ID"});
  DeviceBridge::SetNetworkTimeEnabled(true);
  DeviceBridge::SetClipboardText("already there");
  DeviceManager& device = QVR::Device();

  EXPECT_FALSE(device.IsInitialized());
  EXPECT_EQ(device.GetDeviceID(), "");
  EXPECT_EQ(device.GetCountryID(), "");
  EXPECT_EQ(device.GetLanguageID(), "");
  EXPECT_FALSE(device.IsNetworkTimeEnabled());
  EXPECT_EQ(device.PasteFromClipboard(), "");
  device.CopyToClipboard("copied");
  device.ShowToast("toast");
  device.SendEmail("a@example.com", "Subject", "Body");
  device.RestartApp();

  const Engine::DeviceCallRecord& calls = DeviceBridge::Calls();
  // SetClipboardText counts as a write itself, so one entry is right; a CopyToClipboard that got
  // through would make it two.
  EXPECT_EQ(calls.clipboardWrites.size(), 1u) << "only the test's own write";
  EXPECT_TRUE(calls.toasts.empty());
  EXPECT_TRUE(calls.mails.empty());
  EXPECT_FALSE(std::filesystem::exists(DataFile(DeviceBridge::kOutboxFolder)));
  // No query count may have moved: the empty answers are given without asking the device at all.
  for (const int count : calls.queries) EXPECT_EQ(count, 0);
}

TEST_F(DeviceManagerTest, InitTakesTheAndroidIntegratorOnce) {
  EXPECT_NE(dynamic_cast<AndroidIntegrator*>(DeviceIntegrator::GetIntegrator().get()), nullptr);
  DeviceManager& device = Initialized();
  EXPECT_TRUE(device.IsInitialized());
  device.CopyToClipboard("kept");
  // A repeated Init must leave the device's state alone, so the text copied before it can still be
  // pasted.
  device.Init();
  EXPECT_EQ(device.PasteFromClipboard(), "kept");
}

TEST_F(DeviceManagerTest, LocaleIdsAreTheDeviceLocaleAtEverySdkLevel) {
  struct Case {
    Engine::DeviceLocale locale;
    int sdkLevel;
  };
  // Below 24 the phone reads the configuration's locale field, from 24 its first list entry.
  const std::vector<Case> cases = {
      {{"id", "ID"}, 23}, {{"id", "ID"}, 24}, {{"en", "US"}, 16}, {{"sr", "RS"}, 33}, {{"fr", ""}, 30},
  };
  DeviceManager& device = Initialized();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale.language + "_" + c.locale.country + " at SDK " + std::to_string(c.sdkLevel));
    DeviceBridge::SetSdkLevel(c.sdkLevel);
    DeviceBridge::SetLocale(c.locale);
    EXPECT_EQ(device.GetLanguageID(), c.locale.language);
    EXPECT_EQ(device.GetCountryID(), c.locale.country);
  }
  // Each case asks once for the language and once for the country, so five cases make 2 * 5 = 10
  // queries.
  EXPECT_EQ(DeviceBridge::Calls().QueryCount(Engine::DeviceQuery::Locale), 2 * static_cast<int>(cases.size()))
      << "the locale is read on every call, never cached";
}

TEST_F(DeviceManagerTest, NetworkTimeFollowsTheDeviceSettingAtEverySdkLevel) {
  // Below 17 the phone reads the system settings table, from 17 the global one.
  DeviceManager& device = Initialized();
  for (const int sdkLevel : {16, 17, 33}) {
    // Switching on and then off at each level catches an answer that sticks from the round before.
    for (const bool enabled : {true, false}) {
      SCOPED_TRACE("SDK " + std::to_string(sdkLevel) + (enabled ? " on" : " off"));
      DeviceBridge::SetSdkLevel(sdkLevel);
      DeviceBridge::SetNetworkTimeEnabled(enabled);
      EXPECT_EQ(device.IsNetworkTimeEnabled(), enabled);
    }
  }
}

TEST_F(DeviceManagerTest, ClipboardGivesBackWhatWasCopiedUnderTheSourceTextLabel) {
  DeviceManager& device = Initialized();
  EXPECT_EQ(device.PasteFromClipboard(), "") << "nothing copied yet";
  // The three texts are plain hex, multi-byte UTF-8 with a line break, and an empty text. The last
  // must replace the one before it, so pasting then gives "" and not the second text.
  for (const std::string text : {"8f14e45fceea167a5a36dedd4bea2543", "Halo \xE2\x80\x94 caf\xC3\xA9\nbaris dua", ""}) {
    device.CopyToClipboard(text);
    EXPECT_EQ(device.PasteFromClipboard(), text);
    // back() on an empty vector is undefined, so this has to stop the test before the two checks
    // below.
    ASSERT_FALSE(DeviceBridge::Calls().clipboardWrites.empty());
    EXPECT_EQ(DeviceBridge::Calls().clipboardWrites.back().label, "Source Text");
    EXPECT_EQ(DeviceBridge::Calls().clipboardWrites.back().text, text);
  }
}

TEST_F(DeviceManagerTest, ToastsAreLongAndRestartDoesNothing) {
  DeviceManager& device = Initialized();
  device.ShowToast("Copied to Clipboard");
  device.RestartApp();
  const Engine::DeviceCallRecord& calls = DeviceBridge::Calls();
  ASSERT_EQ(calls.toasts.size(), 1u);
  EXPECT_EQ(calls.toasts[0].text, "Copied to Clipboard");
  EXPECT_EQ(calls.toasts[0].duration, Engine::ToastDuration::Long);
  // RestartApp ran too, so these empty lists and the single toast show that it left nothing in the
  // record.
  EXPECT_TRUE(calls.mails.empty());
  EXPECT_TRUE(calls.clipboardWrites.empty());
}

TEST_F(DeviceManagerTest, DeviceIdIsTheInstallationsStoredId) {
  DeviceManager& device = Initialized();
  const std::string id = device.GetDeviceID();
  ASSERT_EQ(id.size(), 32u);
  // npos means that no character outside the lower-case hex digits was found.
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
  EXPECT_EQ(device.GetDeviceID(), id);
  DeviceBridge::Reset();  // as a new run of the same installation
  EXPECT_EQ(device.GetDeviceID(), id);
}

TEST_F(DeviceManagerTest, SendEmailWritesOnePlainTextMailToTheMailApp) {
  struct Case {
    const char* name;
    std::string address;
    std::string subject;
    std::string body;
  };
  const std::vector<Case> cases = {
      {"support mail", "support@example.com", "[Pyrel] [1.0.2.0.0] [0A1B2C3D] Terjadi kesalahan",
       "Mohon jelaskan masalahnya.\n\n\n\n\n\n\n\n\n\n\n\nOS Version : Linux\nDevice Model : PC\n"
       "Processor Type : x86\nRAM Size : 2048\nERROR STACKTRACE :\nat Main ()"},
      {"non-ASCII subject and body", "dukungan@example.co.id", "Masukan \xE2\x80\x94 caf\xC3\xA9",
       "Terima kasih \xF0\x9F\x98\x80"},
      {"empty subject and body", "a@example.com", "", ""},
  };
  DeviceManager& device = Initialized();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The record grows over the loop, so a round expects one mail more than before it and not a
    // fixed number.
    const std::size_t before = DeviceBridge::Calls().mails.size();
    device.SendEmail(c.address, c.subject, c.body);
    const auto& mails = DeviceBridge::Calls().mails;
    ASSERT_EQ(mails.size(), before + 1);
    const Engine::MailRecord& mail = mails.back();
    EXPECT_EQ(mail.intent.package, "com.google.android.gm");
    EXPECT_TRUE(mail.sent);
    ASSERT_FALSE(mail.filePath.empty());
    EXPECT_EQ(std::filesystem::path(mail.filePath).parent_path(), DataFile(DeviceBridge::kOutboxFolder));

    const Testing::ParsedMail parsed = Testing::ParseMail(ReadAll(mail.filePath));
    // The streamed front() is evaluated only when the check fails, which is when there is a
    // problem to show, so it is not called on an empty list.
    EXPECT_TRUE(parsed.problems.empty()) << parsed.problems.front();
    EXPECT_EQ(parsed.Count("To"), 1);
    EXPECT_EQ(parsed.Header("To"), c.address);
    // Subject and body are compared as parsed, so the file may encode non-ASCII text as it likes
    // as long as it reads back to the same bytes.
    EXPECT_EQ(parsed.Subject(), c.subject);
    EXPECT_EQ(parsed.Body(), c.body);
    // Only the start is compared, which leaves room for parameters such as a charset after the
    // type.
    EXPECT_EQ(parsed.Header("Content-Type").rfind("text/plain", 0), 0u) << parsed.Header("Content-Type");
  }
}

}  // namespace
