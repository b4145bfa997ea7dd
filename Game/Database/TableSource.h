#pragma once
// Reads a game table and holds it to its content rules. A table overridden in the data folder
// that cannot be read or breaks a rule is set aside with an error line, and the table shipped
// with the game is used instead: a bad download must not stop the game. A shipped table that
// fails is a broken build and fails the load.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Database/DatabaseException.h"
#include "Framework/Package/Database/DatabaseManager.h"
#include "Framework/Package/Parser/JSONParser.h"
#include "Framework/Package/Parser/JSONTableReader.h"

namespace Halvex::Vadozu::Pyrel::Database {

class TableSource {
 public:
  /// The rows of table `name` (none for an empty text) after `check` accepted them; `check`
  /// throws a DatabaseException to refuse them.
  template <class T, class Check>
  static std::vector<T> Load(const std::string& name, Check&& check) {
    if (IsOverridden(name)) {
      try {
        std::vector<T> rows = Rows(Framework::Core::QVR::Database().LoadArray<T>(name));
        check(rows);
        return rows;
      } catch (const Framework::Database::DatabaseException& error) {
        ReportIgnoredOverride(name, error.what());
      }
      std::vector<T> rows = LoadShipped<T>(name);
      check(rows);
      return rows;
    }
    std::vector<T> rows = Rows(Framework::Core::QVR::Database().LoadArray<T>(name));
    check(rows);
    return rows;
  }

  /// The shipped rows of table `name` after `check` accepted them, whatever the data folder holds.
  template <class T, class Check>
  static std::vector<T> LoadShipped(const std::string& name, Check&& check) {
    std::vector<T> rows = LoadShipped<T>(name);
    check(rows);
    return rows;
  }

  /// Whether the data folder holds an override file for table `name`.
  static bool IsOverridden(const std::string& name);
  /// The error line of an override set aside for `reason`.
  static void ReportIgnoredOverride(const std::string& name, const std::string& reason);

 private:
  template <class T>
  static std::vector<T> Rows(std::optional<std::vector<T>> rows) {
    return rows ? std::move(*rows) : std::vector<T>{};
  }

  template <class T>
  static std::vector<T> LoadShipped(const std::string& name) {
    const std::string text = ShippedText(name);
    try {
      if (auto fast = Framework::Parser::JSONTableReader::ReadArray<T>(text)) return Rows(std::move(*fast));
      return Rows(Framework::Parser::JSONParser::FromJSONArray<T>(text));
    } catch (const nlohmann::json::exception& error) {
      ThrowMalformedShipped(name, error.what());
    }
  }

  static std::string ShippedText(const std::string& name);
  [[noreturn]] static void ThrowMalformedShipped(const std::string& name, const std::string& reason);
};

}  // namespace Halvex::Vadozu::Pyrel::Database
