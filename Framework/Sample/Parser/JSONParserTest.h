#pragma once
// Writes how the framework's JSON conventions render maps, lists, plain records and maps keyed
// by an enumeration to the engine log, for a developer to read; nothing here asserts.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Behaviour.h"

namespace Halvex::Framework::Sample::Parser {

class JSONParserTest : public Engine::Behaviour {
 public:
  enum class EnumTest1 { Enum1 = 0, Enum2 = 1, Enum3 = 2 };
  enum class EnumTest2 { EnumA = 0, EnumB = 1, EnumC = 2 };

  struct ClassTest {
    int intVal = 0;
    std::optional<std::string> stringVal;  // none, written as null
    float floatVal = 0.0f;
    double doubleVal = 0.0;
    EnumTest1 enumVal = EnumTest1::Enum1;
    template <class V>
    void Reflect(V& v) {
      v("intVal", intVal);
      v("stringVal", stringVal);
      v("floatVal", floatVal);
      v("doubleVal", doubleVal);
      v("enumVal", enumVal);
    }
  };
  struct ListTest {
    std::vector<EnumTest1> enumList;
    std::vector<int> intList;
    std::vector<std::string> stringList;
    template <class V>
    void Reflect(V& v) {
      v("enumList", enumList);
      v("intList", intList);
      v("stringList", stringList);
    }
  };
  struct DictTest {
    std::map<EnumTest1, int> enumDict;
    std::map<int, std::string> intDict;
    std::map<std::string, float> stringDict;
    template <class V>
    void Reflect(V& v) {
      v("enumDict", enumDict);
      v("intDict", intDict);
      v("stringDict", stringDict);
    }
  };

  /// The four cases in order: six log lines.
  void TestParse();
  void TestDictionary();
  void TestList();
  void TestClass();
  void TestRawDictionary();
};

}  // namespace Halvex::Framework::Sample::Parser
