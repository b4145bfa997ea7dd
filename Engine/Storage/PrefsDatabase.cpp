#include "Engine/Storage/PrefsDatabase.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

#include "Engine/Storage/AsideKey.h"

namespace Engine {

namespace {

constexpr const char* kCompanions[] = {"-wal", "-shm"};

constexpr const char* kCreateTable = "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)";

// How long a write waits for another connection's lock. Writes run on the main thread, so a
// long wait is a frozen frame; a write that times out fails and its caller retries later.
constexpr int kBusyWaitMilliseconds = 20;

bool IsCorruptCode(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool Exists(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0;
}

bool SyncPath(const std::string& path, int flags) {
  const int fd = open(path.c_str(), flags | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = fsync(fd) == 0;
  close(fd);
  return synced;
}

// A first launch's store, made whole under a name of its own and linked into place. SQLite
// turning a new file into a logged store spends seven syncs on it; this spends two, and no
// half-made store ever stands under the real name (a kill leaves at most the temporary file).
// Best effort: when any step fails nothing is linked, and the open goes on as for any file.
void MakeFreshStore(const std::string& path) {
  if (Exists(path)) return;
  // A log without its file is the open's to judge.
  for (const char* companion : kCompanions) {
    if (Exists(path + companion)) return;
  }
  const std::string temp = path + ".new-" + std::to_string(getpid());
  auto removeTemp = [&temp] {
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) std::remove((temp + suffix).c_str());
  };
  removeTemp();
  sqlite3* db = nullptr;
  bool made = sqlite3_open_v2(temp.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK;
  // Unlogged and unsynced while nobody else can see the file; the whole file is synced below.
  const std::string setUp = std::string("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; ") + kCreateTable +
                            "; PRAGMA journal_mode=WAL;";
  made = made && sqlite3_exec(db, setUp.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  made = sqlite3_close(db) == SQLITE_OK && made;
  made = made && SyncPath(temp, O_RDONLY);
  // A link, unlike a rename, never replaces a store another process made meanwhile.
  made = made && link(temp.c_str(), path.c_str()) == 0;
  removeTemp();
  if (!made) return;
  const std::size_t slash = path.find_last_of('/');
  SyncPath(slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash), O_RDONLY | O_DIRECTORY);
}

// Resets the statement when the call that used it ends, so no binding outlives its data.
struct StatementUse {
  sqlite3_stmt* statement;
  ~StatementUse() {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
  }
};

int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  // A null pointer would bind NULL instead of an empty text.
  const char* data = text.data() != nullptr ? text.data() : "";
  return sqlite3_bind_text64(statement, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

PrefsDatabase::PrefsDatabase(std::string path, sqlite3* db) : path_(std::move(path)), db_(db) {}

PrefsDatabase::~PrefsDatabase() {
  for (sqlite3_stmt* statement : {get_, set_, has_, delete_, deleteAll_}) sqlite3_finalize(statement);
  // A damaged file is left exactly as it is for the next open to inspect and move aside.
  if (broken_) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_close_v2(db_);
}

PrefsDatabase::OpenStatus PrefsDatabase::TryOpen(const std::string& path, std::unique_ptr<PrefsDatabase>& out,
                                                 std::string& reason) {
  sqlite3* raw = nullptr;
  const int openCode = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // The object owns the handle from here on, so every early return closes it.
  std::unique_ptr<PrefsDatabase> store(new PrefsDatabase(path, raw));
  if (openCode != SQLITE_OK) {
    reason = raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(openCode);
    return IsCorruptCode(openCode) ? OpenStatus::Corrupt : OpenStatus::Failed;
  }
  sqlite3* db = store->db_;
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kBusyWaitMilliseconds);
  // SQLite falls back to reading a file it may not write; a store that cannot take saves is of no use.
  if (sqlite3_db_readonly(db, "main") == 1) {
    reason = "the store file can be read but not written";
    return OpenStatus::Failed;
  }
  // Until the file has passed its check, closing must not write into it.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

  auto failed = [&](int code) {
    reason = sqlite3_errmsg(db);
    return IsCorruptCode(code) ? OpenStatus::Corrupt : OpenStatus::Failed;
  };
  // Runs one statement and keeps the text of its first row.
  auto single = [&](const char* sql, std::string* firstRow) -> int {
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (code != SQLITE_OK) return code;
    code = sqlite3_step(statement);
    if (code == SQLITE_ROW && firstRow != nullptr) {
      const unsigned char* text = sqlite3_column_text(statement, 0);
      *firstRow = text != nullptr ? reinterpret_cast<const char*>(text) : "";
    }
    while (code == SQLITE_ROW) code = sqlite3_step(statement);
    sqlite3_finalize(statement);
    return code == SQLITE_DONE ? SQLITE_OK : code;
  };

  std::string check;
  if (int code = single("PRAGMA quick_check", &check); code != SQLITE_OK) return failed(code);
  if (check != "ok") {
    reason = "integrity check: " + check;
    return OpenStatus::Corrupt;
  }
  // Another program's database is not ours to change: look before switching the journal mode.
  std::string others;
  constexpr const char* kOthers =
      "SELECT count(*) FROM sqlite_master WHERE name <> 'prefs' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'";
  if (int code = single(kOthers, &others); code != SQLITE_OK) {
    return failed(code);
  }
  if (others != "0") {
    reason = "not a preferences store: it holds other tables";
    return OpenStatus::Corrupt;
  }
  std::string tables;
  if (int code = single("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", &tables);
      code != SQLITE_OK) {
    return failed(code);
  }
  const bool hasTable = tables != "0";
  if (hasTable) {
    if (int code = store->PrepareStatements(); code != SQLITE_OK) {
      reason = std::string("not a preferences store: ") + sqlite3_errmsg(db);
      return IsCorruptCode(code) || (code & 0xff) == SQLITE_ERROR ? OpenStatus::Corrupt : OpenStatus::Failed;
    }
  }

  std::string mode;
  if (int code = single("PRAGMA journal_mode=WAL", &mode); code != SQLITE_OK) return failed(code);
  if (mode != "wal") {
    reason = "the file system refused write-ahead logging (journal mode '" + mode + "')";
    return OpenStatus::Failed;
  }
  if (int code = single("PRAGMA synchronous=FULL", nullptr); code != SQLITE_OK) return failed(code);
  if (!hasTable) {
    if (int code = single(kCreateTable, nullptr); code != SQLITE_OK) {
      return failed(code);
    }
    if (int code = store->PrepareStatements(); code != SQLITE_OK) return failed(code);
  }
  // Checked and ready: a clean close folds the log back into the file again.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  out = std::move(store);
  return OpenStatus::Ok;
}

int PrefsDatabase::PrepareStatements() {
  struct Prepared {
    sqlite3_stmt** slot;
    const char* sql;
  };
  const Prepared prepared[] = {
      {&get_, "SELECT type, value FROM prefs WHERE key = ?1"},
      {&set_,
       "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
       "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"},
      {&has_, "SELECT 1 FROM prefs WHERE key = ?1"},
      {&delete_, "DELETE FROM prefs WHERE key = ?1"},
      {&deleteAll_, "DELETE FROM prefs"},
  };
  for (const Prepared& p : prepared) {
    if (int code = sqlite3_prepare_v3(db_, p.sql, -1, SQLITE_PREPARE_PERSISTENT, p.slot, nullptr); code != SQLITE_OK) {
      return code;
    }
  }
  return SQLITE_OK;
}

std::string PrefsDatabase::MoveAside(const std::string& path) {
  const std::string base = path + ".corrupt-" + AsideKey::UtcStamp();
  auto taken = [](const std::string& target) {
    if (Exists(target)) return true;
    for (const char* companion : kCompanions) {
      if (Exists(target + companion)) return true;
    }
    return false;
  };
  // Never replace an earlier copy kept aside in the same second.
  std::string target = base;
  for (int n = 1; taken(target); ++n) target = base + "-" + std::to_string(n);

  // Companions first: a write-ahead log left behind would be replayed into the fresh store.
  auto move = [&](const std::string& from, const std::string& to) {
    if (Exists(from) && std::rename(from.c_str(), to.c_str()) != 0) {
      const int error = errno;
      throw std::runtime_error("PlayerPrefs: cannot move the damaged store file '" + from + "' to '" + to +
                               "': " + std::strerror(error));
    }
  };
  for (const char* companion : kCompanions) move(path + companion, target + companion);
  move(path, target);
  return target;
}

std::unique_ptr<PrefsDatabase> PrefsDatabase::Open(const std::string& path, std::vector<std::string>& errorLines) {
  MakeFreshStore(path);
  std::unique_ptr<PrefsDatabase> store;
  std::string reason;
  OpenStatus status = TryOpen(path, store, reason);
  if (status == OpenStatus::Corrupt) {
    const std::string aside = MoveAside(path);
    errorLines.push_back("PlayerPrefs: the preferences store '" + path + "' is damaged (" + reason +
                         "); kept it as '" + aside + "' and started a fresh store");
    status = TryOpen(path, store, reason);
  }
  if (status != OpenStatus::Ok) {
    throw std::runtime_error("PlayerPrefs: cannot open the preferences store '" + path + "': " + reason);
  }
  return store;
}

void PrefsDatabase::Fail(const char* operation, int code) {
  if (IsCorruptCode(code)) broken_ = true;
  throw std::runtime_error(std::string("PlayerPrefs: ") + operation + " failed in '" + path_ +
                           "': " + sqlite3_errmsg(db_));
}

void PrefsDatabase::Bind(int code, const char* operation) {
  // A value SQLite refuses (too large) must not be stored as NULL in its place.
  if (code != SQLITE_OK) Fail(operation, code);
}

void PrefsDatabase::Run(sqlite3_stmt* statement, const char* operation) {
  const int code = sqlite3_step(statement);
  if (code != SQLITE_DONE) Fail(operation, code);
}

void PrefsDatabase::SetInteger(std::string_view key, ValueType type, std::int64_t value) {
  StatementUse use{set_};
  Bind(BindText(set_, 1, key), "writing a value");
  Bind(sqlite3_bind_int(set_, 2, static_cast<int>(type)), "writing a value");
  Bind(sqlite3_bind_int64(set_, 3, value), "writing a value");
  Run(set_, "writing a value");
}

void PrefsDatabase::SetText(std::string_view key, std::string_view value) {
  StatementUse use{set_};
  Bind(BindText(set_, 1, key), "writing a value");
  Bind(sqlite3_bind_int(set_, 2, static_cast<int>(ValueType::String)), "writing a value");
  Bind(BindText(set_, 3, value), "writing a value");
  Run(set_, "writing a value");
}

std::optional<std::int64_t> PrefsDatabase::GetInteger(std::string_view key, ValueType type) {
  StatementUse use{get_};
  Bind(BindText(get_, 1, key), "reading a value");
  const int code = sqlite3_step(get_);
  if (code == SQLITE_DONE) return std::nullopt;
  if (code != SQLITE_ROW) Fail("reading a value", code);
  if (sqlite3_column_int(get_, 0) != static_cast<int>(type)) return std::nullopt;
  return sqlite3_column_int64(get_, 1);
}

std::optional<std::string> PrefsDatabase::GetText(std::string_view key) {
  StatementUse use{get_};
  Bind(BindText(get_, 1, key), "reading a value");
  const int code = sqlite3_step(get_);
  if (code == SQLITE_DONE) return std::nullopt;
  if (code != SQLITE_ROW) Fail("reading a value", code);
  if (sqlite3_column_int(get_, 0) != static_cast<int>(ValueType::String)) return std::nullopt;
  const auto* text = static_cast<const char*>(sqlite3_column_blob(get_, 1));
  const int size = sqlite3_column_bytes(get_, 1);
  return text != nullptr ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}

bool PrefsDatabase::Has(std::string_view key) {
  StatementUse use{has_};
  Bind(BindText(has_, 1, key), "looking up a key");
  const int code = sqlite3_step(has_);
  if (code != SQLITE_ROW && code != SQLITE_DONE) Fail("looking up a key", code);
  return code == SQLITE_ROW;
}

void PrefsDatabase::Delete(std::string_view key) {
  StatementUse use{delete_};
  Bind(BindText(delete_, 1, key), "deleting a key");
  Run(delete_, "deleting a key");
}

void PrefsDatabase::DeleteAll() {
  StatementUse use{deleteAll_};
  Run(deleteAll_, "deleting every key");
}

void PrefsDatabase::Together(const std::function<void()>& writes) {
  if (int code = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr); code != SQLITE_OK) {
    Fail("starting a transaction", code);
  }
  try {
    writes();
  } catch (...) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
  if (int code = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr); code != SQLITE_OK) {
    const std::string reason = sqlite3_errmsg(db_);
    // A commit that did not happen may leave the transaction open; nothing of it may stay behind.
    if (sqlite3_get_autocommit(db_) == 0) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    if (IsCorruptCode(code)) broken_ = true;
    throw std::runtime_error("PlayerPrefs: writing values together failed in '" + path_ + "': " + reason);
  }
}

void PrefsDatabase::Checkpoint() {
  const int code = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  if (code != SQLITE_OK) Fail("flushing", code);
}

}  // namespace Engine
