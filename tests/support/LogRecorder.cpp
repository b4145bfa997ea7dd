/*
 * Copies each engine log message into entries_ in arrival order, for the queries to scan.
 */
#include "support/LogRecorder.h"

namespace Testing {

LogRecorder::LogRecorder() {
  // The handler captures this, so the recorder must keep its address while subscribed.
  subscription_ = Engine::Log::MessageReceived().Add(
      [this](const std::string& message, const std::string& stack, Engine::LogType type) {
        entries_.push_back(LogEntry{message, stack, type});
      });
}

std::vector<LogEntry> LogRecorder::OfType(Engine::LogType type) const {
  std::vector<LogEntry> out;
  for (const auto& e : entries_) {
    if (e.type == type) out.push_back(e);
  }
  return out;
}

// An empty fragment matches once anything is recorded.
bool LogRecorder::Contains(const std::string& fragment) const {
  for (const auto& e : entries_) {
    if (e.message.find(fragment) != std::string::npos) return true;
  }
  return false;
}

}  // namespace Testing
