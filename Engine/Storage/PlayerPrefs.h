#pragma once
// The preferences store facade: string, int and float values by key, in one store file in the
// persistent data folder (prefs.sqlite). A setter's value is durable when it returns; a key
// holds one value of one type, and a getter of another type returns its default. The store
// opens on first use; a damaged store file is kept aside and a fresh one started. Calls that
// cannot read or write the store throw std::runtime_error. Meant for the main thread, but
// calls from other threads are serialised rather than corrupting the store.
#include <string>
#include <utility>
#include <vector>

namespace Engine {

class PlayerPrefs {
 public:
  static void SetString(const std::string& key, const std::string& value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetInt(const std::string& key, int value);
  static int GetInt(const std::string& key, int defaultValue = 0);
  static void SetFloat(const std::string& key, float value);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  /// Sets every pair in one durable commit: all of them are stored when it returns, or none.
  static void SetFloats(const std::vector<std::pair<std::string, float>>& values);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  /// Flushes to disk (values are already durable; kept for callers that flush explicitly).
  static void Save();
  /// How many times Save was called since the store was last closed (tests check flushes).
  static int SaveCount();

  /// Opens the store unless it is open: empty when it is usable, else why it cannot be opened
  /// (the data folder or the store file cannot be made, read or written). Nothing is thrown.
  static std::string OpenProblem();

  /// Closes the store; the next call opens it again from the current data folder.
  static void Close();
};

}  // namespace Engine
