// The error package's debug page and log lines, as a Development build has them.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "Engine/Core/Runtime.h"
#include "Engine/UI/UIDriver.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Debug/DebugManager.h"
#include "Framework/Package/Error/ErrorDebug.h"
#include "Framework/Package/Error/ErrorManager.h"
#include "Framework/Package/Error/ErrorProgress.h"
#include "tests/Framework/Package/Error/ErrorFixture.h"

namespace {

using Halvex::Framework::Core::QVR;
using Halvex::Framework::Debug::DebugButtonBinding;
using Halvex::Framework::Debug::DebugInspectorBinding;
using Halvex::Framework::Debug::DebugRegistration;
using Halvex::Framework::Debug::DebugToggleBinding;
using Halvex::Framework::Error::ErrorDebug;

class ErrorDevelopmentTest : public Testing::ErrorFixture {
 protected:
  /// A copy: other packages register controls later, which moves the panel's list.
  template <class Binding>
  static Binding Control(const std::string& caption) {
    for (const DebugRegistration* registration : QVR::Debug().RegistrationsIn(ErrorDebug::TAB)) {
      if (registration->caption == caption) {
        // get_if gives null when the binding is of another kind, so a control with the right
        // caption but the wrong kind is passed over and ends in the failure below.
        if (const auto* binding = std::get_if<Binding>(&registration->binding)) return *binding;
      }
    }
    ADD_FAILURE() << "no control " << caption;
    return {};
  }
};

TEST_F(ErrorDevelopmentTest, TheDebugPageSwitchesDetectionRaisesErrorsAndShowsTheCount) {
  WriteErrorSettings();
  QVR::Error().Init();
  std::vector<std::string> captions;
  for (const DebugRegistration* registration : QVR::Debug().RegistrationsIn(ErrorDebug::TAB)) {
    captions.push_back(registration->caption);
  }
  EXPECT_EQ(captions, (std::vector<std::string>{"Enable Auto Detect", "Trigger Error", "Error Count"}));

  const auto toggle = Control<DebugToggleBinding>("Enable Auto Detect");
  const auto trigger = Control<DebugButtonBinding>("Trigger Error");
  const auto count = Control<DebugInspectorBinding>("Error Count");
  // Control() reports an absent control without ending the test and returns an empty binding, so
  // the callbacks are asserted before anything calls them.
  ASSERT_TRUE(toggle.valueGetter && toggle.valueSetter && trigger.onClick && count.valueGetter);
  EXPECT_TRUE(toggle.valueGetter());
  EXPECT_EQ(count.valueGetter(), "0");

  // The panel's click runs inside a frame, whose loop reports what the button raises.
  Engine::Runtime::Guard(trigger.onClick);
  EXPECT_EQ(count.valueGetter(), "1");

  // With detection off, the next click must leave the count at 1, while a stack text is still held
  // for the mail.
  toggle.valueSetter(false);
  EXPECT_FALSE(toggle.valueGetter());
  Engine::Runtime::Guard(trigger.onClick);
  EXPECT_EQ(count.valueGetter(), "1");
  // A match at position 0 means that the text begins with the type of the exception the button
  // raises.
  EXPECT_EQ(QVR::Error().StackTrace()->rfind("std::logic_error: ", 0), 0u) << *QVR::Error().StackTrace();

  toggle.valueSetter(true);
  ThrowInFrame("counted again");
  // This is the third exception but the second counted one: what was raised with detection off is
  // not added later, and it has no analytics event either.
  EXPECT_EQ(count.valueGetter(), "2");
  EXPECT_EQ(TrackedErrorCounts(), (std::vector<std::int64_t>{1, 2}));
}

TEST_F(ErrorDevelopmentTest, TheMailIsLoggedWithItsSubjectAndBody) {
  WriteErrorSettings();
  QVR::Error().Init();
  ThrowInFrame("boom");
  // The button exists only once the error has brought up the popup; the fixture's 720 by 1280
  // screen makes it the portrait one.
  ASSERT_TRUE(Engine::UIDriver::Click(std::string(kPortraitPopup) + "/Panel/Send Mail Button"));

  const auto& mails = Engine::DeviceBridge::Calls().mails;
  ASSERT_EQ(mails.size(), 1u);
  // The expected line is built from the recorded mail, so the log has to carry the very subject
  // and body that went to the mail app.
  const std::string expected =
      "QVR Error => Sending mail. Subject : " + mails.front().intent.subject + "\nBody : " + mails.front().intent.body;
  int logged = 0;
  // Only exact matches over the whole log are added up, so a line written twice fails as well.
  for (const auto& entry : log_.entries()) logged += entry.message == expected ? 1 : 0;
  EXPECT_EQ(logged, 1);
}

}  // namespace
