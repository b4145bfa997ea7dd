// The parser test component's six log lines, exactly: maps with integer keys for enumerations,
// lists, a record with a null string, and an enumeration key read back under another enumeration.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Framework/Sample/Parser/JSONParserTest.h"
#include "support/EngineFixture.h"

namespace {

class JSONParserTestDevelopmentTest : public Testing::EngineFixture {};

TEST_F(JSONParserTestDevelopmentTest, TestParseWritesTheSixLinesInOrder) {
  auto& component = Engine::GameObject::Create("Parser Test")
                        .AddComponent<Halvex::Framework::Sample::Parser::JSONParserTest>();
  StepFrame();
  log_.Clear();
  component.TestParse();
  std::vector<std::string> lines;
  for (const auto& entry : log_.entries()) {
    EXPECT_EQ(entry.type, Engine::LogType::Log) << entry.message;
    lines.push_back(entry.message);
  }
  EXPECT_EQ(lines, (std::vector<std::string>{
                       R"({"enumDict":{"0":50},"intDict":{"1":"abc"},"stringDict":{"str1":10.1}})",
                       "50",
                       R"({"enumList":[0],"intList":[20],"stringList":["abc"]})",
                       R"({"intVal":0,"stringVal":null,"floatVal":0.0,"doubleVal":0.0,"enumVal":0})",
                       R"({"0":100})",
                       "100",
                   }));
}

}  // namespace
