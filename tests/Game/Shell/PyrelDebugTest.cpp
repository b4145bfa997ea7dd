/*
 * Checks the log output and the enumeration parsing of PyrelDebug. The log tests write values of
 * different types and compare the recorded entry's type and full text, colour prefix included. The
 * parsing tests cover names that match in any letter case and texts that must end in a
 * TableEnumException. Both go through tables of closures, since the argument type or template
 * argument differs from case to case.
 */
#include "Game/Shell/PyrelDebug.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "Game/Database/FacilityEffectType.h"
#include "Game/Database/RarityType.h"
#include "Game/Database/TenantGenderType.h"
#include "support/LogRecorder.h"

namespace {

using Halvex::Vadozu::Pyrel::Database::FacilityEffectType;
using Halvex::Vadozu::Pyrel::Database::RarityType;
using Halvex::Vadozu::Pyrel::Database::TableEnumException;
using Halvex::Vadozu::Pyrel::Database::TenantGenderType;
using Halvex::Vadozu::Pyrel::Shell::PyrelDebug;

// Stands for a type the logger can print only through its stream operator.
struct Coordinates {
  int x;
  int y;
};
// Lives in the same namespace as Coordinates, so argument-dependent lookup finds it even from a
// header included before this definition.
std::ostream& operator<<(std::ostream& out, const Coordinates& c) { return out << "(" << c.x << ", " << c.y << ")"; }

class PyrelDebugLog : public ::testing::Test {
 protected:
  // The cases write warnings and errors on purpose; with the console off they don't clutter the
  // test output, and log_ is what the checks read.
  PyrelDebugLog() { Engine::Log::SetConsoleEnabled(false); }
  Testing::LogRecorder log_;
};

TEST_F(PyrelDebugLog, EachOperationWritesOneLineWithTheColouredPrefix) {
  struct Case {
    std::string name;
    std::function<void()> write;
    Engine::LogType type;
    std::string text;
  };
  // A typed variable makes the call use the const char* form; a bare nullptr has its own type and
  // could pick another overload. The expected text is then the prefix with its trailing space and
  // nothing more.
  const char* nothing = nullptr;
  // Each closure calls the logger with its own static type, which a plain table of values could
  // not keep. The expected texts also fix the formatting: 0.6 stays "0.6" without padding zeros,
  // and true becomes "True" with a capital.
  const std::vector<Case> cases = {
      {"text", [] { PyrelDebug::Log("Loaded 12 tables"); }, Engine::LogType::Log,
       "<color=orange>[Pyrel]</color> Loaded 12 tables"},
      {"warning", [] { PyrelDebug::LogWarning(std::string("slow frame")); }, Engine::LogType::Warning,
       "<color=orange>[Pyrel]</color> slow frame"},
      {"error", [] { PyrelDebug::LogError(std::string_view("no room 7")); }, Engine::LogType::Error,
       "<color=orange>[Pyrel]</color> no room 7"},
      {"braces in the message stay as they are", [] { PyrelDebug::Log("{0} and {x}"); }, Engine::LogType::Log,
       "<color=orange>[Pyrel]</color> {0} and {x}"},
      {"integer", [] { PyrelDebug::Log(42); }, Engine::LogType::Log, "<color=orange>[Pyrel]</color> 42"},
      {"double", [] { PyrelDebug::Log(0.6); }, Engine::LogType::Log, "<color=orange>[Pyrel]</color> 0.6"},
      {"bool", [] { PyrelDebug::LogWarning(true); }, Engine::LogType::Warning, "<color=orange>[Pyrel]</color> True"},
      {"table enumeration", [] { PyrelDebug::Log(RarityType::Gold); }, Engine::LogType::Log,
       "<color=orange>[Pyrel]</color> Gold"},
      {"streamable object", [] { PyrelDebug::LogError(Coordinates{3, 4}); }, Engine::LogType::Error,
       "<color=orange>[Pyrel]</color> (3, 4)"},
      {"null text", [nothing] { PyrelDebug::Log(nothing); }, Engine::LogType::Log, "<color=orange>[Pyrel]</color> "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Entries of earlier cases are dropped, so the count of 1 below means one line per call.
    log_.Clear();
    c.write();
    // Stops the test when nothing was recorded, because the next lines read entry 0.
    ASSERT_EQ(log_.entries().size(), 1u);
    EXPECT_EQ(log_.entries()[0].type, c.type);
    EXPECT_EQ(log_.entries()[0].message, c.text);
  }
}

// The whole name has to match and only the case of its letters is free: "doubletapchance" finds
// DoubleTapChance.
TEST(PyrelDebugParseEnum, MatchesMemberNamesWithoutRegardToCase) {
  EXPECT_EQ(PyrelDebug::ParseEnum<RarityType>("gold"), RarityType::Gold);
  EXPECT_EQ(PyrelDebug::ParseEnum<RarityType>("BRONZE"), RarityType::Bronze);
  EXPECT_EQ(PyrelDebug::ParseEnum<RarityType>("Silver"), RarityType::Silver);
  EXPECT_EQ(PyrelDebug::ParseEnum<TenantGenderType>("female"), TenantGenderType::Female);
  EXPECT_EQ(PyrelDebug::ParseEnum<FacilityEffectType>("doubletapchance"), FacilityEffectType::DoubleTapChance);
  EXPECT_EQ(PyrelDebug::ParseEnum<FacilityEffectType>("SHARDBONUS"), FacilityEffectType::ShardBonus);
}

TEST(PyrelDebugParseEnum, TextNamingNoMemberThrowsNamingTextAndEnumeration) {
  struct Case {
    std::string text;
    std::function<void(const std::string&)> parse;
    std::string enumeration;
  };
  // Drops the parsed value, as only the exception matters here.
  const auto rarity = [](const std::string& t) { PyrelDebug::ParseEnum<RarityType>(t); };
  // Near misses are refused: "Golden" only begins with a member name, "gold " has a trailing space
  // that is not trimmed, and "2" is not taken as a numeric value. "Gold" is valid for RarityType
  // but not for TenantGenderType, so the lookup stays within the requested enumeration.
  const std::vector<Case> cases = {
      {"Golden", rarity, "RarityType"},
      {"gold ", rarity, "RarityType"},
      {"", rarity, "RarityType"},
      {"2", rarity, "RarityType"},
      {"Gold", [](const std::string& t) { PyrelDebug::ParseEnum<TenantGenderType>(t); }, "TenantGenderType"},
      {"Income Coin", [](const std::string& t) { PyrelDebug::ParseEnum<FacilityEffectType>(t); }, "FacilityEffectType"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.text + "\"");
    // Caught by hand because the message is checked too. When nothing is thrown, the failure is
    // recorded and the loop goes on to the next text.
    try {
      c.parse(c.text);
      ADD_FAILURE() << "no exception";
    } catch (const TableEnumException& e) {
      const std::string what = e.what();
      // The quotes belong to the search, so for "gold " the message must show the text with its
      // space intact.
      EXPECT_NE(what.find("\"" + c.text + "\""), std::string::npos) << what;
      EXPECT_NE(what.find(c.enumeration), std::string::npos) << what;
    }
  }
}

}  // namespace
