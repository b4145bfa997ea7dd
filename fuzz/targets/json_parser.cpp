// The framework JSON reader on any text: it fails with the JSON library's error or reads.
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Framework/Package/Parser/JSONParser.h"
#include "Framework/Package/RemoteData/GameStatusConfig.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Engine::Log::SetConsoleEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using Halvex::Framework::Parser::JSONParser;
  const std::string text(reinterpret_cast<const char*>(data), size);
  // Only the JSON library's exceptions count as a normal refusal; any other type escapes and stops
  // the fuzzer as a finding.
  try {
    (void)JSONParser::ParseGenericJSON(text);
  } catch (const nlohmann::json::exception&) {
  }
  // A separate try, so that text the generic parse rejects still reaches the overwrite path.
  try {
    // A new object per input keeps one run's fields out of the next.
    Halvex::Framework::RemoteData::GameStatusConfig status;
    JSONParser::FromJSONOverwrite(text, status);
    (void)JSONParser::ToJSON(status, true);
  } catch (const nlohmann::json::exception&) {
  }
  return 0;
}
