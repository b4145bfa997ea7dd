#include "Sdk/Common/EventJournal.h"

#include <cstdio>
#include <filesystem>
#include <set>

#include "Engine/Core/Log.h"
#include "Engine/Storage/DataFolder.h"

namespace Sdk::Common {

std::string EventJournal::PathOf(std::string_view vendor) {
  return Engine::DataFolder::Path() + "/analytics/" + std::string(vendor) + ".jsonl";
}

void EventJournal::Append(std::string_view vendor, const nlohmann::ordered_json& line) {
  const std::string path = PathOf(vendor);
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
  // One write of the whole line in append mode, so a crash leaves at most a missing last line.
  const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
  std::FILE* file = std::fopen(path.c_str(), "ab");
  const bool written = file != nullptr && std::fwrite(text.data(), 1, text.size(), file) == text.size();
  if (file != nullptr) std::fclose(file);
  if (!written) {
    static std::set<std::string> reported;
    if (reported.insert(path).second) Engine::Log::Warning("Could not append analytics events to " + path);
  }
}

}  // namespace Sdk::Common
