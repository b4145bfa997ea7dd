#pragma once
// A table row or an editor asset whose content breaks the rules the game relies on. The message
// names the table (or the asset's path), the row and the field, so a broken data file can be
// found without a debugger.
#include <optional>
#include <string>
#include <utility>

#include "Framework/Package/Database/DatabaseException.h"

namespace Halvex::Vadozu::Pyrel::Database {

class DatabaseContentException : public Framework::Database::DatabaseException {
 public:
  /// A rule broken by row `row` (none: by the table as a whole) in `field` (empty: the whole row).
  static DatabaseContentException ForRow(const std::string& table, std::optional<int> row, const std::string& field,
                                         const std::string& problem);
  /// A rule broken by the asset at resource path `path`.
  static DatabaseContentException ForAsset(const std::string& path, const std::string& field,
                                           const std::string& problem);

  /// The table name, or the asset's resource path.
  const std::string& table() const { return table_; }
  std::optional<int> row() const { return row_; }
  const std::string& field() const { return field_; }

 private:
  DatabaseContentException(std::string message, std::string table, std::optional<int> row, std::string field)
      : DatabaseException(std::move(message)), table_(std::move(table)), row_(row), field_(std::move(field)) {}

  std::string table_;
  std::optional<int> row_;
  std::string field_;
};

inline DatabaseContentException DatabaseContentException::ForRow(const std::string& table, std::optional<int> row,
                                                                 const std::string& field,
                                                                 const std::string& problem) {
  std::string message = "Database: table \"" + table + "\"";
  if (row) message += ", row " + std::to_string(*row);
  if (!field.empty()) message += ", field \"" + field + "\"";
  return DatabaseContentException(message + ": " + problem, table, row, field);
}

inline DatabaseContentException DatabaseContentException::ForAsset(const std::string& path, const std::string& field,
                                                                   const std::string& problem) {
  std::string message = "Database: asset \"" + path + "\"";
  if (!field.empty()) message += ", field \"" + field + "\"";
  return DatabaseContentException(message + ": " + problem, path, std::nullopt, field);
}

}  // namespace Halvex::Vadozu::Pyrel::Database
