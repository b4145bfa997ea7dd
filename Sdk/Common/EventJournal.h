#pragma once
// What a vendor stand-in would have sent, one JSON object a line, appended to
// "<data folder>/analytics/<vendor>.jsonl" so that a developer can read it after a run. A line
// that cannot be written is reported to the log once per file and the event is still recorded
// in memory by its stand-in.
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

namespace Sdk::Common {

class EventJournal {
 public:
  EventJournal() = delete;

  /// Appends `line` as one compact JSON line to the vendor's file.
  static void Append(std::string_view vendor, const nlohmann::ordered_json& line);
  /// A JSON object of a name -> variant map, each value as its alternative writes itself.
  template <class Map>
  static nlohmann::ordered_json Object(const Map& values) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    // Named entry, not a structured binding: clang cannot capture a binding in the visitor.
    for (const auto& entry : values) {
      std::visit([&object, &entry](const auto& v) { object[entry.first] = v; }, entry.second);
    }
    return object;
  }
  /// The vendor's file path in the current data folder.
  static std::string PathOf(std::string_view vendor);
};

}  // namespace Sdk::Common
