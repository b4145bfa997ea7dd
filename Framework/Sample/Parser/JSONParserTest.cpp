/*
 * Feeds small sample values through JSONParser and logs the text that comes out. TestParse runs
 * the four cases in order, and each case builds its own values, so they share no state and can
 * also be called singly. The two map cases read their text back and log the value found, which
 * shows whether an enumeration key survives the trip.
 */
#include "Framework/Sample/Parser/JSONParserTest.h"

#include "Engine/Core/Log.h"
#include "Framework/Package/Parser/JSONParser.h"

namespace Halvex::Framework::Sample::Parser {

using Framework::Parser::JSONParser;

void JSONParserTest::TestParse() {
  TestDictionary();
  TestList();
  TestClass();
  TestRawDictionary();
}

void JSONParserTest::TestDictionary() {
  DictTest dict;
  dict.enumDict[EnumTest1::Enum1] = 50;
  dict.intDict[1] = "abc";
  dict.stringDict["str1"] = 10.1f;
  const std::string json = JSONParser::ToJSON(dict, false);
  Engine::Log::Info(json);
  const DictTest read = JSONParser::FromJSON<DictTest>(json);
  // A lookup with find tells a lost key, logged as "(none)", from a stored number; a surviving
  // entry logs 50.
  const auto found = read.enumDict.find(EnumTest1::Enum1);
  Engine::Log::Info(found != read.enumDict.end() ? std::to_string(found->second) : std::string("(none)"));
}

void JSONParserTest::TestList() {
  ListTest list;
  list.enumList = {EnumTest1::Enum1};
  list.stringList = {"abc"};
  list.intList = {20};
  Engine::Log::Info(JSONParser::ToJSON(list, false));
}

void JSONParserTest::TestClass() { Engine::Log::Info(JSONParser::ToJSON(ClassTest{}, false)); }

void JSONParserTest::TestRawDictionary() {
  const std::map<EnumTest1, int> raw = {{EnumTest1::Enum1, 100}};
  const std::string json = JSONParser::ToJSON(raw, false);
  Engine::Log::Info(json);
  // Read keyed by another enumeration: the keys are integers, so Enum1 comes back as EnumA.
  std::map<EnumTest2, int> other;
  JSONParser::FromJSONOverwrite(json, other);
  const auto found = other.find(EnumTest2::EnumA);
  Engine::Log::Info(found != other.end() ? std::to_string(found->second) : std::string("(none)"));
}

}  // namespace Halvex::Framework::Sample::Parser
