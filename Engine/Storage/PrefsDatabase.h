#pragma once
// The preferences store file behind PlayerPrefs: one SQLite connection in WAL mode with its
// statements prepared once. Not locked: PlayerPrefs serialises every call.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

class PrefsDatabase {
 public:
  /// The kind of value a key holds; stored in the type column.
  enum class ValueType : int { Int = 1, Float = 2, String = 3 };

  /// Opens the store at `path`. A file that is not a sound store is moved aside first and a
  /// fresh store started; the error lines to log for that are appended to `errorLines`.
  /// Throws std::runtime_error when the store cannot be opened.
  static std::unique_ptr<PrefsDatabase> Open(const std::string& path, std::vector<std::string>& errorLines);

  PrefsDatabase(const PrefsDatabase&) = delete;
  PrefsDatabase& operator=(const PrefsDatabase&) = delete;
  ~PrefsDatabase();

  // Each write is one durable transaction. Failures throw std::runtime_error.
  void SetInteger(std::string_view key, ValueType type, std::int64_t value);
  void SetText(std::string_view key, std::string_view value);
  /// The value when the key holds one of `type`.
  std::optional<std::int64_t> GetInteger(std::string_view key, ValueType type);
  std::optional<std::string> GetText(std::string_view key);
  bool Has(std::string_view key);
  void Delete(std::string_view key);
  void DeleteAll();
  /// Runs `writes` as one transaction: one durable commit for all of them, or none stored when
  /// one fails (its error is thrown).
  void Together(const std::function<void()>& writes);
  /// Copies the write-ahead log into the store file.
  void Checkpoint();

  /// True once SQLite reported the file damaged; the owner closes it so the next open checks it.
  bool Broken() const { return broken_; }

 private:
  enum class OpenStatus { Ok, Corrupt, Failed };

  PrefsDatabase(std::string path, sqlite3* db);
  static OpenStatus TryOpen(const std::string& path, std::unique_ptr<PrefsDatabase>& out, std::string& reason);
  static std::string MoveAside(const std::string& path);
  /// Prepares the cached statements; an SQLite result code.
  int PrepareStatements();
  [[noreturn]] void Fail(const char* operation, int code);
  void Bind(int code, const char* operation);
  void Run(sqlite3_stmt* statement, const char* operation);

  std::string path_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* get_ = nullptr;
  sqlite3_stmt* set_ = nullptr;
  sqlite3_stmt* has_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
  bool broken_ = false;
};

}  // namespace Engine
