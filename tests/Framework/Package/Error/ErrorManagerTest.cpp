#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Screen.h"
#include "Engine/Device/DeviceBridge.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIDriver.h"
#include "Framework/Package/CloudSave/CloudSaveManager.h"
#include "Framework/Package/Core/AppConfig.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Error/Config/ErrorConfig.h"
#include "Framework/Package/Error/ErrorManager.h"
#include "Framework/Package/Error/ErrorPopup.h"
#include "Framework/Package/Error/ErrorProgress.h"
#include "Framework/Package/Error/ErrorTracker.h"
#include "Framework/Package/Localization/Language.h"
#include "Framework/Package/Localization/LocalizationManager.h"
#include "tests/Engine/Device/ParsedMail.h"
#include "tests/Framework/Package/Error/ErrorFixture.h"

namespace {

using Engine::DeviceBridge;
using Engine::LogType;
using Halvex::Framework::Core::QVR;
using Halvex::Framework::Error::ErrorManager;
using Halvex::Framework::Error::ErrorPopup;
using Halvex::Framework::Error::ErrorProgress;
using Testing::ErrorTexts;

class ErrorManagerTest : public Testing::ErrorFixture {
 protected:
  static ErrorManager& Error() { return QVR::Error(); }

  // The settings go to disk before Init, so the service finds this test's copy and not the shipped
  // one.
  void InitWith(const Settings& settings = {}) {
    WriteErrorSettings(settings);
    Error().Init();
  }

  // Searches the objects themselves and does not ask the service, so a second popup that the
  // service had lost track of would show up too.
  static std::vector<ErrorPopup*> Popups() { return Engine::FindObjectsOfType<ErrorPopup>(true); }

  /// The text of the label at `path` under a popup root; "<missing>" when there is none.
  static std::string LabelText(const std::string& path) {
    Engine::GameObject* object = Engine::UIDriver::Find(path);
    // An object without a Text component ends as "<missing>" as well, which keeps an absent label
    // apart from an empty one; the test without texts for the language relies on that.
    Engine::Text* text = object != nullptr ? object->GetComponent<Engine::Text>() : nullptr;
    return text != nullptr ? text->text() : "<missing>";
  }

  // Checks the three texts a popup displays. The other two, the mail's subject and body, are seen
  // only in the mail.
  static void ExpectPopupShows(const std::string& root, const ErrorTexts& texts) {
    EXPECT_EQ(LabelText(root + "/Panel/Title"), texts.popupTitle);
    EXPECT_EQ(LabelText(root + "/Panel/Caption"), texts.popupCaption);
    EXPECT_EQ(LabelText(root + "/Panel/Send Mail Button/Label"), texts.buttonEmailText);
  }

  static std::string MailButton(const std::string& root = kPortraitPopup) {
    return root + "/Panel/Send Mail Button";
  }

  static Testing::ParsedMail OnlyMail() {
    const auto& mails = DeviceBridge::Calls().mails;
    EXPECT_EQ(mails.size(), 1u);
    // The check above reports a wrong count but does not stop, so an empty list has to leave here
    // before front() is called.
    if (mails.empty()) return {};
    return Testing::ParseMail(ReadAll(mails.front().filePath));
  }

  // Builds "[Pyrel] [version] [code] subject", where the code is the CRC-32 of the whole stack
  // text: message, line break and stack. Without an app config the version is empty but its
  // brackets stay.
  static std::string ExpectedSubject(const std::string& stackText, const std::string& emailSubject) {
    const auto* app = Halvex::Framework::Core::AppConfig::Instance();
    return "[Pyrel] [" + (app ? app->version.appVersion : "") + "] [" +
           Crc32Hex(stackText) + "] " + emailSubject;
  }

