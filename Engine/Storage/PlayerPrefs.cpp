#include "Engine/Storage/PlayerPrefs.h"

#include <bit>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/PrefsDatabase.h"

namespace Engine {

namespace {

using ValueType = PrefsDatabase::ValueType;

struct Store {
  std::mutex mutex;
  std::unique_ptr<PrefsDatabase> database;
  int saveCount = 0;
};

Store& TheStore() {
  static Store store;
  return store;
}

// Runs `action` on the open store under the lock, opening it first when needed. Log lines
// are written only after the lock is released: a log listener may itself use the store.
template <class Action>
void WithStore(Action&& action) {
  Store& store = TheStore();
  std::vector<std::string> errorLines;
  std::exception_ptr failure;
  {
    std::lock_guard lock(store.mutex);
    try {
      if (!store.database) store.database = PrefsDatabase::Open(DataFolder::Path() + "/prefs.sqlite", errorLines);
      action(*store.database);
    } catch (...) {
      if (store.database && store.database->Broken()) store.database.reset();
      failure = std::current_exception();
    }
  }
  for (const std::string& line : errorLines) Log::Error(line);
  if (failure) std::rethrow_exception(failure);
}

}  // namespace

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
  WithStore([&](PrefsDatabase& db) { db.SetText(key, value); });
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  std::string result;
  bool found = false;
  WithStore([&](PrefsDatabase& db) {
    if (std::optional<std::string> value = db.GetText(key)) {
      result = std::move(*value);
      found = true;
    }
  });
  return found ? result : defaultValue;
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
  WithStore([&](PrefsDatabase& db) { db.SetInteger(key, ValueType::Int, value); });
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
  int result = defaultValue;
  WithStore([&](PrefsDatabase& db) {
    if (std::optional<std::int64_t> value = db.GetInteger(key, ValueType::Int)) result = static_cast<int>(*value);
  });
  return result;
}

// A float is kept as its bit pattern: every value, NaN payloads and -0 included, reads back
// exactly (SQLite would turn a NaN REAL into NULL).
void PlayerPrefs::SetFloat(const std::string& key, float value) {
  WithStore([&](PrefsDatabase& db) { db.SetInteger(key, ValueType::Float, std::bit_cast<std::uint32_t>(value)); });
}

void PlayerPrefs::SetFloats(const std::vector<std::pair<std::string, float>>& values) {
  if (values.empty()) return;
  WithStore([&](PrefsDatabase& db) {
    db.Together([&] {
      for (const auto& entry : values) {
        db.SetInteger(entry.first, ValueType::Float, std::bit_cast<std::uint32_t>(entry.second));
      }
    });
  });
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
  float result = defaultValue;
  WithStore([&](PrefsDatabase& db) {
    if (std::optional<std::int64_t> value = db.GetInteger(key, ValueType::Float)) {
      result = std::bit_cast<float>(static_cast<std::uint32_t>(*value));
    }
  });
  return result;
}

bool PlayerPrefs::HasKey(const std::string& key) {
  bool result = false;
  WithStore([&](PrefsDatabase& db) { result = db.Has(key); });
  return result;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
  WithStore([&](PrefsDatabase& db) { db.Delete(key); });
}

void PlayerPrefs::DeleteAll() {
  WithStore([](PrefsDatabase& db) { db.DeleteAll(); });
}

void PlayerPrefs::Save() {
  Store& store = TheStore();
  // Every write was one durable commit already; folding the log back into the file here would
  // only add syncs to each save. The store does that itself as the log grows, and on close.
  WithStore([&](PrefsDatabase&) { ++store.saveCount; });
}

int PlayerPrefs::SaveCount() {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  return store.saveCount;
}

std::string PlayerPrefs::OpenProblem() {
  try {
    WithStore([](PrefsDatabase&) {});
  } catch (const std::exception& error) {
    return error.what();
  }
  return {};
}

void PlayerPrefs::Close() {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  store.database.reset();
  store.saveCount = 0;
}

}  // namespace Engine
