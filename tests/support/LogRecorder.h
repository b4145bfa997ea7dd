#pragma once
// Records every entry of the engine log stream while it lives.
#include <string>
#include <vector>

#include "Engine/Core/Log.h"

namespace Testing {

struct LogEntry {
  std::string message;
  std::string stackTrace;
  Engine::LogType type;
};

class LogRecorder {
 public:
  LogRecorder();
  const std::vector<LogEntry>& entries() const { return entries_; }
  std::vector<LogEntry> OfType(Engine::LogType type) const;
  bool Contains(const std::string& fragment) const;
  void Clear() { entries_.clear(); }

 private:
  std::vector<LogEntry> entries_;
  Engine::Subscription subscription_;
};

}  // namespace Testing
