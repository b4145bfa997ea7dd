#pragma once
// Game tables as JSON text: a file in the persistent data folder ("Database/<name>.json")
// overrides the resource shipped at "Database/<name>". Every failure to produce a table (no such
// table, an override that cannot be read, text that does not parse into the records, a name that
// is not a plain file name) is one error line naming the table and its source, then a
// DatabaseException for the caller.
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Framework/Package/Core/BaseManager.h"
#include "Framework/Package/Database/DatabaseException.h"
#include "Framework/Package/Parser/JSONParser.h"
#include "Framework/Package/Parser/JSONTableReader.h"

namespace Halvex::Framework::Database {

class DatabaseManager : public Core::BaseManager<DatabaseManager> {
 public:
  /// The largest table text read, override or shipped: the largest shipped table is a few tens of
  /// kilobytes, and a larger file would cost the load its time and memory.
  static constexpr std::uintmax_t MAX_TABLE_BYTES = 1024 * 1024;

  DatabaseManager() = default;

  /// The manager needs no start-up.
  void Init() {}

  /// The table's whole text, from the override file when there is one.
  std::string Load(const std::string& databaseName) const;

  /// The records in text order; nothing when the text is empty.
  template <std::default_initializable T>
  std::optional<std::vector<T>> LoadArray(const std::string& databaseName) const {
    const Table table = Find(databaseName);
    try {
      if (auto fast = Parser::JSONTableReader::ReadArray<T>(table.text)) return std::move(*fast);
      return Parser::JSONParser::FromJSONArray<T>(table.text);
    } catch (const nlohmann::json::exception& error) {
      ThrowMalformed(databaseName, table.source, error.what());
    }
  }

  /// The table read as one T; the default of T when the text is empty.
  template <std::default_initializable T>
  T LoadObject(const std::string& databaseName) const {
    const Table table = Find(databaseName);
    try {
      return Parser::JSONParser::FromJSON<T>(table.text);
    } catch (const nlohmann::json::exception& error) {
      ThrowMalformed(databaseName, table.source, error.what());
    }
  }

  /// Replaces the override file with `json`, creating the folder when it is missing. A write
  /// that fails throws the file layer's error.
  void Save(const std::string& databaseName, const std::string& json) const;

  /// Writes the compact JSON of a record or of a list of records as the override file. Text goes
  /// to the overload above as it stands.
  template <class T>
    requires(!std::convertible_to<const T&, std::string_view>)
  void Save(const std::string& databaseName, const T& data) const {
    Save(databaseName, Parser::JSONParser::ToJSON(data, false));
  }

  /// Data folder + "/Database/" + name + ".json".
  std::string GetPersistentFilePath(const std::string& databaseName) const;
  /// "Database/" + name.
  std::string GetResourcesPath(const std::string& databaseName) const;

 private:
  struct Table {
    std::string text;
    std::string source;  // where the text came from, for error lines
  };

  Table Find(const std::string& databaseName) const;
  /// Fails the load of `databaseName` when `bytes` is above MAX_TABLE_BYTES.
  static void CheckSize(const std::string& databaseName, const std::string& source, std::uintmax_t bytes);
  [[noreturn]] static void ThrowMalformed(const std::string& databaseName, const std::string& source,
                                          const std::string& reason);
};

}  // namespace Halvex::Framework::Database
