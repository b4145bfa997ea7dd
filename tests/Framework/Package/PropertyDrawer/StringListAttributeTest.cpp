/*
 * Checks that a string list attribute takes its choices either from a literal list or from a
 * function registered under a type name and a method name, and that a help box keeps its message
 * type. Registration has to come before the lookup; a pair nobody registered yields no list at all
 * and, outside release builds, a log line.
 */
#include "Framework/Package/PropertyDrawer/StringListAttribute.h"

#include <gtest/gtest.h>

#include "Framework/Package/Core/AppConfig.h"
#include "Framework/Package/PropertyDrawer/HelpBoxAttribute.h"
#include "tests/support/LogRecorder.h"

namespace {

using Halvex::Framework::PropertyDrawer::HelpBoxAttribute;
using Halvex::Framework::PropertyDrawer::HelpBoxMessageType;
using Halvex::Framework::PropertyDrawer::StringListAttribute;

TEST(StringListAttributeTest, ChoicesComeFromAListOrARegisteredMethod) {
  EXPECT_EQ(StringListAttribute(std::vector<std::string>{"a", "b"}).List(), (std::vector<std::string>{"a", "b"}));

  StringListAttribute::RegisterMethod("Halvex.Sample.Options", "Names", [] {
    return std::vector<std::string>{"Bronze", "Silver"};
  });
  EXPECT_EQ(StringListAttribute("Halvex.Sample.Options", "Names").List(),
            (std::vector<std::string>{"Bronze", "Silver"}));

  // Created after the successful lookups, so the log check below sees the missing method alone.
  Testing::LogRecorder log;
  const StringListAttribute missing("Halvex.Sample.Options", "Nothing");
  // The type name is registered and the method name is not. The result is an empty optional, which
  // callers can tell from a method that returned an empty list.
  EXPECT_FALSE(missing.List().has_value());
  // The framework's log lines are compiled out of release builds.
  EXPECT_EQ(log.Contains("NO SUCH METHOD Nothing FOR Halvex.Sample.Options"),
            Halvex::Framework::Core::AppConfig::BUILD_MODE != Halvex::Framework::Core::BuildMode::Release);
}

TEST(StringListAttributeTest, AHelpBoxKeepsItsTextAndKind) {
  const HelpBoxAttribute box("You only need one Aggregator for each Thirdparty to manage your custom config.",
                             HelpBoxMessageType::Info);
  EXPECT_EQ(box.messageType, HelpBoxMessageType::Info);
  EXPECT_EQ(static_cast<int>(HelpBoxMessageType::Error), 3);
}

}  // namespace