  // The body's text is followed by 1 + 10 + 1 = 12 line breaks, which leaves 11 blank lines before
  // the device description. The description's values are those of the fixture's kDevice.
  static std::string ExpectedBody(const std::string& emailBody, const std::string& stackText) {
    return emailBody + "\n" + std::string(10, '\n') + "\n" + "OS Version : TestOS 9\nDevice Model : Bench Phone\n" +
           "Processor Type : Quad Core 2.0\nRAM Size : 3072" + "\nERROR STACKTRACE :\n" + stackText;
  }
};

TEST_F(ErrorManagerTest, AnExceptionInAFrameIsCountedSavedAndTracked) {
  InitWith();
  // The second Init is deliberate: a second subscription would count the one exception below twice
  // and send two events.
  Error().Init();
  ASSERT_NE(Error().Progress(), nullptr);
  EXPECT_EQ(Error().Progress()->ErrorCount(), 0);

  const Testing::LogEntry entry = ThrowInFrame("boom in update");
  EXPECT_NE(entry.message.find("boom in update"), std::string::npos) << entry.message;
  EXPECT_EQ(Error().Progress()->ErrorCount(), 1);
  // StackTrace() is an optional, and comparing it with a string holds only when it has a value and
  // that value is equal.
  EXPECT_EQ(Error().StackTrace(), entry.message + "\n" + entry.stackTrace);
  // The count is stored as part of reporting the exception, without waiting for a quit or a later
  // frame.
  EXPECT_EQ(Engine::PlayerPrefs::GetString("_ErrorProgress_"), R"({"_errorCount":1})");
  EXPECT_EQ(TrackedErrorCounts(), std::vector<std::int64_t>{1}) << "one subscription, however often Init ran";

  bool registered = false;
  for (const auto* provider : Halvex::Framework::CloudSave::CloudSaveManager::Instance().ProviderList()) {
    registered |= provider->GetProviderID() == "_ErrorProgress_";
  }
  EXPECT_TRUE(registered) << "the record travels with cloud save";

  // A new process reads the count back from disk and goes on from it.
  Engine::PlayerPrefs::Close();
  ErrorProgress restarted;
  restarted.Init();
  EXPECT_EQ(restarted.ErrorCount(), 1);
  restarted.AddCount();
  // Closing again before the read sends the value through the disk, so a 2 proves that AddCount
  // saved it and did not only change the object.
  Engine::PlayerPrefs::Close();
  EXPECT_EQ(Engine::PlayerPrefs::GetString("_ErrorProgress_"), R"({"_errorCount":2})");
}

TEST_F(ErrorManagerTest, AStoredCountGoesOnAndOnlyExceptionsCount) {
  // The count has to be stored before Init, which loads it; from 41 the two exceptions below lead
  // to 42 and 43.
  Engine::PlayerPrefs::SetString("_ErrorProgress_", R"({"_errorCount":41})");
  InitWith();
  // One entry of each other log type is written after Init. None may change the count, leave a
  // stack text or bring up a popup.
  Engine::Log::Error("an error line");
  Engine::Log::Warning("a warning");
  Engine::Log::Write(LogType::Assert, "an assertion", "stack");
  Engine::Log::Info("a log line");
  EXPECT_EQ(Error().Progress()->ErrorCount(), 41);
  EXPECT_FALSE(Error().StackTrace().has_value());
  EXPECT_TRUE(Popups().empty());

  ThrowInFrame("first");
  ThrowInFrame("second");
  EXPECT_EQ(Error().Progress()->ErrorCount(), 43);
  EXPECT_EQ(TrackedErrorCounts(), (std::vector<std::int64_t>{42, 43}));
}

TEST_F(ErrorManagerTest, AStoredCountAtTheIntLimitOrBelowZeroNeverWrapsOnTheNextException) {
  // At 2147483647, the top of a 32-bit int, one more exception leaves the count where it is. A
  // stored -5 is taken as 0, so the next exception makes it 1 and not -4.
  const struct {
    const char* stored;
    std::int64_t tracked;
    const char* saved;
  } cases[] = {
      {R"({"_errorCount":2147483647})", 2147483647, R"({"_errorCount":2147483647})"},
      {R"({"_errorCount":-5})", 1, R"({"_errorCount":1})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    Engine::PlayerPrefs::SetString("_ErrorProgress_", c.stored);
    // The record is used on its own, without the service, so each case loads afresh what was just
    // stored.
    ErrorProgress record;
    record.Init();
    record.AddCount();
    EXPECT_EQ(record.ErrorCount(), c.tracked);
    EXPECT_EQ(Engine::PlayerPrefs::GetString("_ErrorProgress_"), c.saved);
  }
}

TEST_F(ErrorManagerTest, NothingIsObservedBeforeInitNorFromOtherThreads) {
  WriteErrorSettings();
  Engine::Log::Write(LogType::Exception, "before init", "at nowhere");
  Error().Init();
  // Init does not look back at entries that are already in the log.
  EXPECT_FALSE(Error().StackTrace().has_value());

  std::thread worker([] { Engine::Log::Write(LogType::Exception, "on a worker", "at worker ()"); });
  // Joining first makes sure that the entry has been written, so the checks below cannot pass just
  // because the worker was late.
  worker.join();
  EXPECT_FALSE(Error().StackTrace().has_value());
  EXPECT_EQ(Error().Progress()->ErrorCount(), 0);
  EXPECT_TRUE(TrackedErrorCounts().empty());
  EXPECT_TRUE(Popups().empty());
}

TEST_F(ErrorManagerTest, ThePopupShowsTheTextsOfTheDefaultLanguage) {
  InitWith();
  ThrowInFrame("boom");
  ASSERT_EQ(Popups().size(), 1u);
  ASSERT_EQ(Error().Popup(), Popups().front());
  ExpectPopupShows(kPortraitPopup, kIndonesian);

  // The popup outlives the scene it appeared in.
  Engine::SceneManager::RegisterScene(1, "Scenes/Next", [](Engine::Scene&) {});
  Engine::SceneManager::LoadScene(1);
  StepFrame();
  // Without this check the popup's survival would prove nothing if the scene had not changed.
  ASSERT_EQ(Engine::SceneManager::GetActiveScene().name(), "Next");
  EXPECT_NE(Error().Popup(), nullptr);
  ExpectPopupShows(kPortraitPopup, kIndonesian);
}

// The label draws each line as it stands: the shipped caption, one long sentence, is broken at
// spaces into lines of at most 39 characters, which at 26 points fit the 560 units of the label.
TEST_F(ErrorManagerTest, ALongCaptionIsBrokenIntoLinesThatFitThePanel) {
  Settings settings;
  ErrorTexts texts = kIndonesian;
  texts.popupCaption =
      "Maaf, aplikasi mengalami kesalahan dan harus ditutup. Kirimkan laporan kepada kami agar masalah ini dapat "
      "segera kami perbaiki.";
  settings.strings = {{1, texts}};
  InitWith(settings);
  ThrowInFrame("boom");
  // The first line has 38 characters, and " harus" would take it to 44. The third has exactly 39,
  // so the limit itself is still allowed.
  EXPECT_EQ(LabelText(std::string(kPortraitPopup) + "/Panel/Caption"),
            "Maaf, aplikasi mengalami kesalahan dan\n"
            "harus ditutup. Kirimkan laporan kepada\n"
            "kami agar masalah ini dapat segera kami\n"
            "perbaiki.");
}

TEST_F(ErrorManagerTest, EveryLaterExceptionCountsAndRefillsTheSamePopup) {
  InitWith();
  ThrowInFrame("first");
  ErrorPopup* popup = Error().Popup();
  ASSERT_NE(popup, nullptr);
  // A second exception brings the same texts, so the title is spoiled by hand; only a real refill
  // puts it right.
  Engine::UIDriver::Find(std::string(kPortraitPopup) + "/Panel/Title")->GetComponent<Engine::Text>()->SetText("stale");

  const Testing::LogEntry second = ThrowInFrame("second");
  EXPECT_EQ(Popups().size(), 1u) << "no second popup";
  EXPECT_EQ(Error().Popup(), popup);
  ExpectPopupShows(kPortraitPopup, kIndonesian);
  EXPECT_EQ(Error().Progress()->ErrorCount(), 2);
  EXPECT_EQ(TrackedErrorCounts(), (std::vector<std::int64_t>{1, 2}));
  // The held text moves on to the newest exception, so a mail sent now would carry the second one.
  EXPECT_EQ(Error().StackTrace(), second.message + "\n" + second.stackTrace);
}

TEST_F(ErrorManagerTest, TheButtonMailsTheExceptionAndQuitsOnTheNextFrame) {
  InitWith();
  const Testing::LogEntry entry = ThrowInFrame("cannot read room 3");
  const std::string stackText = entry.message + "\n" + entry.stackTrace;

  ASSERT_TRUE(Engine::UIDriver::Click(MailButton()));
  const auto& mails = DeviceBridge::Calls().mails;
  ASSERT_EQ(mails.size(), 1u);
  EXPECT_EQ(mails.front().intent.package, "") << "any mail app may take it";
  EXPECT_TRUE(mails.front().sent);

  const Testing::ParsedMail mail = OnlyMail();
  EXPECT_TRUE(mail.problems.empty()) << mail.problems.front();
  EXPECT_EQ(mail.Header("To"), kAddress);
  EXPECT_EQ(mail.Subject(), ExpectedSubject(stackText, kIndonesian.emailSubject));
  EXPECT_EQ(mail.Body(), ExpectedBody(kIndonesian.emailBody, stackText));

  EXPECT_FALSE(Engine::Application::QuitRequested()) << "the quit waits for the next frame";
  // The quit request needs this frame: the click only sends the mail and leaves the quit to the
  // next step.
  StepFrame();
  EXPECT_TRUE(Engine::Application::QuitRequested());
}

TEST_F(ErrorManagerTest, TheSubjectCodeFollowsEveryCharacterOfTheStackText) {
  InitWith();
  // Each message is mailed from the popup in turn; the code is the CRC-32 of message and stack.
  const std::vector<std::string> messages = {"index 10 out of range", "index 11 out of range",
                                             "index 10 out of range", "Index 10 out of range"};
  std::vector<std::string> codes;
  for (const std::string& message : messages) {
    SCOPED_TRACE(message);
    const Testing::LogEntry entry = ThrowInFrame(message);
    const std::size_t before = DeviceBridge::Calls().mails.size();
    ASSERT_TRUE(Engine::UIDriver::Click(MailButton()));
    ASSERT_EQ(DeviceBridge::Calls().mails.size(), before + 1);
    const std::string subject = DeviceBridge::Calls().mails.back().intent.subject;
    EXPECT_EQ(subject, ExpectedSubject(entry.message + "\n" + entry.stackTrace, kIndonesian.emailSubject));
    // Finds the second "] [" and steps over its three characters. In "[Pyrel] [1.0] [0A1B2C3D] x"
    // the matches are at 6 and 12, so the code starts at 15 and runs for 8 characters.
    const std::size_t open = subject.find("] [", subject.find("] [") + 1) + 3;
    codes.push_back(subject.substr(open, 8));
  }
  EXPECT_NE(codes[0], codes[1]);
  EXPECT_EQ(codes[0], codes[2]) << "the same text always gives the same code";
  EXPECT_NE(codes[0], codes[3]);
}

TEST_F(ErrorManagerTest, WithDetectionOffNothingHappensButTheLatestTextIsMailed) {
  InitWith();
  ThrowInFrame("shown");
  ASSERT_NE(Error().Popup(), nullptr);

  // The switch is changed in the loaded settings after Init, so the service has to read it at each
  // exception and not keep a copy.
  Halvex::Framework::Error::Config::ErrorConfig::Instance()->EnableAutoDetectError = false;
  const Testing::LogEntry quiet = ThrowInFrame("not shown");
  EXPECT_EQ(Error().Progress()->ErrorCount(), 1);
  EXPECT_EQ(TrackedErrorCounts(), std::vector<std::int64_t>{1});
  EXPECT_EQ(Popups().size(), 1u);
  const std::string latest = quiet.message + "\n" + quiet.stackTrace;
  EXPECT_EQ(Error().StackTrace(), latest);

  // The popup still open from the first error mails the text held at the moment of the click, not
  // the one it was opened for.
  ASSERT_TRUE(Engine::UIDriver::Click(MailButton()));
  EXPECT_EQ(OnlyMail().Body(), ExpectedBody(kIndonesian.emailBody, latest));
}

TEST_F(ErrorManagerTest, SettingsThatStartWithDetectionOffCountNothing) {
  Settings settings;
  settings.enableAutoDetectError = false;
  InitWith(settings);
  ThrowInFrame("ignored");
  EXPECT_EQ(Error().Progress()->ErrorCount(), 0);
  // No key at all: with detection off, not even a count of 0 is written.
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey("_ErrorProgress_"));
  EXPECT_TRUE(TrackedErrorCounts().empty());
  EXPECT_TRUE(Popups().empty());
  EXPECT_TRUE(Error().StackTrace().has_value());
}

TEST_F(ErrorManagerTest, WithoutTextsForTheLanguageThePopupStaysUnfilledAndTheActionStillQuits) {
  Settings settings;
  settings.strings = {{0, kEnglish}};  // the default language is ID
  InitWith(settings);
  ThrowInFrame("boom");
  ASSERT_EQ(Popups().size(), 1u);
  EXPECT_FALSE(Error().Popup()->ShownString().has_value());
  // The labels keep the template's empty texts. An absent label would read "<missing>" and fail
  // here.
  ExpectPopupShows(kPortraitPopup, {"", "", "", "", ""});
  EXPECT_EQ(Error().Progress()->ErrorCount(), 1);
  EXPECT_EQ(TrackedErrorCounts(), std::vector<std::int64_t>{1});

  // The button has no action yet; the action itself sends nothing and still quits.
  ASSERT_TRUE(Engine::UIDriver::Click(MailButton()));
  // This frame gives a quit from the click its chance to appear, so the check that follows shows
  // that the click did nothing.
  StepFrame();
  EXPECT_FALSE(Engine::Application::QuitRequested());
  Error().SendEmailErrorStackTrace();
  EXPECT_TRUE(DeviceBridge::Calls().mails.empty());
  StepFrame();
  EXPECT_TRUE(Engine::Application::QuitRequested());
}

TEST_F(ErrorManagerTest, TheLanguageCanComeFromLocalization) {
  Settings settings;
  settings.autoDetectLanguage = true;
  // The default stays at Indonesian on purpose: the two exceptions below expect different
  // languages, so a service that used the default and ignored localisation would fail one of them.
  settings.defaultLanguage = 1;
  InitWith(settings);
  auto& localization = QVR::Localization();
  EXPECT_FALSE(localization.IsInitialized());

  ThrowInFrame("first");
  EXPECT_TRUE(localization.IsInitialized()) << "the popup's language choice starts localisation";
  // The test does not control which language localisation starts with, so it asks and derives both
  // expectations from the answer.
  const bool indonesian = localization.GetLanguage() == Halvex::Framework::Localization::Language::ID;
  ExpectPopupShows(kPortraitPopup, indonesian ? kIndonesian : kEnglish);

  const auto other = indonesian ? Halvex::Framework::Localization::Language::EN
                                : Halvex::Framework::Localization::Language::ID;
  localization.SetLanguage(other);
  // The language is looked up again for each exception: the popup that is already open changes its
  // texts, and the mail's subject follows.
  ThrowInFrame("second");
  ExpectPopupShows(kPortraitPopup, indonesian ? kEnglish : kIndonesian);
  ASSERT_TRUE(Engine::UIDriver::Click(MailButton()));
  const std::string& subject = DeviceBridge::Calls().mails.back().intent.subject;
  EXPECT_TRUE(subject.ends_with("] " + (indonesian ? kEnglish : kIndonesian).emailSubject)) << subject;
}

struct OrientationCase {
  const char* name;
  int width;
  int height;
  const char* popup;
  // GoogleTest finds this overload by argument lookup and shows the case's name in its messages in
  // place of the raw bytes of the struct.
  friend void PrintTo(const OrientationCase& c, std::ostream* os) { *os << c.name; }
};

class ErrorPopupOrientationTest : public ErrorManagerTest, public ::testing::WithParamInterface<OrientationCase> {};

TEST_P(ErrorPopupOrientationTest, TheScreenAtTheFirstErrorPicksTheTemplateForGood) {
  const OrientationCase& c = GetParam();
  // Replaces the fixture's 720 by 1280 before the first error, since the template is picked when
  // the popup is first built.
  Engine::Screen::SetSize(c.width, c.height);
  InitWith();
  ThrowInFrame("first");
  ASSERT_NE(Engine::UIDriver::Find(c.popup), nullptr);
  ExpectPopupShows(c.popup, kIndonesian);

  // Swapping the sides would call for the other template in the first two cases; the popup must
  // stay the one already built, with its button still working.
  Engine::Screen::SetSize(c.height, c.width);
  ThrowInFrame("after turning the device");
  EXPECT_EQ(Popups().size(), 1u);
  EXPECT_NE(Engine::UIDriver::Find(c.popup), nullptr);
  EXPECT_TRUE(Engine::UIDriver::Click(MailButton(c.popup)));
  EXPECT_EQ(DeviceBridge::Calls().mails.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Screens, ErrorPopupOrientationTest,
                         ::testing::Values(OrientationCase{"Portrait", 720, 1280, "Error Popup Portrait"},
                                           OrientationCase{"Landscape", 1280, 720, "Error Popup Landscape"},
                                           OrientationCase{"Square", 900, 900, "Error Popup Landscape"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ErrorManagerTest, AFailedSendStillQuitsOnTheNextFrame) {
  const std::string missing = settings_.File("no-such-mail-app");
  // The handler variable points at a file that does not exist, so the send fails. SetUp clears the
  // variable again for the next test.
  setenv(DeviceBridge::kMailHandlerVariable, missing.c_str(), 1);
  InitWith();
  ThrowInFrame("boom");
  ASSERT_TRUE(Engine::UIDriver::Click(MailButton()));
  // A failed attempt is recorded too, with sent left false, and it must not hold up the quit.
  ASSERT_EQ(DeviceBridge::Calls().mails.size(), 1u);
  EXPECT_FALSE(DeviceBridge::Calls().mails.front().sent);
  StepFrame();
  EXPECT_TRUE(Engine::Application::QuitRequested());
}

// A popup component that breaks as it wakes: the engine reports that exception to the log while
// the first one is still being reported.
class BrokenWidget final : public Engine::Behaviour {
 protected:
  void Awake() override { throw std::runtime_error("broken widget"); }
};

TEST_F(ErrorManagerTest, AnExceptionRaisedWhileReportingIsNotReportedAgain) {
  Engine::ObjectTemplate::Register("Test/Broken Popup", [](Engine::GameObject& root) {
    // The root gets its ErrorPopup before the broken child is added, so the popup is there to be
    // shown although the child throws.
    root.AddComponent<ErrorPopup>();
    Engine::GameObject::Create("Broken", &root.transform()).AddComponent<BrokenWidget>();
  });
  Settings settings;
  settings.portraitPrefab = "Test/Broken Popup";
  InitWith(settings);

  const Testing::LogEntry entry = ThrowInFrame("the real error");
  const std::vector<Testing::LogEntry> exceptions = log_.OfType(LogType::Exception);
  ASSERT_EQ(exceptions.size(), 2u) << "the engine still logs the widget's exception";
  EXPECT_NE(exceptions[1].message.find("broken widget"), std::string::npos);
  // The widget's exception reaches the log while the first is being handled. Reporting it too
  // would count 2 and replace the text to be mailed.
  EXPECT_EQ(Error().Progress()->ErrorCount(), 1);
  EXPECT_EQ(TrackedErrorCounts(), std::vector<std::int64_t>{1});
  EXPECT_EQ(Error().StackTrace(), entry.message + "\n" + entry.stackTrace) << "the mail keeps the first error";
  EXPECT_NE(Error().Popup(), nullptr);
}

struct BrokenTemplateCase {
  const char* name;
  const char* prefab;
  const char* logged;
  friend void PrintTo(const BrokenTemplateCase& c, std::ostream* os) { *os << c.name; }
};

class ErrorPopupTemplateFailureTest : public ErrorManagerTest,
                                      public ::testing::WithParamInterface<BrokenTemplateCase> {};

TEST_P(ErrorPopupTemplateFailureTest, CountAndEventStandAndTheNextErrorTriesAgain) {
  // Both templates are registered for all cases and the parameter picks one; the third case names
  // a path that is never registered. Only the portrait entry is replaced, because the fixture's
  // screen is portrait.
  Engine::ObjectTemplate::Register("Test/Throwing Popup",
                                   [](Engine::GameObject&) { throw std::runtime_error("template broke"); });
  Engine::ObjectTemplate::Register("Test/Bare Popup", [](Engine::GameObject&) {});
  Settings settings;
  settings.portraitPrefab = GetParam().prefab;
  InitWith(settings);

  ThrowInFrame("first");
  ThrowInFrame("second");
  // The count and the event must not depend on the popup, so both errors are complete in them
  // although neither got a popup.
  EXPECT_EQ(Error().Progress()->ErrorCount(), 2);
  EXPECT_EQ(TrackedErrorCounts(), (std::vector<std::int64_t>{1, 2}));
  EXPECT_EQ(Error().Popup(), nullptr);
  EXPECT_TRUE(Popups().empty());
  int logged = 0;
  // The comparison adds 0 or 1, and the expected text may stand anywhere in the entry, so the
  // cases give only a fragment of it.
  for (const auto& entry : log_.OfType(LogType::Error)) logged += entry.message.find(GetParam().logged) != std::string::npos;
  EXPECT_EQ(logged, 2) << "each error tries to build the popup again";
  // These are the two thrown errors alone. A popup that cannot be built is logged as an Error
  // entry, so it does not come back to the service as another exception.
  EXPECT_EQ(log_.OfType(LogType::Exception).size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Templates, ErrorPopupTemplateFailureTest,
    ::testing::Values(
        BrokenTemplateCase{"Throws", "Test/Throwing Popup", "could not show the error popup: template broke"},
        BrokenTemplateCase{"NoPopupComponent", "Test/Bare Popup", "\"Test/Bare Popup\" has no ErrorPopup on its root"},
        BrokenTemplateCase{"NotRegistered", "Test/Nothing", "No error popup template for Portrait at \"Test/Nothing\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ErrorManagerTest, MissingSettingsAreReportedOnceAndExceptionsStillCount) {
  // Only the analytics settings stay reachable; neither copy of the error settings exists.
  const std::optional<std::string> analytics = Engine::Resources::LoadText("_Analytic_/AnalyticConfig");
  ASSERT_TRUE(analytics.has_value());
  Engine::Resources::SetRoots({settings_.Path()});
  WriteResource("_Analytic_/AnalyticConfig", *analytics);

  Error().Init();
  ThrowInFrame("first");
  ThrowInFrame("second");
  EXPECT_EQ(Error().Progress()->ErrorCount(), 2);
  EXPECT_EQ(TrackedErrorCounts(), (std::vector<std::int64_t>{1, 2}));
  EXPECT_TRUE(Popups().empty());
  int reported = 0;
  // find() == 0 accepts only entries that begin with the words. One Init and two exceptions
  // together may leave just one such entry.
  for (const auto& entry : log_.OfType(LogType::Error)) reported += entry.message.find("No error settings") == 0;
  EXPECT_EQ(reported, 1);
  // Without settings there is neither an address nor texts, so the action must send nothing.
  Error().SendEmailErrorStackTrace();
  StepFrame();
  EXPECT_TRUE(DeviceBridge::Calls().mails.empty());

  // Settings that turn up later are found by the next exception.
  WriteErrorSettings();
  // The earlier failed lookup must not be remembered: this exception looks again, finds the file
  // and builds the first popup.
  ThrowInFrame("third");
  EXPECT_EQ(Error().Progress()->ErrorCount(), 3);
  ASSERT_EQ(Popups().size(), 1u);
  ExpectPopupShows(kPortraitPopup, kIndonesian);
}

TEST_F(ErrorManagerTest, TheShippedSettingsShowTheFrameworkPopup) {
  // No settings are written here, so the lookup passes the empty test folder and ends at the
  // shipped resources. The texts are checked only for being present and displayed, which lets
  // their wording change freely.
  Error().Init();
  ThrowInFrame("boom");
  ErrorPopup* popup = Error().Popup();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->ShownString().has_value());
  EXPECT_FALSE(popup->ShownString()->popupTitle.empty());
  EXPECT_EQ(LabelText(std::string(kPortraitPopup) + "/Panel/Title"), popup->ShownString()->popupTitle);
  ASSERT_TRUE(Engine::UIDriver::Click(MailButton()));
  ASSERT_EQ(DeviceBridge::Calls().mails.size(), 1u);
  EXPECT_FALSE(DeviceBridge::Calls().mails.front().intent.address.empty());
}

TEST_F(ErrorManagerTest, APopupFillsOnlyTheLabelsItHas) {
  auto& root = Engine::GameObject::Create("Partial Popup");
  auto& caption = Engine::GameObject::Create("Caption", &root.transform()).AddComponent<Engine::Text>();
  caption.SetText("from the template");
  auto& popup = root.AddComponent<ErrorPopup>();
  // Only the caption is bound. The three null labels must be skipped by both the refresh and the
  // showing below.
  popup.Bind(nullptr, nullptr, nullptr, &caption);
  popup.RefreshPopupText();
  EXPECT_EQ(caption.text(), "from the template") << "nothing is held before the first showing";

  int sent = 0;
  // The popup keeps the action it is given, and SendEmail() runs it once; no service or mail app
  // takes part here.
  popup.ShowError({"Title", "Caption text", "Button", "Subject", "Body"}, [&sent] { ++sent; });
  EXPECT_EQ(caption.text(), "Caption text");
  popup.SendEmail();
  EXPECT_EQ(sent, 1);
}

}  // namespace
