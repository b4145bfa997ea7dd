/*
 * Turns a table name into JSON text: it looks for an override file in the data folder, then for a
 * shipped resource, and it also writes override files. Names pass CheckName before a path is built
 * from them, so a refused name never reaches the disk or the resources. Find pairs the text with a
 * label of its source, which the load templates in the header hand to ThrowMalformed when parsing
 * fails. Refused names and failed loads end in Fail, while errors from writing a file pass through
 * unchanged.
 */
#include "Framework/Package/Database/DatabaseManager.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "Engine/Core/Log.h"
#include "Engine/Storage/AtomicFile.h"
#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/Resources.h"

namespace Halvex::Framework::Database {

namespace {

constexpr std::string_view kFolder = "Database";

// Being noreturn, it lets Find end without a return value and CheckName fall off its end after the
// call.
[[noreturn]] void Fail(const std::string& message) {
  Engine::Log::Error(message);
  throw DatabaseException(message);
}

// The name becomes a file name and a resource path, so it must stay one plain name.
void CheckName(const std::string& databaseName) {
  // The length 3 is given because a view built from the bare literal would stop at the NUL and
  // leave it out of the set.
  constexpr std::string_view kSeparators("/\\\0", 3);
  // Two dots are refused anywhere in the name, so "a..b" fails while "a.b" passes.
  const bool refused = databaseName.empty() || databaseName.find_first_of(kSeparators) != std::string::npos ||
                       databaseName.find("..") != std::string::npos;
  if (!refused) return;
  // Only the part before a NUL can be shown.
  Fail("Database: refused the table name \"" + std::string(databaseName.c_str()) +
       "\": a table name is not empty and has no '/', '\\', '..' or NUL");
}

std::string FolderPath() { return Engine::DataFolder::Path() + "/" + std::string(kFolder); }

std::string FilePath(const std::string& databaseName) { return FolderPath() + "/" + databaseName + ".json"; }

std::string ResourcePath(const std::string& databaseName) { return std::string(kFolder) + "/" + databaseName; }

}  // namespace

std::string DatabaseManager::Load(const std::string& databaseName) const { return Find(databaseName).text; }

void DatabaseManager::Save(const std::string& databaseName, const std::string& json) const {
  CheckName(databaseName);
  // Does nothing when the folder is there already; a failure throws a filesystem error, not a
  // DatabaseException.
  std::filesystem::create_directories(FolderPath());
  Engine::WriteFileAtomic(FilePath(databaseName), json);
}

std::string DatabaseManager::GetPersistentFilePath(const std::string& databaseName) const {
  CheckName(databaseName);
  return FilePath(databaseName);
}

std::string DatabaseManager::GetResourcesPath(const std::string& databaseName) const {
  CheckName(databaseName);
  return ResourcePath(databaseName);
}

DatabaseManager::Table DatabaseManager::Find(const std::string& databaseName) const {
  CheckName(databaseName);
  const std::string file = FilePath(databaseName);
  std::error_code error;
  // The error_code overload answers false instead of throwing, so a missing file, or a folder of
  // that name, leads on to the resource.
  if (std::filesystem::is_regular_file(file, error)) {
    // Looked at before reading: a huge download must not be read at all.
    const std::uintmax_t bytes = std::filesystem::file_size(file, error);
    if (!error) CheckSize(databaseName, "\"" + file + "\"", bytes);
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    // An empty file sets the fail bit on `text`, not on `in`, so it passes the test below and
    // loads as empty text.
    if (in) text << in.rdbuf();
    // An override that is there but unreadable must not quietly give way to the shipped table.
    if (!in || in.bad()) Fail("Database: table \"" + databaseName + "\" cannot be read from \"" + file + "\"");
    return {std::move(text).str(), "\"" + file + "\""};
  }
  const std::string resource = ResourcePath(databaseName);
  if (std::optional<std::string> text = Engine::Resources::LoadText(resource)) {
    CheckSize(databaseName, "resource \"" + resource + "\"", text->size());
    return {std::move(*text), "resource \"" + resource + "\""};
  }
  Fail("Database: table \"" + databaseName + "\" not found: neither \"" + file + "\" nor resource \"" + resource +
       "\" exists");
}

void DatabaseManager::CheckSize(const std::string& databaseName, const std::string& source, std::uintmax_t bytes) {
  // The limit itself is allowed: 1048576 bytes pass and 1048577 fail.
  if (bytes <= MAX_TABLE_BYTES) return;
  Fail("Database: table \"" + databaseName + "\" from " + source + " holds " + std::to_string(bytes) +
       " bytes, more than the " + std::to_string(MAX_TABLE_BYTES) + " a table may");
}

// The load templates call this as the last step of their catch blocks; noreturn spares them a
// return value there.
void DatabaseManager::ThrowMalformed(const std::string& databaseName, const std::string& source,
                                     const std::string& reason) {
  Fail("Database: table \"" + databaseName + "\" from " + source + " is malformed: " + reason);
}

}  // namespace Halvex::Framework::Database
