#pragma once
// The engine log stream: every line, warning, error and escaped exception goes through here,
// to the console and to whoever listens (the error service counts exceptions from it).
#include <string>
#include <string_view>

#include "Engine/Core/Event.h"

namespace Engine {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

const char* LogTypeName(LogType type);

class Log {
 public:
  /// (message, stack text, kind) for every entry.
  static Event<const std::string&, const std::string&, LogType>& MessageReceived();

  static void Write(LogType type, std::string_view message, std::string_view stackTrace = {});
  static void Info(std::string_view message) { Write(LogType::Log, message); }
  static void Warning(std::string_view message) { Write(LogType::Warning, message); }
  static void Error(std::string_view message) { Write(LogType::Error, message); }

  /// Reports the exception being handled (call inside a catch block), with its stack text.
  static void CurrentException();

  /// Console echo on or off (tests keep it quiet); listeners always receive entries.
  static void SetConsoleEnabled(bool enabled);
  static bool ConsoleEnabled();
};

}  // namespace Engine
