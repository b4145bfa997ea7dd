/*
 * Supplies the non-template half of table loading: finding an override, fetching the shipped text
 * and reporting failures. Trouble with a shipped table is logged and thrown, whereas a refused
 * override is just logged, so that Load can go on to the shipped rows.
 */
#include "Game/Database/TableSource.h"

#include <filesystem>
#include <system_error>

#include "Engine/Core/Log.h"
#include "Engine/Storage/Resources.h"

namespace Halvex::Vadozu::Pyrel::Database {

namespace {

[[noreturn]] void Fail(const std::string& message) {
  Engine::Log::Error(message);
  throw Framework::Database::DatabaseException(message);
}

}  // namespace

bool TableSource::IsOverridden(const std::string& name) {
  // With the error code a failed file query yields false instead of throwing, and the table then
  // counts as not overridden.
  std::error_code error;
  return std::filesystem::is_regular_file(Framework::Core::QVR::Database().GetPersistentFilePath(name), error);
}

std::string TableSource::ShippedText(const std::string& name) {
  const std::string resource = Framework::Core::QVR::Database().GetResourcesPath(name);
  std::optional<std::string> text = Engine::Resources::LoadText(resource);
  if (!text) Fail("Database: table \"" + name + "\" has no shipped resource \"" + resource + "\"");
  // The size is tested before any parsing; a text of exactly MAX_TABLE_BYTES still passes.
  if (text->size() > Framework::Database::DatabaseManager::MAX_TABLE_BYTES) {
    Fail("Database: shipped table \"" + name + "\" holds " + std::to_string(text->size()) + " bytes, more than the " +
         std::to_string(Framework::Database::DatabaseManager::MAX_TABLE_BYTES) + " a table may");
  }
  return std::move(*text);
}

void TableSource::ThrowMalformedShipped(const std::string& name, const std::string& reason) {
  Fail("Database: shipped table \"" + name + "\" is malformed: " + reason);
}

void TableSource::ReportIgnoredOverride(const std::string& name, const std::string& reason) {
  Engine::Log::Error("Database: the data-folder copy of table \"" + name +
                     "\" is ignored and the shipped table is used: " + reason);
}

}  // namespace Halvex::Vadozu::Pyrel::Database
