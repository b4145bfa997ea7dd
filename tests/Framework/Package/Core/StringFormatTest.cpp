/*
 * Checks the formatter that replaces numbered items in braces with argument texts. Tables of
 * formats cover the accepted syntax and the rejected one, where std::invalid_argument is thrown,
 * and the last test covers how typed arguments become text before they are inserted.
 */
#include "Framework/Package/Core/StringFormat.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Framework/Package/Core/PackageType.h"

namespace Halvex::Framework::Core {
namespace {

// An enum without registered names, used to show that such a value is written as its number, 7.
enum class Unnamed { First = 7 };

struct FormatCase {
  std::string format;
  std::vector<std::string> args;
  std::string expected;
};

TEST(StringFormatTest, ReplacesItemsByIndex) {
  // Doubled braces stand for one literal brace. A width pads but does not cut: "ab" in width 5
  // gets three spaces, on the left when positive and on the right when negative, while "long" in
  // width 1 stays whole.
  const std::vector<FormatCase> cases = {
      {"QVR {0} => {1}", {"Time", "synced"}, "QVR Time => synced"},
      {"{1}{0}{1}", {"a", "b"}, "bab"},
      {"no items", {"unused"}, "no items"},
      {"", {}, ""},
      {"{{0}} is {0}", {"x"}, "{0} is x"},
      {"}}{{", {}, "}{"},
      {"[{0,5}]", {"ab"}, "[   ab]"},
      {"[{0,-5}]", {"ab"}, "[ab   ]"},
      {"[{0,1}]", {"long"}, "[long]"},
      {"{ 0 }", {"spaced"}, "spaced"},
      // An argument's own braces are text, never items.
      {"{0}", {"{1}"}, "{1}"},
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(c.format);
    EXPECT_EQ(StringFormat::Format(c.format, std::span<const std::string>(c.args)), c.expected);
  }
}

TEST(StringFormatTest, RejectsMalformedFormats) {
  const std::vector<std::string> args = {"a"};
  // With one argument, {1} is out of range. Format specifiers such as :N2 are refused, not
  // ignored.
  const std::vector<std::string> bad = {"{1}", "{0", "{", "}", "x } y", "{a}", "{}", "{0:N2}", "{0,}", "{-1}"};
  for (const std::string& format : bad) {
    SCOPED_TRACE(format);
    EXPECT_THROW(StringFormat::Format(format, std::span<const std::string>(args)), std::invalid_argument);
  }
}

TEST(StringFormatTest, VariadicArgumentsBecomeTheirTexts) {
  // A null C string must become empty text instead of being read.
  const char* none = nullptr;
  EXPECT_EQ(StringFormat::Format("{0}|{1}|{2}|{3}|{4}", 42, -7LL, true, false, 'c'), "42|-7|True|False|c");
  EXPECT_EQ(StringFormat::Format("{0}|{1}|{2}", 0.1, 2.5f, 1e21), "0.1|2.5|1e+21");
  EXPECT_EQ(StringFormat::Format("{0}|{1}|{2}", std::string("s"), std::string_view("v"), none), "s|v|");
  EXPECT_EQ(StringFormat::Format("{0}|{1}|{2}", PackageType::UserData, PackageType::Prefab, Unnamed::First),
            "UserData|Prefab|7");
  // A value outside the named package types falls back to its number.
  EXPECT_EQ(StringFormat::Format("{0}", static_cast<PackageType>(99)), "99");
}

}  // namespace
}  // namespace Halvex::Framework::Core
