// The CSV tools on any text: rows of cells, and the JSON they convert to.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Framework/Package/Parser/CSVParser.h"
#include "Framework/Package/Parser/CSVReader.h"
#include "Framework/Package/Parser/CSVToJSON.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Engine::Log::SetConsoleEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace Parser = Halvex::Framework::Parser;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)Parser::CSVReader::ReadFromString(text);
  (void)Parser::CSVParser::FromCSV(text);
  for (const bool arrays : {false, true}) {
    try {
      (void)Parser::CSVToJSON::ParseFromString(text, arrays);
    } catch (const std::invalid_argument&) {
      // A header text that appears twice, as documented.
    }
  }
  return 0;
}
