/*
 * Checks how a language and region are read from POSIX locale names and which environment variable
 * supplies the name. Parsing is tested on plain strings. The environment tests change the real
 * variables of the process, so their fixture saves the values first and restores them after each
 * test.
 */
#include "Engine/Device/DeviceLocale.h"

#include <stdlib.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "tests/support/LogRecorder.h"

namespace {

using Engine::DeviceLocale;

// The name is both the input to parse and the label shown when a case fails.
struct ParseCase {
  const char* name;
  std::optional<DeviceLocale> expected;
};

TEST(DeviceLocale, ParsesPosixLocaleNames) {
  // The encoding after the dot and the modifier after the at sign are dropped, the language is
  // lowered and the region raised, so EN_gb becomes en and GB. A region may be missing, or be
  // three digits as in es_419, but three letters are refused. C and POSIX stand for US English.
  // Names that do not fit give no value at all, not a partial one.
  const std::vector<ParseCase> cases = {
      {"id_ID.UTF-8", DeviceLocale{"id", "ID"}},
      {"en_US", DeviceLocale{"en", "US"}},
      {"pt_BR.utf8", DeviceLocale{"pt", "BR"}},
      {"sr_RS@latin", DeviceLocale{"sr", "RS"}},
      {"de_DE.ISO-8859-15@euro", DeviceLocale{"de", "DE"}},
      {"de", DeviceLocale{"de", ""}},
      {"fil_PH.UTF-8", DeviceLocale{"fil", "PH"}},
      {"es_419.UTF-8", DeviceLocale{"es", "419"}},
      {"EN_gb", DeviceLocale{"en", "GB"}},
      {"en-AU", DeviceLocale{"en", "AU"}},
      {"C", DeviceLocale{"en", "US"}},
      {"C.UTF-8", DeviceLocale{"en", "US"}},
      {"POSIX", DeviceLocale{"en", "US"}},
      {"", std::nullopt},
      {"e", std::nullopt},
      {"english_US", std::nullopt},
      {"en_USA", std::nullopt},
      {"en_", std::nullopt},
      {"12_34", std::nullopt},
      {"../../etc/passwd", std::nullopt},
      {"d\xC3\xA9_FR", std::nullopt},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DeviceLocale::Parse(c.name), c.expected);
  }
}

class LocaleEnvironment : public ::testing::Test {
 protected:
  // Listed from the strongest to the weakest. The saved values are matched to these names by
  // index, so both must keep the same order.
  static constexpr const char* kVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};

  void SetUp() override {
    Engine::Log::SetConsoleEnabled(false);
    for (const char* name : kVariables) {
      const char* value = getenv(name);
      // An unset variable is saved as an empty optional, apart from one set to empty text, so that
      // each can be restored as it was.
      saved_.push_back(value != nullptr ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  void TearDown() override {
    for (std::size_t i = 0; i < saved_.size(); ++i) Set(kVariables[i], saved_[i]);
  }
  static void Set(const char* name, const std::optional<std::string>& value) {
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }

 private:
  std::vector<std::optional<std::string>> saved_;
};

// The three variables as a case sets them, where an empty optional means unset, with the locale
// and warning they should lead to.
struct EnvironmentCase {
  const char* name;
  std::optional<std::string> all;
  std::optional<std::string> messages;
  std::optional<std::string> lang;
  DeviceLocale expected;
  bool warns;
};

TEST_F(LocaleEnvironment, TakesTheFirstSetVariableInPosixOrder) {
  // The first variable with a non-empty value decides. Finding none is normal and gives US English
  // silently, while an unreadable name gives the same answer with a warning.
  const std::vector<EnvironmentCase> cases = {
      {"LANG alone", std::nullopt, std::nullopt, "id_ID.UTF-8", {"id", "ID"}, false},
      {"LC_MESSAGES over LANG", std::nullopt, "fr_FR.UTF-8", "id_ID.UTF-8", {"fr", "FR"}, false},
      {"LC_ALL over both", "ja_JP.UTF-8", "fr_FR.UTF-8", "id_ID.UTF-8", {"ja", "JP"}, false},
      {"empty values are unset", "", "", "ms_MY", {"ms", "MY"}, false},
      {"nothing set", std::nullopt, std::nullopt, std::nullopt, {"en", "US"}, false},
      {"C locale", "C", std::nullopt, "id_ID.UTF-8", {"en", "US"}, false},
      // An unreadable name does not fall through to the next variable, as in the C library.
      {"bad name", "not a locale", std::nullopt, "id_ID.UTF-8", {"en", "US"}, true},
  };
  for (const EnvironmentCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new recorder per case makes the warning count start from zero.
    Testing::LogRecorder log;
    // All three are set or unset each time, so nothing is left over from the case before.
    Set("LC_ALL", c.all);
    Set("LC_MESSAGES", c.messages);
    Set("LANG", c.lang);
    EXPECT_EQ(DeviceLocale::FromEnvironment(), c.expected);
    EXPECT_EQ(log.OfType(Engine::LogType::Warning).size(), c.warns ? 1u : 0u);
  }
}

}  // namespace
