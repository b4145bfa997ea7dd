#include "Framework/Package/Parser/JSONTableReader.h"

#include "Engine/Storage/JsonUtility.h"

namespace Halvex::Framework::Parser {

bool JSONTableReader::Parse(const std::string& text, Element& root) {
  if (Engine::JsonUtility::IsBlank(text)) return false;
  // One parser per thread keeps its buffers from table to table.
  thread_local simdjson::dom::parser parser;
  return parser.parse(text.data(), text.size(), true).get(root) == simdjson::SUCCESS;
}

}  // namespace Halvex::Framework::Parser
