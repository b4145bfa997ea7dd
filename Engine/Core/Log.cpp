/*
 * Echoes each entry to the console when that is on, then passes it to the listeners of one
 * process-wide event. CurrentException turns the exception being handled into a message and stack
 * text and goes through the same Write. The console mutex is released before listeners run, so a
 * handler that logs does not block on it.
 */
#include "Engine/Core/Log.h"

#include <atomic>
#include <cstdio>
#include <exception>
#include <mutex>
#include <typeinfo>

#include <cxxabi.h>

#include "Engine/Core/StackTrace.h"

namespace Engine {

namespace {
std::atomic<bool> g_console{true};
std::mutex g_consoleMutex;
}  // namespace

const char* LogTypeName(LogType type) {
  switch (type) {
    case LogType::Error: return "Error";
    case LogType::Assert: return "Assert";
    case LogType::Warning: return "Warning";
    case LogType::Log: return "Log";
    case LogType::Exception: return "Exception";
  }
  return "Log";
}

Event<const std::string&, const std::string&, LogType>& Log::MessageReceived() {
  static Event<const std::string&, const std::string&, LogType> event;
  return event;
}

void Log::Write(LogType type, std::string_view message, std::string_view stackTrace) {
  // The copies guarantee the terminating null that c_str() needs and a string_view may lack, and
  // they fit the event's string references.
  const std::string text(message);
  const std::string stack(stackTrace);
  if (g_console.load(std::memory_order_relaxed)) {
    std::lock_guard lock(g_consoleMutex);
    std::FILE* out = type == LogType::Log ? stdout : stderr;
    if (type == LogType::Log) {
      std::fprintf(out, "%s\n", text.c_str());
    } else {
      std::fprintf(out, "[%s] %s\n", LogTypeName(type), text.c_str());
    }
    if (!stack.empty() && (type == LogType::Exception || type == LogType::Error || type == LogType::Assert)) {
      std::fprintf(out, "%s\n", stack.c_str());
    }
    std::fflush(out);
  }
  MessageReceived().Invoke(text, stack, type);
}

void Log::CurrentException() {
  std::string message;
  const std::type_info* type = abi::__cxa_current_exception_type();
  const std::string typeName = type != nullptr ? Demangle(type->name()) : std::string("unknown exception");
  try {
    // Rethrowing is how what() is reached without knowing the type. With no exception being
    // handled, this statement would call std::terminate.
    throw;
  } catch (const std::exception& e) {
    message = typeName + ": " + e.what();
  } catch (...) {
    message = typeName;
  }
  std::string stack = CurrentExceptionThrowTrace();
  // Without a recorded throw trace, the stack of the current call stands in.
  if (stack.empty()) stack = CaptureStackTrace(2);
  Write(LogType::Exception, message, stack);
}

void Log::SetConsoleEnabled(bool enabled) { g_console.store(enabled, std::memory_order_relaxed); }
bool Log::ConsoleEnabled() { return g_console.load(std::memory_order_relaxed); }

}  // namespace Engine
