#pragma once
// Sample of the JSON parser: times a number of serialisations of one small record with the
// framework's parser and with the engine's field-order serialiser.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/Behaviour.h"

namespace Halvex::Framework::Sample::Parser {

class ParserExample : public Engine::Behaviour {
 public:
  /// The library behind the framework's parser, and the engine's serialiser.
  static constexpr std::string_view FRAMEWORK_SERIALISER = "nlohmann/json";
  static constexpr std::string_view ENGINE_SERIALISER = "JsonUtility";

  struct ClassTest {
    int intVal = 0;
    std::string stringVal;
    float floatVal = 1.0f;
    double doubleVal = 2.0;
    template <class V>
    void Reflect(V& v) {
      v("intVal", intVal);
      v("stringVal", stringVal);
      v("floatVal", floatVal);
      v("doubleVal", doubleVal);
    }
  };

  int count = 100000;

  /// Runs `action` `count` times and logs how long that took.
  static void RunTest(int count, std::string_view name, const std::function<void()>& action);

 protected:
  void Start() override;
};

}  // namespace Halvex::Framework::Sample::Parser
